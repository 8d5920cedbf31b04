#pragma once
// Whole-file reads, and writes that never leave a half-written file behind:
// the bytes go to a temporary file beside the target, which then replaces it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zvarne::files {

[[nodiscard]] bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);
// Nothing when the file cannot be opened or read.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path);

}  // namespace zvarne::files

#pragma once
// Whole-file reads that never block or swallow more than a format can hold,
// and writes that never leave a half-written file behind: the bytes go to a
// temporary file beside the target, which then replaces it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zvarne::files {

enum class ReadProblem {
    None,
    Missing,          // no such file
    CannotOpen,       // it exists but cannot be opened (permissions, ...)
    NotARegularFile,  // a folder, FIFO or device: refused without waiting on it
    TooLarge,         // larger than its format allows: refused before reading
    ReadFailed,
};

struct FileRead {
    std::vector<std::uint8_t> bytes;
    ReadProblem problem = ReadProblem::None;

    [[nodiscard]] bool ok() const noexcept { return problem == ReadProblem::None; }
};

[[nodiscard]] FileRead ReadWholeFile(const std::string& path, std::size_t maxBytes);

// False when the target may not be replaced: it is not a regular file, or
// it is write-protected (no write permission for anyone, or none for us).
// A symbolic link is written through to its target, whose permissions are
// kept. On failure an older file stays whole, and `reason` (when given) says why.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                       std::string* reason = nullptr);

}  // namespace zvarne::files

#pragma once
// What a command checks before it writes a file, so that nothing it writes
// can take the place of its own input or of a file the program keeps for
// itself, and so that a long run does not end with a target it cannot write.

#include <optional>
#include <string>
#include <vector>

namespace zvarne::cli {

// Why `output` may not be written, or nothing: it is the same file as one of
// `inputs` (also through a link), or one of the data folder's own files (the
// journal of unsaved results, its lock and the journals kept aside, the
// subject database and its companions).
[[nodiscard]] std::optional<std::string> OutputConflict(const std::string& output,
                                                        const std::vector<std::string>& inputs,
                                                        const std::string& dataFolder);

// Why a file could not be written at `output` now (a missing or read-only
// folder, a target that is no regular file or is write-protected), or nothing.
// Tried by creating the temporary file a write would use, then removing it.
[[nodiscard]] std::optional<std::string> UnwritableOutput(const std::string& output);

}  // namespace zvarne::cli

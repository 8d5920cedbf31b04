#pragma once
// A name typed by the user as part of a file name: nothing of it may leave
// the folder, hide the file or confuse a file system.

#include <cstddef>
#include <string>

namespace zvarne::text {

// The name without control characters, '/', '\' and ':', cut to about
// `longest` bytes (never within a character), without dots and blanks at
// either end (so neither "." nor ".." nor a hidden name). Empty when nothing is left.
[[nodiscard]] std::string FileNamePart(const std::string& name, std::size_t longest = 48);

}  // namespace zvarne::text

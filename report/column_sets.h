#pragma once
// The two column layouts of the results list: header text (two lines split
// at the "\n"), width on screen in pixels, width on paper in 0.1 mm, and
// alignment (column 1 left, all others right).

#include <cstddef>
#include <span>

namespace zvarne::report {

struct Column {
    const char* header;
    int screenWidth;
    int printWidth;
    bool leftAligned;
};

[[nodiscard]] std::span<const Column> ResponseColumns();
[[nodiscard]] std::span<const Column> SerieColumns();
// The serie report's column of each serie's assignment, as the coach typed it.
inline constexpr std::size_t kSerieAssignmentColumn = 1;

}  // namespace zvarne::report

#pragma once
// What the view presents.

#include <cstdint>

namespace zvarne::report {

enum class DisplayMode : std::int32_t {
    None = 0,
    ResponseList = 1,
    Live = 3,
    SerieReport = 5,
    SortedByTotalTime = 6,
    SortedByReactionTime = 7,
};

}  // namespace zvarne::report

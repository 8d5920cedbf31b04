#pragma once
// What a hit value means, for the column's tooltip and the legends of the
// statistics and trace windows: the same words everywhere.

#include <cstddef>

#include "base/translation.h"

namespace zvarne::report {

inline constexpr const char* kHitValueLegend = ZVARNE_TRANSLATE_NOOP(
    "Report",
    "Hit value: the score of the zone the touch landed in, from the zone code the target reports: 9 for most "
    "codes; 5 (codes 7, 15), 4 (19, 23), 3 (25, 27), 2 (28, 29), 1 (30), 0 (31); -5 when the target reported "
    "code 0, no zone, up to the touch. The first positive value of an answer counts. Means are over the correct "
    "Lunge and Bounce-and-Lunge answers, -5 included.");

// True for a column heading that shows hit values ("Hit value\n(#)", "Hit value mean").
[[nodiscard]] inline bool IsHitValueHeading(const char* heading) {
    constexpr char kStart[] = "Hit value";
    for (std::size_t i = 0; i + 1 < sizeof kStart; ++i)
        if (heading[i] != kStart[i]) return false;
    return true;
}

}  // namespace zvarne::report

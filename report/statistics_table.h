#pragma once
// The statistics as a table of texts, the same on screen and on paper: a row
// per serie and one for the session, for all stimuli or one of them.

#include <string>
#include <vector>

#include "report/statistics.h"

namespace zvarne::report {

enum class StimulusSplit { All, Lunge, BounceAndLunge };

// "All stimuli", "Lunge", "Bounce and Lunge".
[[nodiscard]] const char* SplitName(StimulusSplit split);

// The table's columns, in order.
[[nodiscard]] const std::vector<const char*>& StatisticsColumns();
// The column that is text; every other one holds a number.
inline constexpr std::size_t kAssignmentColumn = 1;

// A row per serie, then "Session"; a figure that does not exist is "-".
[[nodiscard]] std::vector<std::vector<std::string>> StatisticsTableRows(const SessionStatistics& statistics,
                                                                        StimulusSplit split);

}  // namespace zvarne::report

#pragma once
// The session's statistics as one JSON object, as `zvarne-cli stats` prints
// it and the web view offers it: {"series": [...], "session": {...}}: counts,
// then reaction_ms and total_ms (n, mean, median, sd, min, max, cv; null where
// a figure does not exist), hit_value_mean, and the same for each stimulus
// under "by_stimulus".

#include <string>

#include "report/statistics.h"

namespace zvarne::report {

[[nodiscard]] std::string StatisticsJson(const SessionStatistics& statistics);

}  // namespace zvarne::report

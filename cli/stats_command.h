#pragma once
// `zvarne-cli stats FILE.vrn`: the session's statistics as one JSON object,
// and `export --csv` (through report_file_commands) the tidy table.

#include <iosfwd>
#include <string>
#include <vector>

#include "report/statistics.h"

namespace zvarne::cli {

int RunStatsCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// {"series": [...], "session": {...}}: counts, then reaction_ms and total_ms
// (n, mean, median, sd, min, max, cv; null where a figure does not exist),
// hit_value_mean, and the same for each stimulus under "by_stimulus".
[[nodiscard]] std::string StatisticsJson(const report::SessionStatistics& statistics);

}  // namespace zvarne::cli

#pragma once
// `zvarne-cli stats FILE.vrn`: the session's statistics as one JSON object,
// and `export --csv` (through report_file_commands) the tidy table.

#include <iosfwd>
#include <string>
#include <vector>

namespace zvarne::cli {

int RunStatsCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace zvarne::cli

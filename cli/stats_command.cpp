#include "cli/stats_command.h"

#include <memory>
#include <ostream>

#include "cli/command_inputs.h"
#include "cli/command_line.h"
#include "cli/command_table.h"
#include "files/atomic_file.h"
#include "report/statistics_json.h"

namespace zvarne::cli {

int RunStatsCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const auto line = ParseCommand("stats", arguments, err);
    if (!line) return kBadUsage;
    if (line->positional().size() != 1) return line->refuse("one data file is needed");
    const std::string output = line->value("-o").value_or("-");
    if (output != "-" && !CheckOutput(*line, output, line->positional())) return kBadUsage;
    const auto store = ReadSessionStore(*line, line->positional()[0]);
    if (!store) return kBadUsage;
    const std::string json = report::StatisticsJson(report::ComputeStatistics(*store));
    if (output == "-") {
        out << json;
        return out ? 0 : kOutputFailed;
    }
    if (const Status written = files::WriteFileAtomically(output, std::vector<std::uint8_t>(json.begin(), json.end()));
        !written)
        return line->refuse("cannot write '" + output + "': " + written.error());
    out << "wrote the statistics to " << output << '\n';
    return 0;
}

}  // namespace zvarne::cli

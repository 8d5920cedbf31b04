#include "cli/stats_command.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <ostream>

#include "cli/command_inputs.h"
#include "cli/command_line.h"
#include "cli/command_table.h"
#include "files/atomic_file.h"
#include "text/utf8_text.h"

namespace zvarne::cli {
namespace {

std::string number(const std::optional<double>& value) {
    if (!value) return "null";
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, *value);  // shortest exact form
    return std::string(text, written.ptr);
}

std::string jsonText(const std::string& raw) {
    std::string out = "\"";
    for (const char c : text::ValidUtf8(raw)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string figures(const report::Figures& f) {
    return "{\"n\": " + std::to_string(f.n) + ", \"mean\": " + number(f.mean) + ", \"median\": " + number(f.median) +
           ", \"sd\": " + number(f.sd) + ", \"min\": " + number(f.min) + ", \"max\": " + number(f.max) +
           ", \"cv\": " + number(f.cv) + "}";
}

std::string counts(const report::GroupStatistics& g) {
    const report::OutcomeCounts& o = g.outcomes;
    return "\"tests\": " + std::to_string(o.tests) + ", \"correct\": " + std::to_string(o.correct) +
           ", \"wrong_action\": " + std::to_string(o.wrongAction) +
           ", \"moved_on_no_reaction\": " + std::to_string(o.movedOnNoReaction) +
           ", \"early_start\": " + std::to_string(o.earlyStart) + ", \"other\": " + std::to_string(o.other) +
           ", \"reaction_ms\": " + figures(g.reactionMs) + ", \"total_ms\": " + figures(g.totalMs) +
           ", \"hit_value_mean\": " + number(g.hitValueMean);
}

// The figures of all tests, then the same for each stimulus apart.
std::string group(const report::SplitStatistics& s) {
    return counts(s.all) + ", \"by_stimulus\": {\"lunge\": {" + counts(s.lunge) + "}, \"bounce_and_lunge\": {" +
           counts(s.bounceAndLunge) + "}}";
}

}  // namespace

std::string StatisticsJson(const report::SessionStatistics& statistics) {
    std::string json = "{\"series\": [";
    for (std::size_t i = 0; i < statistics.series.size(); ++i) {
        const report::SerieStatistics& s = statistics.series[i];
        json += (i == 0 ? "\n  " : ",\n  ");
        json += "{\"serie\": " + std::to_string(s.serie + 1) + ", \"assignment\": " + jsonText(s.assignment) + ", " +
                group(s.figures) + "}";
    }
    json += statistics.series.empty() ? "]" : "\n]";
    json += ",\n\"session\": {\"assignment\": null, " + group(statistics.session) + "}}\n";
    return json;
}

int RunStatsCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const auto line = ParseCommand("stats", arguments, err);
    if (!line) return kBadUsage;
    if (line->positional().size() != 1) return line->refuse("one data file is needed");
    const std::string output = line->value("-o").value_or("-");
    if (output != "-" && !CheckOutput(*line, output, line->positional())) return kBadUsage;
    const auto store = ReadSessionStore(*line, line->positional()[0]);
    if (!store) return kBadUsage;
    const std::string json = StatisticsJson(report::ComputeStatistics(*store));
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

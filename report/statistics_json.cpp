#include "report/statistics_json.h"

#include <charconv>
#include <cstdio>

#include "text/utf8_text.h"

namespace zvarne::report {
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

std::string figures(const Figures& f) {
    return "{\"n\": " + std::to_string(f.n) + ", \"mean\": " + number(f.mean) + ", \"median\": " + number(f.median) +
           ", \"sd\": " + number(f.sd) + ", \"min\": " + number(f.min) + ", \"max\": " + number(f.max) +
           ", \"cv\": " + number(f.cv) + "}";
}

std::string counts(const GroupStatistics& g) {
    const OutcomeCounts& o = g.outcomes;
    return "\"tests\": " + std::to_string(o.tests) + ", \"correct\": " + std::to_string(o.correct) +
           ", \"wrong_action\": " + std::to_string(o.wrongAction) +
           ", \"moved_on_no_reaction\": " + std::to_string(o.movedOnNoReaction) +
           ", \"early_start\": " + std::to_string(o.earlyStart) + ", \"other\": " + std::to_string(o.other) +
           ", \"reaction_ms\": " + figures(g.reactionMs) + ", \"total_ms\": " + figures(g.totalMs) +
           ", \"hit_value_mean\": " + number(g.hitValueMean);
}

// The figures of all tests, then the same for each stimulus apart.
std::string group(const SplitStatistics& s) {
    return counts(s.all) + ", \"by_stimulus\": {\"lunge\": {" + counts(s.lunge) + "}, \"bounce_and_lunge\": {" +
           counts(s.bounceAndLunge) + "}}";
}

}  // namespace

std::string StatisticsJson(const SessionStatistics& statistics) {
    std::string json = "{\"series\": [";
    for (std::size_t i = 0; i < statistics.series.size(); ++i) {
        const SerieStatistics& s = statistics.series[i];
        json += (i == 0 ? "\n  " : ",\n  ");
        json += "{\"serie\": " + std::to_string(s.serie + 1) + ", \"assignment\": " + jsonText(s.assignment) + ", " +
                group(s.figures) + "}";
    }
    json += statistics.series.empty() ? "]" : "\n]";
    json += ",\n\"session\": {\"assignment\": null, " + group(statistics.session) + "}}\n";
    return json;
}

}  // namespace zvarne::report

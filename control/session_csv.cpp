#include "control/session_csv.h"

#include <algorithm>
#include <ctime>

#include "control/statistics.h"
#include "files/atomic_file.h"
#include "files/csv_text.h"
#include "files/utf8_text.h"

namespace zvarne::control {
namespace {

// 2023-11-14T22:13:20Z
std::string utcTime(std::int32_t secondsSince1970) {
    const std::time_t time = secondsSince1970;
    std::tm utc{};
    char text[32] = "";
    if (gmtime_r(&time, &utc) != nullptr) std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace

std::string SessionCsv(const engine::SessionStore& store) {
    std::string csv = std::string(kCsvHeader) + "\r\n";
    const std::string start = utcTime(store.startTime);
    const int last = std::min(store.currentSerie.load(), engine::kMaxSeries - 1);
    for (int s = 0; s <= last; ++s) {
        const engine::Serie& serie = store.series[static_cast<std::size_t>(s)];
        const int count = std::clamp(serie.testCount.load(), 0, engine::kMaxTests);
        for (int t = 0; t < count; ++t) {
            const engine::TestRecord& test = serie.tests[static_cast<std::size_t>(t)];
            csv += files::CsvRecord({files::ValidUtf8(store.subject.name), start, std::to_string(s + 1),
                                     files::ValidUtf8(serie.assignment), std::to_string(t + 1),
                                     ExpectedName(test.actionCode), std::to_string(test.reactionTime),
                                     std::to_string(test.totalTime), std::to_string(test.hitValue),
                                     std::to_string(test.actionCode), OutcomeName(OutcomeOf(test.actionCode))});
        }
    }
    return csv;
}

std::string WriteSessionCsv(const engine::SessionStore& store, const std::string& path) {
    const std::string csv = SessionCsv(store);
    std::string reason;
    if (files::WriteFileAtomically(path, std::vector<std::uint8_t>(csv.begin(), csv.end()), &reason)) return {};
    return "The table could not be written to " + path + ": " + reason;
}

}  // namespace zvarne::control

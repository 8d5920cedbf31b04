#include "report/session_csv.h"

#include <algorithm>

#include "files/atomic_file.h"
#include "report/statistics.h"
#include "text/csv_text.h"
#include "text/time_text.h"
#include "text/utf8_text.h"

namespace zvarne::report {
bool StreamSessionCsv(const engine::SessionStore& store, const std::function<bool(std::string_view)>& write) {
    if (!write(std::string(kCsvHeader) + "\r\n")) return false;
    // The texts that repeat on every line are made once: a long name must not cost its length twice a line.
    const std::string subjectAndStart = text::CsvField(text::ValidUtf8(store.subject.name)) + "," +
                                        text::CsvField(text::UtcTimeText(store.startTime, "%Y-%m-%dT%H:%M:%SZ")) + ",";
    const int last = std::min(store.currentSerie.load(), engine::kMaxSeries - 1);
    std::string line;
    for (int s = 0; s <= last; ++s) {
        const engine::Serie& serie = store.series[static_cast<std::size_t>(s)];
        const std::string serieAndAssignment =
            std::to_string(s + 1) + "," + text::CsvField(text::ValidUtf8(serie.assignment)) + ",";
        const std::string serieStart =
            serie.startTime != 0 ? text::UtcTimeText(serie.startTime, "%Y-%m-%dT%H:%M:%SZ") : std::string();
        const int count = std::clamp(serie.testCount.load(), 0, engine::kMaxTests);
        for (int t = 0; t < count; ++t) {
            const engine::TestRecord& test = serie.tests[static_cast<std::size_t>(t)];
            line = text::CsvRecord({std::to_string(t + 1), ExpectedName(test.actionCode),
                                    std::to_string(test.reactionTime), std::to_string(test.totalTime),
                                    std::to_string(test.hitValue), std::to_string(test.actionCode),
                                    OutcomeName(OutcomeOf(test.actionCode)), serieStart});
            if (!write(subjectAndStart) || !write(serieAndAssignment) || !write(line)) return false;
        }
    }
    return true;
}

std::string SessionCsv(const engine::SessionStore& store) {
    std::string csv;
    (void)StreamSessionCsv(store, [&csv](std::string_view piece) {
        csv += piece;
        return true;
    });
    return csv;
}

Status WriteSessionCsv(const engine::SessionStore& store, const std::string& path) {
    files::AtomicFile file(path);
    if (file.open() && StreamSessionCsv(store, [&file](std::string_view piece) { return file.append(piece); }) &&
        file.commit())
        return {};
    return Fail("The table could not be written to " + path + ": " + file.failure());
}

}  // namespace zvarne::report

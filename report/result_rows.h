#pragma once
// The cell texts of the results list, built from the session store. The list
// widget shows them; printing, the spreadsheet export and zvarne-cli read the
// same texts.

#include <array>
#include <string>
#include <vector>

#include "base/translation.h"
#include "engine/session_store.h"

namespace zvarne::report {

// One text per column of the row's column set; cells left empty hold "".
using Row = std::vector<std::string>;

// Mean reaction and total time of one serie, as the serie report last computed them.
struct SerieMean {
    float reactionTime = 0;
    float totalTime = 0;
};
using SerieMeans = std::array<SerieMean, engine::kMaxSeries>;

inline constexpr const char* kCorrectText = ZVARNE_TRANSLATE_NOOP("Report", " OK    ");
inline constexpr const char* kFalseText = ZVARNE_TRANSLATE_NOOP("Report", " False ");
inline constexpr const char* kNoCorrectReaction = ZVARNE_TRANSLATE_NOOP("Report", " no correct reaction time");
inline constexpr int kCorrectnessColumn = 5;

[[nodiscard]] std::string ActionName(std::int32_t actionCode);

// One row per finished test, then a blank row and the " total: " row with the means.
[[nodiscard]] std::vector<Row> ResponseListRows(const engine::SessionStore& store, int serie);
// One row per serie with its means; refreshes `means`.
[[nodiscard]] std::vector<Row> SerieReportRows(const engine::SessionStore& store, SerieMeans& means);
// The serie report ordered by the stored means; key 0 reaction time, 1 total time.
[[nodiscard]] std::vector<Row> SortedSerieReportRows(const engine::SessionStore& store, const SerieMeans& means,
                                                     int key);

}  // namespace zvarne::report

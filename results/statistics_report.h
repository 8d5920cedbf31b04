#pragma once
// The statistics as a report on paper or in a PDF file, laid out like the
// other reports in tenths of a millimetre: page 1 the title frame, the
// subject and the session, and the whole table; page 2 the three charts,
// drawn as vectors at the device's own resolution with their legends.

#include <QString>

#include <vector>

#include "base/translation.h"
#include "engine/session_store.h"
#include "report/statistics_table.h"
#include "results/statistics_charts.h"

class QPagedPaintDevice;

namespace zvarne::results {

inline constexpr const char* kStatisticsTitle = ZVARNE_TRANSLATE_NOOP("Statistics", "STATISTICS");
inline constexpr int kStatisticsPages = 2;

// The line under the title: "Subject: NAME   Session of DD.MM.YYYY at HH:MM:SS   Setup: S   Figures of: SPLIT".
[[nodiscard]] QString StatisticsHeading(const engine::SessionStore& store, report::StimulusSplit split);

// Both pages on a printer or PDF writer, best in landscape. False when the device cannot be painted on.
[[nodiscard]] bool PrintStatistics(QPagedPaintDevice& device, const engine::SessionStore& store,
                                   const std::vector<ProgressPoint>& history, report::StimulusSplit split);

}  // namespace zvarne::results

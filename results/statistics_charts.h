#pragma once
// The statistics window's three charts, filled from the session alike on
// screen and on paper: the distribution of one serie's reaction times in
// 10 ms bins, the mean reaction time of each serie with its spread, and the
// subject's progress over the sessions saved for it.

#include <cstdint>
#include <vector>

#include "engine/session_store.h"
#include "report/statistics.h"

class QChart;

namespace zvarne::results {

// One saved session of the subject: when it started and its mean reaction time.
struct ProgressPoint {
    std::int64_t startTime = 0;  // seconds since 1970-01-01 UTC
    double meanReactionMs = 0;
};

inline constexpr std::size_t kMostBinLabels = 6;  // what a narrow chart can show whole
inline constexpr double kMostSerieLabels = 10.0;

// Each replaces what the chart showed.
void FillDistribution(QChart& chart, const engine::SessionStore& store, int serie);
void FillSerieMeans(QChart& chart, const report::SessionStatistics& statistics);
void FillProgress(QChart& chart, std::vector<ProgressPoint> points);

}  // namespace zvarne::results

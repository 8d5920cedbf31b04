// The statistics of a full session (20 series of 1200 tests) and opening the
// statistics window on it (figures, table, the three charts, first paint).
// Runs on Qt's offscreen platform unless another is set.

#include <QApplication>
#include <QTableWidget>
#include <benchmark/benchmark.h>

#include <memory>

#include "full_session.h"
#include "report/statistics.h"
#include "results/statistics_view.h"

namespace {

using namespace zvarne;
using bench::fullSession;

void BM_SessionStatistics(benchmark::State& state) {
    const auto store = fullSession();
    for (auto _ : state) benchmark::DoNotOptimize(report::ComputeStatistics(*store));
}
BENCHMARK(BM_SessionStatistics)->Unit(benchmark::kMillisecond);

void BM_OpenStatisticsView(benchmark::State& state) {
    const auto store = fullSession();
    const auto history = [] {
        std::vector<results::ProgressPoint> points;
        for (int i = 0; i < 50; ++i) points.push_back({1700000000 + i * 86400, 250.0 - i});
        return points;
    };
    for (auto _ : state) {
        results::StatisticsView view(*store, history);
        view.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(view.table()->rowCount());
    }
}
BENCHMARK(BM_OpenStatisticsView)->Unit(benchmark::kMillisecond);

}  // namespace

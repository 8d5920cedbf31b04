#include "report/delete_tests.h"

#include <algorithm>

namespace zvarne::report {

int DeleteTestsOfRows(engine::SessionStore& store, int serieIndex, const std::vector<int>& selectedRows) {
    if (serieIndex < 0 || serieIndex >= engine::kMaxSeries) return 0;
    engine::Serie& serie = store.series[static_cast<std::size_t>(serieIndex)];
    const int count = std::clamp(serie.testCount.load(), 0, engine::kMaxTests);
    std::vector<bool> removed(static_cast<std::size_t>(count), false);
    for (int row : selectedRows)
        if (row >= 0 && row < count) removed[static_cast<std::size_t>(row)] = true;

    int kept = 0;
    for (int i = 0; i < count; ++i) {
        if (removed[static_cast<std::size_t>(i)]) continue;
        serie.tests[static_cast<std::size_t>(kept++)] = serie.tests[static_cast<std::size_t>(i)];
    }
    serie.testCount.store(kept);
    return count - kept;
}

}  // namespace zvarne::report

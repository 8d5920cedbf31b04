#include "control/session/session_edits.h"

#include "report/delete_tests.h"

namespace zvarne::control {

int DeleteSelectedTests(SessionState& session, const std::vector<int>& selectedRows) {
    engine::SessionStore& store = session.store;
    // A row shows the test of its place; the removed tests take their traces along.
    const int serie = store.shownSerie;
    const int tests =
        serie >= 0 && serie < engine::kMaxSeries ? store.series[static_cast<std::size_t>(serie)].testCount.load() : 0;
    std::vector<std::int32_t> removedTests;
    for (const int row : selectedRows)
        if (row >= 0 && row < tests) removedTests.push_back(row);
    const int removed = report::DeleteTestsOfRows(store, serie, selectedRows);
    session.traces.removeTests(serie, removedTests);
    // What the file holds is no longer what is measured, and a crash must not bring the removed tests back.
    store.saved = false;
    session.journal.sessionChanged(store);
    session.events.publish(SessionEvent::SessionEdited);
    return removed;
}

}  // namespace zvarne::control

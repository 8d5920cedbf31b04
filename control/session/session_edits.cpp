#include "control/session/session_edits.h"

#include "report/delete_tests.h"

namespace zvarne::control {

int DeleteSelectedTests(ZvarneContext& context, const std::vector<int>& selectedRows) {
    engine::SessionStore& store = context.store;
    const int removed = report::DeleteTestsOfRows(store, store.shownSerie, selectedRows);
    // What the file holds is no longer what is measured, and a crash must not bring the removed tests back.
    store.saved = false;
    context.journal.sessionChanged(store);
    return removed;
}

}  // namespace zvarne::control

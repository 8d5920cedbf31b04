#include "control/session/session_edits.h"

#include <gtest/gtest.h>

#include "files/session_journal.h"
#include "tests/support/temporary_folder.h"

namespace zvarne::control {
namespace {

// Deleting tests of a saved session: they are gone from memory, the session is
// unsaved again, and the journal holds what remains, so a crash brings back
// neither the deleted tests nor loses the others.
class SessionEdits : public testing::TemporaryFolder {};

TEST_F(SessionEdits, DeletedTestsLeaveTheSessionUnsavedAndTheJournalWithoutThem) {
    ZvarneContext context;
    const std::string journal = path("session.journal");
    context.journal.setPath(journal);
    engine::SessionStore& store = context.store;
    store.currentSerie = 0;
    store.shownSerie = 0;
    store.series[0].tests[0] = {210, 400, 5, 1, 0};
    store.series[0].tests[1] = {220, 410, 5, 1, 0};
    store.series[0].tests[2] = {230, 420, 5, 1, 0};
    store.series[0].testCount = 3;
    store.saved = true;

    EXPECT_EQ(DeleteSelectedTests(context, {1}), 1);
    EXPECT_FALSE(store.saved);
    ASSERT_EQ(store.series[0].testCount.load(), 2);
    EXPECT_EQ(store.series[0].tests[1].reactionTime, 230);
    const files::RecoveredJournal recovered = files::RecoverJournal(journal);
    ASSERT_TRUE(recovered.session) << recovered.why;
    ASSERT_EQ(recovered.session->series.size(), 1u);
    EXPECT_EQ(recovered.session->series[0].tests.size(), 2u);
    EXPECT_EQ(recovered.session->series[0].tests[1].reactionTime, 230);
}

}  // namespace
}  // namespace zvarne::control

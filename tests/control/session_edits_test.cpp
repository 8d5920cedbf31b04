#include "control/session/session_edits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/zvarne_context.h"
#include "files/session_journal.h"
#include "files/trace_file.h"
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
    context.session.journal.setPath(journal);
    engine::SessionStore& store = context.session.store;
    store.currentSerie = 0;
    store.shownSerie = 0;
    store.series[0].tests[0] = {210, 400, 5, 1, 0};
    store.series[0].tests[1] = {220, 410, 5, 1, 0};
    store.series[0].tests[2] = {230, 420, 5, 1, 0};
    store.series[0].testCount = 3;
    store.saved = true;

    EXPECT_EQ(DeleteSelectedTests(context.session, {1}), 1);
    EXPECT_FALSE(store.saved);
    ASSERT_EQ(store.series[0].testCount.load(), 2);
    EXPECT_EQ(store.series[0].tests[1].reactionTime, 230);
    const files::RecoveredJournal recovered = files::RecoverJournal(journal);
    ASSERT_TRUE(recovered.session) << recovered.why;
    ASSERT_EQ(recovered.session->series.size(), 1u);
    EXPECT_EQ(recovered.session->series[0].tests.size(), 2u);
    EXPECT_EQ(recovered.session->series[0].tests[1].reactionTime, 230);
}

// The removed tests take their traces along and the later tests' traces move up
// with them, each staying with its own result, in memory and in the journal.
TEST_F(SessionEdits, DeletedTestsTakeTheirTracesAlong) {
    ZvarneContext context;
    const std::string journal = path("session.journal");
    context.session.journal.setPath(journal);
    engine::SessionStore& store = context.session.store;
    store.currentSerie = 1;
    store.shownSerie = 0;
    for (std::int32_t serie = 0; serie < 2; ++serie) {
        const std::int32_t tests = serie == 0 ? 5 : 2;
        for (std::int32_t test = 0; test < tests; ++test) {
            const engine::TestRecord result{200 + test, 400 + serie, 5, 1, 0};
            store.series[static_cast<std::size_t>(serie)].tests[static_cast<std::size_t>(test)] = result;
            // The onset says which test a trace was kept for.
            context.session.traces.keep(
                files::Pack(serie, test, test, false, files::ResultCheck(result),
                            std::vector<std::uint8_t>(static_cast<std::size_t>(10 + test), 0xFE)));
        }
        store.series[static_cast<std::size_t>(serie)].testCount = tests;
    }

    EXPECT_EQ(DeleteSelectedTests(context.session, {3, 1, 6}), 2) << "row 6 shows no test";
    struct Place {
        std::int32_t serie, test, keptFor;
    };
    const std::vector<Place> expected = {{0, 0, 0}, {0, 1, 2}, {0, 2, 4}, {1, 0, 0}, {1, 1, 1}};
    ASSERT_EQ(context.session.traces.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const files::PackedTrace& trace = context.session.traces.all()[i];
        SCOPED_TRACE("trace " + std::to_string(i));
        EXPECT_EQ(trace.serie, expected[i].serie);
        EXPECT_EQ(trace.test, expected[i].test);
        EXPECT_EQ(trace.onset, expected[i].keptFor);
        EXPECT_EQ(trace.result,
                  files::ResultCheck(
                      store.series[static_cast<std::size_t>(trace.serie)].tests[static_cast<std::size_t>(trace.test)]));
    }
    const files::RecoveredJournal recovered = files::RecoverJournal(journal);
    ASSERT_TRUE(recovered.session) << recovered.why;
    EXPECT_EQ(recovered.traces, context.session.traces.all()) << "a crash brings back the traces as they are now";
}

}  // namespace
}  // namespace zvarne::control

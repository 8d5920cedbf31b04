#include "control/command_state.h"

#include <gtest/gtest.h>

#include <memory>

#include "control/command_ids.h"

namespace zvarne::control {
namespace {

// What a user may do follows from the session: while a serie session is open
// nothing may replace, reload or reconfigure what it measures; the results
// can be looked at once a serie exists and no session runs; leaving, help and
// the print setup are always there.
constexpr int kChangesTheSessionOrItsSetup[] = {
    IdFileOpen,     IdFilePrint,           IdSubjectInfo,       IdPerformNewSerie,
    IdCheck,        IdCustomConfiguration, IdCreateNewProtocol, IdEditProtocol,
    IdOpenProtocol, IdSaveProtocol,        IdSimulatedTrainer,  IdContinueDifferentSubject};
constexpr int kShowsResults[] = {IdResponseByResponse, IdSerieReport, IdContinueSameSubject};
constexpr int kAlwaysThere[] = {IdFilePrintPreview, IdFilePrintSetup, IdAppExit, IdAppAbout};

struct SessionState {
    const char* name;
    int currentSerie;
    bool sessionActive;
    bool changes;
    bool results;
};

TEST(CommandRule, FollowsWhatTheSessionAllows) {
    const SessionState states[] = {{"idle, no serie yet", -1, false, true, false},
                                   {"idle, after a serie", 0, false, true, true},
                                   {"serie session open", 0, true, false, false}};
    for (const SessionState& state : states) {
        SCOPED_TRACE(state.name);
        auto store = std::make_unique<engine::SessionStore>();
        store->currentSerie = state.currentSerie;
        store->sessionActive = state.sessionActive;
        for (int id : kChangesTheSessionOrItsSetup) EXPECT_EQ(IsCommandEnabled(id, *store), state.changes) << id;
        for (int id : kShowsResults) EXPECT_EQ(IsCommandEnabled(id, *store), state.results) << id;
        for (int id : kAlwaysThere) EXPECT_TRUE(IsCommandEnabled(id, *store)) << id;
    }
}

// Save and Export CSV need results: a file of no series, or a table of a
// header alone, is nothing a user asked for.
TEST(CommandRule, SaveAndExportCsvNeedATestMeasured) {
    const struct {
        const char* name;
        int currentSerie;
        int testsOfTheLastSerie;
        bool sessionActive;
        bool offered;
    } states[] = {{"no serie yet", -1, 0, false, false},
                  {"a serie stopped before its first test", 0, 0, false, false},
                  {"a serie with a test", 0, 1, false, true},
                  {"while the session runs", 0, 1, true, false}};
    for (const auto& state : states) {
        SCOPED_TRACE(state.name);
        auto store = std::make_unique<engine::SessionStore>();
        store->currentSerie = state.currentSerie;
        if (state.currentSerie >= 0) store->series[0].testCount = state.testsOfTheLastSerie;
        store->sessionActive = state.sessionActive;
        EXPECT_EQ(IsCommandEnabled(IdFileSave, *store), state.offered);
        EXPECT_EQ(IsCommandEnabled(IdFileExportCsv, *store), state.offered);
    }
    // What the close would ask to save, Save offers too, even a serie stopped before its first test.
    auto stoppedEarly = std::make_unique<engine::SessionStore>();
    stoppedEarly->currentSerie = 0;
    stoppedEarly->saved = false;
    EXPECT_TRUE(IsCommandEnabled(IdFileSave, *stoppedEarly));
    EXPECT_FALSE(IsCommandEnabled(IdFileExportCsv, *stoppedEarly)) << "a table of a header alone";
}

}  // namespace
}  // namespace zvarne::control

namespace zvarne::control {
namespace {

// The status bar says where a serie stands, and why Save waits, by the same state the commands follow.
TEST(StatusMessage, SaysWhereTheSerieStandsAndWhatEndsTheSession) {
    const struct {
        const char* name;
        bool sessionActive, saved, runs;
        std::int32_t finished, limit;
        const char* said;
    } cases[] = {
        {"nothing measured", false, true, false, 0, 0, "Ready"},
        {"a serie under way", true, false, true, 6, 10, "Test 7 of 10"},
        {"its last test done", true, false, true, 10, 10, "Test 10 of 10"},
        {"between series", true, false, false, 10, 10, "EXIT ends the session; then Save"},
        {"after EXIT", false, false, false, 10, 10, "Ready"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto store = std::make_unique<engine::SessionStore>();
        store->sessionActive = c.sessionActive;
        store->saved = c.saved;
        store->currentSerie = c.finished > 0 ? 0 : -1;
        store->series[0].testCount = c.finished;
        engine::RunStatus serie;
        serie.testLimit = c.limit;
        EXPECT_EQ(StatusMessage(*store, serie, c.runs), c.said);
    }
}

// Beside the session: a command without a handler, the ranking without a club
// and Save Protocol without steps would do nothing, so none is offered.
TEST(CommandState, ACommandIsOfferedOnlyWhenItWouldDoSomething) {
    const auto store = std::make_unique<engine::SessionStore>();
    const struct {
        int id;
        CommandSurroundings around;
        bool offered;
    } cases[] = {
        {IdAppAbout, {true, false, 0}, true},     {IdAppAbout, {false, true, 5}, false},
        {IdClubRanking, {true, true, 0}, true},   {IdClubRanking, {true, false, 0}, false},
        {IdSaveProtocol, {true, false, 3}, true}, {IdSaveProtocol, {true, true, 0}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsCommandAvailable(c.id, *store, c.around), c.offered) << c.id;
    store->sessionActive = true;  // and the session's own rule still holds
    EXPECT_FALSE(IsCommandAvailable(IdSaveProtocol, *store, {true, true, 3}));
}

}  // namespace
}  // namespace zvarne::control

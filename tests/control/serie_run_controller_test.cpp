/*
 * Drives a SerieRunController through the commands its window would send and checks the session
 * store, the prompt's messages and what the screen shows. A simulated trainer measures the tests
 * on a thread of its own, while the controller notices progress, failures and the end of a serie
 * in DisplayTick. So a test opens a session, calls OnStart, then either ticks until isRunning
 * turns false or calls OnStop. Dialog answers come from ScriptedChoices, messages go to
 * ScriptedPrompt, and VisibleScreen turns the controller's presentation calls into state that can
 * be compared.
 */
#include "control/trainer/serie_run_controller.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <thread>

#include "control/command_ids.h"
#include "control/command_state.h"
#include "control/texts.h"
#include "engine/simulated_trainer.h"
#include "files/config_file.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scripted_prompt.h"

namespace zvarne::control {
namespace {

using Texts = std::vector<std::string>;

// Answers the controller's questions from a script.
class ScriptedChoices final : public SerieChoices {
public:
    // Each answer defaults to the user going on; a test sets one to false to play a cancelled
    // dialog.
    bool performAnswer = true;
    bool inputAnswer = true;
    std::string assignmentToType = "Serie";
    bool resultsKept = true;  // the answer to "Data not saved. Save?" led where the user wanted
    bool openAnswer = true;
    // The counters prove the negative too: a refused start must leave inputDialogs at 0, not
    // merely ignore the answer.
    int performDialogs = 0;
    int inputDialogs = 0;
    int offers = 0;
    int opens = 0;

    bool RunPerformDialog() override {
        ++performDialogs;
        return performAnswer;
    }
    bool RunInputDialog(std::string& text) override {
        ++inputDialogs;
        // A cancelled dialog leaves the caller's text untouched.
        if (inputAnswer) text = assignmentToType;
        return inputAnswer;
    }
    bool OfferToSave() override {
        ++offers;
        return resultsKept;
    }
    bool RunOpen() override {
        ++opens;
        return openAnswer;
    }
};

// What a user would see of the window: the bar and its buttons, the window's
// size, the list and the live display.
class VisibleScreen final : public SeriePresentation {
public:
    explicit VisibleScreen(const report::ReportModel& report) : report_(report) {}

    bool serieBar = false;
    // Holds only what was hidden, so a control never mentioned since the last reset counts as
    // visible.
    std::set<int> hiddenControls;
    bool fullScreen = false;
    ListPlace listPlace = ListPlace::Hidden;
    std::vector<report::Row> listed;
    std::vector<int> livePhasesDrawn;
    bool timerRunning = false;

    void ResetSerieBar() override {
        serieBar = true;
        // A fresh bar starts with nothing hidden; without this, controls hidden on the previous
        // bar would stay hidden on the new one.
        hiddenControls.clear();
    }
    void DestroyDialogBar() override { serieBar = false; }
    void ShowBarControl(int id, bool visible) override {
        if (visible)
            hiddenControls.erase(id);
        else
            hiddenControls.insert(id);
    }
    void EnterFullScreen() override { fullScreen = true; }
    void LeaveFullScreen() override { fullScreen = false; }
    void ShowList(ListPlace place) override {
        // Unchanged is a request, not a place: the list stays where it was and only its rows are
        // taken anew.
        if (place != ListPlace::Unchanged) listPlace = place;
        // A copy of the rows as they are at this call. Tests that finish later do not show in
        // listed until the controller calls ShowList again, which is how a forgotten refresh is
        // caught.
        listed = report_.rows();
    }
    void DrawLive(int phase) override { livePhasesDrawn.push_back(phase); }
    void StartTimer() override { timerRunning = true; }
    void StopTimer() override { timerRunning = false; }

    // Both conditions are needed: taking the bar down leaves hiddenControls as it was, so the set
    // alone would still report buttons of a bar that is gone.
    bool shows(int control) const { return serieBar && hiddenControls.count(control) == 0; }

private:
    const report::ReportModel& report_;
};

// Every test gets its own context, prompt, screen and controller, with config defaults applied and
// a simulated trainer in place. No session is open yet.
class Controller : public ::testing::Test {
protected:
    void SetUp() override {
        files::ApplyConfigDefaults(context->setup.customSetup, context->session.store, context->setup.protocol);
        // Fixed seeds, here and for the fencer, keep the random draws from changing between runs.
        context->setup.random.seed(0);
        engine::TrainerChoice choice;
        choice.simulated = true;
        // The virtual clock spares the tests the real duration of a serie. The one test that needs
        // real time replaces this choice.
        choice.clock = engine::SimulationClock::Virtual;
        choice.fencer.seed = 3;
        context->trainer.useTrainer(choice);
    }

    // Looks the bridge up at each call, since useTrainer may be called again in a test. The cast
    // throws std::bad_cast if the bridge is not a simulated trainer.
    engine::SimulatedTrainer& trainer() { return dynamic_cast<engine::SimulatedTrainer&>(*context->trainer.bridge); }

    void openSession() {
        controller.OnPerformNewSerie();
        // A fatal assertion leaves only this helper, not the test that called it; the test goes on
        // with the failure recorded.
        ASSERT_TRUE(context->session.store.sessionActive);
    }

    // Ticks as the 50 ms timer would until the serie has stopped.
    void runUntilStopped() {
        // The bound keeps a serie that never ends from hanging the run: 20000 rounds of at least 1
        // ms give up after 20 seconds or a little more, and the assertion below reports it.
        for (int i = 0; i < 20000 && controller.isRunning(); ++i) {
            controller.DisplayTick();
            // Leaves the measuring thread time to work between ticks.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(controller.isRunning());
    }

    // Takes the answer from the store alone, so it needs no window.
    bool enabled(int id) const { return IsCommandEnabled(id, context->session.store); }

    // Members are built in the order they are declared, and the controller takes the context,
    // choices and prompt, so these must stand before it.
    std::unique_ptr<ZvarneContext> context = std::make_unique<ZvarneContext>();
    ScriptedChoices choices;
    testing::ScriptedPrompt prompt;
    // The controller's clock reads this member at each call, so a test moves time by changing it
    // between series.
    std::int64_t now = 1700000000;  // the clock a serie's start is read from
    // The controller and the screen need each other: the screen reads the controller's report, so
    // it is built second, and the controller's constructor must not call the screen it is given.
    // Swapping the two lines would ask an unbuilt controller for its report.
    SerieRunController controller{*context, choices, screen, prompt, [this] { return now; }};
    VisibleScreen screen{controller.report()};
};

// A journal that cannot take the results (here a disk that is full) is said
// before the first test is measured, not after the serie.
TEST_F(Controller, AJournalThatCannotBeWrittenIsSaidBeforeTheSerieStarts) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zvarne-full-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    context->session.journal.setPath((folder / "session.journal").string());
    openSession();
    {
        // In force until the end of the inner block, so the start and the stop both meet it. A
        // write beyond the limit fails with EFBIG, whose system text is the "File too large"
        // expected below.
        testing::FileSizeLimit fullDisk(100);
        controller.OnStart();
        ASSERT_FALSE(prompt.messages.empty()) << "nothing said before the serie";
        // rfind with position 0 can match only at the very start, so a result of 0 means "begins
        // with". The same test is used for other messages whose tail may vary.
        EXPECT_EQ(prompt.messages.front().rfind(kJournalNotWorking, 0), 0u) << prompt.messages.front();
        EXPECT_NE(prompt.messages.front().find("(File too large)"), std::string::npos) << "the system's reason";
        controller.OnStop();
    }
    // The journal lets go of its path before the folder under it is removed.
    context->session.journal.setPath({});
    std::filesystem::remove_all(folder);
}

// EXIT from the ready bar ends the session; nothing was measured, so nothing becomes unsaved.
TEST_F(Controller, ExitBeforeTheFirstSerieLeavesWithNothingToSave) {
    openSession();
    ASSERT_TRUE(screen.shows(IdExit));
    // Compared with its earlier value rather than with true or false: the point is that leaving
    // does not change it.
    const bool savedBefore = context->session.store.saved;
    controller.OnExit();
    EXPECT_FALSE(context->session.store.sessionActive);
    EXPECT_FALSE(screen.serieBar);
    EXPECT_EQ(context->session.store.saved, savedBefore);
    EXPECT_EQ(screen.listPlace, ListPlace::Hidden);
    EXPECT_TRUE(enabled(IdPerformNewSerie)) << "the menus are back";
}

TEST_F(Controller, ASerieOfNoTestsDoesNotStart) {
    openSession();
    // Must follow openSession, because opening a session proposes the custom setup's count, 10, in
    // this field.
    context->session.store.stimuliToFollow = 0;
    controller.OnStart();
    EXPECT_FALSE(controller.isRunning());
    EXPECT_EQ(prompt.messages, std::vector<std::string>{kSerieWithoutTests});
    // currentSerie is an index, and -1 means that no serie has started. A refused start must not
    // use up index 0.
    EXPECT_EQ(context->session.store.currentSerie.load(), -1);
    EXPECT_EQ(choices.inputDialogs, 0) << "no assignment asked for";
    EXPECT_TRUE(screen.shows(IdStart));
}

// A new session is not the file opened or saved before: the title and the box no longer name it.
TEST_F(Controller, ANewSessionForgetsTheFileAndTheBoxOfTheOldOne) {
    // Leftovers of an earlier file, planted so that openSession has something to forget.
    context->session.dataFilePath = "/data/old.vrn";
    context->session.dataFileTitle = "old";
    context->session.store.headerValid = true;
    openSession();
    EXPECT_EQ(context->session.dataFilePath, "");
    EXPECT_EQ(context->session.dataFileTitle, "");
    EXPECT_FALSE(context->session.store.headerValid);
}

TEST_F(Controller, PerformNewSerieOpensASessionWithTheStartButton) {
    controller.OnPerformNewSerie();
    EXPECT_EQ(choices.performDialogs, 1);
    EXPECT_TRUE(screen.shows(IdStart));
    EXPECT_FALSE(screen.shows(IdStop));
    EXPECT_TRUE(screen.shows(IdExit)) << "a way back without running a serie";
    EXPECT_FALSE(screen.fullScreen);
    EXPECT_TRUE(screen.listed.empty());
    EXPECT_TRUE(context->session.store.sessionActive);
    EXPECT_EQ(context->session.store.currentSerie.load(), -1);
    EXPECT_EQ(context->session.store.stimuliToFollow, 10) << "proposed from the custom setup";
    EXPECT_FALSE(enabled(IdPerformNewSerie));
    EXPECT_FALSE(enabled(IdContinueSameSubject));
}

// Unsaved results that the user wanted saved, and that were not, stay: the
// new session does not open, and the setups they were measured with stay too.
TEST_F(Controller, NewSessionWaitsForTheUnsavedResultsToBeKept) {
    // Two different counts tell the setup in force from the one being edited: 7 must survive the
    // refused call, and 30 must replace it once the session opens.
    context->session.store.activeCustomSetup.stimulusCount = 7;
    context->setup.customSetup.stimulusCount = 30;
    choices.resultsKept = false;
    controller.OnPerformNewSerie();
    EXPECT_EQ(choices.offers, 1);
    EXPECT_FALSE(context->session.store.sessionActive);
    EXPECT_EQ(context->session.store.activeCustomSetup.stimulusCount, 7);

    choices.resultsKept = true;
    controller.OnPerformNewSerie();
    EXPECT_TRUE(context->session.store.sessionActive);
    EXPECT_EQ(context->session.store.activeCustomSetup.stimulusCount, 30) << "the new session's setup is in force";
}

TEST_F(Controller, CancelledPerformOpensNothing) {
    choices.performAnswer = false;
    controller.OnPerformNewSerie();
    EXPECT_FALSE(context->session.store.sessionActive);
    // The Perform dialog comes first and the offer to save second, so cancelling the dialog ends
    // the command before the question about results.
    EXPECT_EQ(choices.offers, 0) << "nothing is replaced, so nothing is offered for saving";
    EXPECT_FALSE(screen.serieBar);
}

TEST_F(Controller, WholeSerieRunsAndStopsByItself) {
    openSession();
    controller.OnStart();
    EXPECT_EQ(choices.inputDialogs, 1);
    EXPECT_TRUE(screen.fullScreen);
    EXPECT_EQ(screen.listPlace, ListPlace::Hidden);
    EXPECT_TRUE(screen.shows(IdStop));
    for (int hidden : {IdStart, IdStartNextTest, IdExit}) EXPECT_FALSE(screen.shows(hidden)) << hidden;
    EXPECT_TRUE(screen.timerRunning);
    EXPECT_EQ(controller.report().displayMode(), report::DisplayMode::Live);
    // The first start moves the index from -1 to 0; the serie's data is then found in series[0].
    EXPECT_EQ(context->session.store.currentSerie.load(), 0);
    EXPECT_EQ(context->session.store.series[0].assignment, "Serie");
    EXPECT_EQ(context->session.store.setupName, "Custom");
    EXPECT_EQ(context->session.store.startTime, 1700000000);

    runUntilStopped();
    EXPECT_EQ(context->session.store.series[0].testCount.load(), 10);
    EXPECT_FALSE(screen.timerRunning);
    EXPECT_FALSE(screen.fullScreen);
    EXPECT_FALSE(context->session.store.saved);
    EXPECT_EQ(controller.report().displayMode(), report::DisplayMode::None);
    EXPECT_EQ(context->session.store.shownSerie, 0);
    for (int shown : {IdStartNextTest, IdExit}) EXPECT_TRUE(screen.shows(shown)) << shown;
    EXPECT_FALSE(screen.shows(IdStop));
    EXPECT_EQ(screen.listPlace, ListPlace::UnderTheBox);
    ASSERT_EQ(screen.listed.size(), 12u) << "ten tests, the blank row and the total row";
    EXPECT_EQ(screen.listed.back()[0], " total: ");
    // The link runs only during a serie, so it must be stopped even though the session stays open.
    EXPECT_FALSE(context->trainer.link->isStarted());
    EXPECT_TRUE(context->session.store.sessionActive) << "the session stays open for the next serie";
}

TEST_F(Controller, TickDrawsOnPhaseAndReadyChangesOnly) {
    // Leaves out the virtual clock that SetUp chose: with it, phases could pass between two ticks
    // and the number of draws would depend on timing.
    engine::TrainerChoice realTime;
    realTime.simulated = true;
    realTime.fencer.earlyStartRate = 0;
    context->trainer.useTrainer(realTime);  // a fencer who stands still at the start position
    openSession();
    controller.OnStart();
    // Forgets whatever OnStart itself drew, so that only draws made by ticks are counted.
    screen.livePhasesDrawn.clear();
    // Forty ticks at least 5 ms apart cover some 200 ms, all within phase 0. A controller that
    // drew at every tick would record 40 entries instead of two.
    for (int i = 0; i < 40; ++i) {
        controller.DisplayTick();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    controller.OnStop();
    // Settle is drawn when it begins, and once more when the start indicator turns on.
    EXPECT_EQ(screen.livePhasesDrawn, (std::vector<int>{0, 0}));
}

TEST_F(Controller, StartNextTestRunsTheNextSerieAndExitEndsTheSession) {
    openSession();
    controller.OnStart();
    runUntilStopped();
    // Ten minutes pass between the series, which gives them distinct start times: 1700000000 and
    // 1700000600.
    now += 600;
    controller.OnStart();
    EXPECT_EQ(context->session.store.currentSerie.load(), 1);
    runUntilStopped();
    EXPECT_EQ(context->session.store.series[1].testCount.load(), 10);
    EXPECT_EQ(context->session.store.series[0].startTime, 1700000000) << "each serie keeps its own start";
    EXPECT_EQ(context->session.store.series[1].startTime, 1700000600);
    EXPECT_EQ(context->session.store.startTime, 1700000600) << "the session's is the latest serie's";
    // Equal records would mean that the second serie repeated the first one's random draws.
    EXPECT_NE(context->session.store.series[0].tests[0], context->session.store.series[1].tests[0]);

    controller.OnExit();
    EXPECT_FALSE(context->session.store.sessionActive);
    EXPECT_FALSE(screen.serieBar);
    EXPECT_FALSE(screen.fullScreen);
    EXPECT_EQ(context->session.store.shownSerie, 1);
    EXPECT_EQ(screen.listed.size(), 12u) << "the last serie's response list";
    EXPECT_TRUE(enabled(IdResponseByResponse));
    EXPECT_TRUE(enabled(IdContinueSameSubject));
}

TEST_F(Controller, CancelledAssignmentLeavesEverythingAsItWas) {
    openSession();
    // Cancels the question that OnStart asks, not the one that opened the session.
    choices.inputAnswer = false;
    controller.OnStart();
    EXPECT_EQ(context->session.store.currentSerie.load(), -1);
    EXPECT_FALSE(screen.fullScreen);
    EXPECT_TRUE(screen.shows(IdStart));
    EXPECT_EQ(controller.report().displayMode(), report::DisplayMode::None);
    EXPECT_FALSE(context->trainer.link->isStarted());
    EXPECT_FALSE(screen.timerRunning);
}

TEST_F(Controller, FailedStartEndsTheSessionAndFreesTheSerieIndex) {
    openSession();
    // Unplugged before OnStart, so the start itself fails. That closes the session, whereas losing
    // the trainer in mid-serie leaves it open.
    trainer().unplug();
    controller.OnStart();
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].rfind("Error in communication\n(Re)connect interface\n\nNo trainer was found", 0), 0u)
        << prompt.messages[0];
    EXPECT_FALSE(context->session.store.sessionActive);
    // The failed serie gives its index back; otherwise an empty serie 0 would remain in the
    // session.
    EXPECT_EQ(context->session.store.currentSerie.load(), -1);
    EXPECT_EQ(context->trainer.serieStatus.done.load(), 1);
    EXPECT_EQ(controller.report().displayMode(), report::DisplayMode::None);
    EXPECT_FALSE(screen.serieBar);
    EXPECT_FALSE(screen.fullScreen);
    EXPECT_FALSE(screen.timerRunning);
}

TEST_F(Controller, TwentyFirstSerieIsRefused) {
    openSession();
    // Index 19 is the twentieth serie, the last one allowed; the next start would need index 20.
    context->session.store.currentSerie = 19;
    controller.OnStart();
    EXPECT_EQ(prompt.messages, Texts{"Maximum of tests: 20 !"});
    EXPECT_EQ(context->session.store.currentSerie.load(), 19);
    // This refusal closes the session, unlike that of a serie without tests, which leaves the bar
    // with its Start button.
    EXPECT_FALSE(context->session.store.sessionActive);
    EXPECT_EQ(choices.inputDialogs, 0);
}

TEST_F(Controller, UnpluggedDuringASerieStopsItAndKeepsTheFinishedTests) {
    openSession();
    // Far more tests than the three waited for, so the serie is still under way when the plug is
    // pulled.
    context->session.store.stimuliToFollow = 200;
    controller.OnStart();
    // Let some tests finish, then pull the plug.
    for (int i = 0; i < 20000 && context->session.store.series[0].testCount.load() < 3; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The wait above sends no ticks, yet testCount rises, because measuring does not depend on
    // them. The message and the stop need the ticks that follow.
    trainer().unplug();
    runUntilStopped();
    const std::int32_t finished = context->session.store.series[0].testCount.load();
    EXPECT_GE(finished, 3);
    EXPECT_LT(finished, 200);
    EXPECT_EQ(prompt.messages, Texts{"Error in communication\n(Re)connect interface"});
    EXPECT_TRUE(context->session.store.sessionActive);
    EXPECT_TRUE(screen.shows(IdStartNextTest)) << "stopped as by Stop";
    // One row per finished test, then the blank row and the total: 3 finished tests give 5 rows.
    EXPECT_EQ(screen.listed.size(), static_cast<std::size_t>(finished) + 2);
}

TEST_F(Controller, StopDropsTheTestInProgress) {
    openSession();
    context->session.store.stimuliToFollow = 500;
    controller.OnStart();
    for (int i = 0; i < 20000 && context->session.store.series[0].testCount.load() < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Stops without any tick having been sent; the tests already counted stay.
    controller.OnStop();
    const std::int32_t kept = context->session.store.series[0].testCount.load();
    EXPECT_LT(kept, 500);
    EXPECT_EQ(context->trainer.serieStatus.done.load(), 1);
    // Time for a measuring thread that outlived the stop to add one more test and be caught.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(context->session.store.series[0].testCount.load(), kept) << "nothing is evaluated after Stop";
}

TEST_F(Controller, ContinueWithTheSameSubjectProposesTheNextSerie) {
    // Index 2 means that three series are done, so the next one shown is 3, still without rows.
    context->session.store.currentSerie = 2;
    controller.OnContinueSameSubject();
    EXPECT_TRUE(context->session.store.sessionActive);
    EXPECT_EQ(context->session.store.shownSerie, 3);
    EXPECT_TRUE(screen.shows(IdStart));
    EXPECT_FALSE(screen.shows(IdStop));
    EXPECT_TRUE(screen.listed.empty());
}

TEST_F(Controller, ContinueWithADifferentSubjectTakesTheSetupInForceBack) {
    // Stands in for what an opened file would put into the store, since the scripted RunOpen loads
    // nothing.
    context->session.store.setupName = "Protocol";
    context->session.store.activeCustomSetup.stimulusCount = 33;
    context->session.store.activeProtocol.stepCount = 4;
    context->session.store.activeSteps.assign(4, engine::ProtocolStep{1800, 2});
    choices.openAnswer = false;
    controller.OnContinueDifferentSubject();
    EXPECT_FALSE(context->session.store.sessionActive) << "no file chosen: nothing to continue";
    EXPECT_NE(context->setup.customSetup.stimulusCount, 33);

    choices.openAnswer = true;
    controller.OnContinueDifferentSubject();
    EXPECT_EQ(choices.offers, 0) << "Open asks about unsaved results itself";
    EXPECT_EQ(choices.opens, 2);
    EXPECT_EQ(context->setup.customSetup.stimulusCount, 33);
    EXPECT_EQ(context->setup.protocol.header.stepCount, 4);
    // Checks the last of the four steps: copying only the header would give a stepCount of 4 over
    // steps that belong to another protocol.
    EXPECT_EQ(context->setup.protocol.steps[3], (engine::ProtocolStep{1800, 2}))
        << "the steps come back with the header";
    EXPECT_EQ(context->session.store.setupKind, engine::SetupKind::Protocol);
    EXPECT_TRUE(context->session.store.sessionActive);
}

// The windows beside the list learn of a serie from the session's events: a
// new session, its start, each tick that finished tests (never one that did
// not), its stop; for a serie that did not start, only that the last one is
// on screen again.
TEST_F(Controller, ASerieTellsTheSessionsEventsWhatChanged) {
    std::vector<SessionEvent> heard;
    std::vector<std::int32_t> testsAtEachFinish;
    // The listener lives as long as this object, so the result of subscribe has to be kept until
    // the test ends.
    const SessionEvents::Subscription listening = context->session.events.subscribe(
        {SessionEvent::SerieStarted, SessionEvent::TestFinished, SessionEvent::SerieStopped,
         SessionEvent::SessionReplaced, SessionEvent::SessionEdited, SessionEvent::ShownSerieChanged,
         SessionEvent::Saved, SessionEvent::ClubStateChanged},
        [&](SessionEvent e) {
            // Set apart from the other events because their number depends on timing: one tick may
            // cover several finished tests. The remaining events come in a fixed order and can be
            // compared as a list.
            if (e == SessionEvent::TestFinished) {
                const engine::SessionStore& store = context->session.store;
                testsAtEachFinish.push_back(
                    store.series[static_cast<std::size_t>(store.currentSerie.load())].testCount.load());
                return;
            }
            heard.push_back(e);
        });

    openSession();
    choices.inputAnswer = false;
    controller.OnStart();  // no serie after all: the last serie is on screen again
    EXPECT_EQ(heard, (std::vector<SessionEvent>{SessionEvent::SessionReplaced, SessionEvent::ShownSerieChanged}));

    choices.inputAnswer = true;
    controller.OnStart();
    runUntilStopped();
    EXPECT_EQ(heard, (std::vector<SessionEvent>{SessionEvent::SessionReplaced, SessionEvent::ShownSerieChanged,
                                                SessionEvent::SerieStarted, SessionEvent::SerieStopped}));
    ASSERT_FALSE(testsAtEachFinish.empty());
    // Counts such as 3, 7, 10 pass, while 3, 3 would mean that a tick announced nothing new.
    for (std::size_t i = 1; i < testsAtEachFinish.size(); ++i)
        EXPECT_LT(testsAtEachFinish[i - 1], testsAtEachFinish[i]) << "told only when more tests finished";
    // The last tests must be announced too, even when they finish just before the serie stops.
    EXPECT_EQ(testsAtEachFinish.back(), 10);

    heard.clear();
    controller.OnContinueSameSubject();
    controller.OnExit();
    EXPECT_EQ(heard, (std::vector<SessionEvent>{SessionEvent::ShownSerieChanged, SessionEvent::ShownSerieChanged}))
        << "the next serie's place, then the last serie's list again";
}

}  // namespace
}  // namespace zvarne::control

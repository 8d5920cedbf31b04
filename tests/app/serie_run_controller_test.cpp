/*
 * Runs the serie controller without a window. A fake shell writes down requests for bars, dialogs,
 * lists and drawing, a scripted prompt answers questions, and a simulated trainer supplies the
 * tests. The usual path is OnPerformNewSerie() to open a session, OnStart() to begin a serie,
 * DisplayTick() until it has stopped, and OnExit() to close the session. Tests are counted in the
 * store even while the test thread merely sleeps, so the store is shared with work running
 * elsewhere, and its counters are read with load().
 */
#include "app/serie_run_controller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "app/command_state.h"
#include "engine/simulated_trainer.h"
#include "files/config_file.h"
#include "resources/command_ids.h"
#include "tests/support/scripted_prompt.h"

namespace zvarne::app {
namespace {

using namespace resources;
using results::DisplayMode;
using Calls = std::vector<std::string>;

// Records what the controller asks of its window; dialogs answer from a script.
class FakeShell final : public SerieShell {
public:
    // Holds the requests in the order they came, so a test can compare whole sequences; the timer
    // calls set timerRunning instead and do not appear here.
    Calls calls;
    bool performAnswer = true;
    bool inputAnswer = true;
    std::string assignmentToType = "Serie";
    bool timerRunning = false;

    void ResetSerieBar() override { calls.push_back("ResetSerieBar"); }
    void DestroyDialogBar() override { calls.push_back("DestroyDialogBar"); }
    void ShowBarControl(int id, bool visible) override {
        calls.push_back((visible ? "show " : "hide ") + std::to_string(id));
    }
    void EnterFullScreen() override { calls.push_back("EnterFullScreen"); }
    void LeaveFullScreen() override { calls.push_back("LeaveFullScreen"); }
    bool RunPerformDialog() override {
        calls.push_back("Perform");
        return performAnswer;
    }
    bool RunInputDialog(std::string& text) override {
        calls.push_back("Input");
        // The caller's text is changed on OK alone, so a cancelled dialog hands back what it was
        // given.
        if (inputAnswer) text = assignmentToType;
        return inputAnswer;
    }
    void RunCheckDialog() override { calls.push_back("Check"); }
    void ClearList(bool collapse) override { calls.push_back(collapse ? "ClearList collapse" : "ClearList"); }
    void ShowResponseList(int serie) override { calls.push_back("ShowResponseList " + std::to_string(serie)); }
    void Repaint() override { calls.push_back("Repaint"); }
    void DrawLive(int phase) override { calls.push_back("DrawLive " + std::to_string(phase)); }
    void StartTimer() override { timerRunning = true; }
    void StopTimer() override { timerRunning = false; }
    void RunSave() override { calls.push_back("Save"); }
    void RunOpen() override { calls.push_back("Open"); }
};

// Sets up one controller per test on a virtual-clock trainer. The controller is built from
// context, shell and prompt, so they are declared before it and outlive it. SetUp() runs after
// that construction, so the trainer is put in place under a controller that already exists.
class Controller : public ::testing::Test {
protected:
    void SetUp() override {
        files::ApplyConfigDefaults(context->customSetup, context->store, context->protocol);
        context->random.seed(0);
        engine::TrainerChoice choice;
        choice.simulated = true;
        choice.clock = engine::SimulationClock::Virtual;
        choice.fencer.seed = 3;
        context->useTrainer(choice);
    }

    engine::SimulatedTrainer& trainer() { return dynamic_cast<engine::SimulatedTrainer&>(*context->bridge); }

    void openSession() {
        controller.OnPerformNewSerie();
        ASSERT_TRUE(context->store.sessionActive);
        // Drops the calls made while opening, so that a later comparison starts with the serie
        // itself.
        shell.calls.clear();
    }

    // Ticks as the 50 ms timer would until the serie has stopped.
    void runUntilStopped() {
        // Nothing else calls DisplayTick() here, as the fake timer is a mere flag. The limit of
        // 20000 rounds, each at least 1 ms, ends the wait for a run that never stops after some 20
        // seconds or more and lets the assertion report it.
        for (int i = 0; i < 20000 && controller.isRunning(); ++i) {
            controller.DisplayTick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(controller.isRunning());
    }

    bool enabled(int id) const { return IsCommandEnabled(id, context->store); }

    std::unique_ptr<ZvarneContext> context = std::make_unique<ZvarneContext>();
    FakeShell shell;
    testing::ScriptedPrompt prompt;
    SerieRunController controller{*context, shell, prompt, [] { return std::int64_t{1700000000}; }};
};

TEST_F(Controller, PerformNewSerieOpensASessionWithTheStartButton) {
    context->store.saved = false;
    prompt.yesNoAnswers = {true};
    controller.OnPerformNewSerie();
    // Save follows Perform: unsaved data is asked about once the dialog was accepted, which is why
    // a cancelled dialog raises no question. The fake RunSave() changes nothing, so the saved flag
    // checked below is set on the controller's side.
    EXPECT_EQ(shell.calls, (Calls{"DestroyDialogBar", "ClearList collapse", "Repaint", "Perform", "Save",
                                  "ResetSerieBar", "hide 1043", "hide 1060", "ClearList", "Repaint"}));
    EXPECT_EQ(prompt.questions, Calls{"Data not saved. Save?"});
    EXPECT_TRUE(context->store.saved);
    EXPECT_TRUE(context->store.sessionActive);
    // -1 stands for no serie yet; the first OnStart() moves it to 0.
    EXPECT_EQ(context->store.currentSerie.load(), -1);
    EXPECT_EQ(context->store.stimuliToFollow, 10) << "proposed from the custom setup";
    EXPECT_FALSE(enabled(IdPerformNewSerie));
    EXPECT_FALSE(enabled(IdContinueSameSubject));
}

TEST_F(Controller, CancelledPerformOpensNothing) {
    shell.performAnswer = false;
    context->store.saved = false;
    controller.OnPerformNewSerie();
    EXPECT_FALSE(context->store.sessionActive);
    EXPECT_TRUE(prompt.questions.empty());
    EXPECT_FALSE(context->store.saved);
}

TEST_F(Controller, WholeSerieRunsAndStopsByItself) {
    openSession();
    controller.OnStart();
    EXPECT_EQ(shell.calls, (Calls{"EnterFullScreen", "Input", "ClearList collapse", "Repaint", "hide 1042",
                                  "hide 1057", "hide 1060", "show 1043"}));
    EXPECT_TRUE(shell.timerRunning);
    EXPECT_EQ(controller.view().displayMode, DisplayMode::Live);
    EXPECT_EQ(context->store.currentSerie.load(), 0);
    EXPECT_EQ(context->store.series[0].assignment, "Serie");
    EXPECT_EQ(context->store.setupName, "Custom");
    EXPECT_EQ(context->store.startTime, 1700000000);

    shell.calls.clear();
    runUntilStopped();
    EXPECT_EQ(context->store.series[0].testCount.load(), 10);
    EXPECT_FALSE(shell.timerRunning);
    EXPECT_FALSE(context->store.saved);
    EXPECT_EQ(controller.view().displayMode, DisplayMode::None);
    EXPECT_EQ(context->store.shownSerie, 0);
    // The number of draws before the end depends on timing, so just the last six calls are
    // compared.
    const Calls tail(shell.calls.end() - 6, shell.calls.end());
    EXPECT_EQ(tail, (Calls{"LeaveFullScreen", "show 1042", "show 1060", "hide 1043", "ShowResponseList 0", "Repaint"}));
    EXPECT_FALSE(context->link->isStarted());
    EXPECT_TRUE(context->store.sessionActive) << "the session stays open for the next serie";
}

TEST_F(Controller, TickDrawsOnPhaseAndReadyChangesOnly) {
    engine::TrainerChoice realTime;
    realTime.simulated = true;
    // An early start would bring further phases and so further draws.
    realTime.fencer.earlyStartRate = 0;
    context->useTrainer(realTime);  // a fencer who stands still at the start position
    openSession();
    controller.OnStart();
    shell.calls.clear();
    // At least 200 ms of ticks, 40 times 5 ms, against two expected draws: a tick that finds
    // nothing changed must not draw.
    for (int i = 0; i < 40; ++i) {
        controller.DisplayTick();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    controller.OnStop();
    // Settle is drawn when it begins, and once more when the start indicator turns on.
    const Calls draws = [&] {
        Calls d;
        for (const std::string& call : shell.calls)
            if (call.rfind("DrawLive", 0) == 0) d.push_back(call);
        return d;
    }();
    EXPECT_EQ(draws, (Calls{"DrawLive 0", "DrawLive 0"}));
}

TEST_F(Controller, StartNextTestRunsTheNextSerieAndExitEndsTheSession) {
    openSession();
    controller.OnStart();
    runUntilStopped();
    controller.OnStart();
    EXPECT_EQ(context->store.currentSerie.load(), 1);
    runUntilStopped();
    EXPECT_EQ(context->store.series[1].testCount.load(), 10);
    EXPECT_NE(context->store.series[0].tests[0], context->store.series[1].tests[0]);

    shell.calls.clear();
    controller.OnExit();
    EXPECT_FALSE(context->store.sessionActive);
    EXPECT_EQ(shell.calls, (Calls{"DestroyDialogBar", "LeaveFullScreen", "ShowResponseList 1", "Repaint"}));
    EXPECT_TRUE(enabled(IdResponseByResponse));
    EXPECT_TRUE(enabled(IdContinueSameSubject));
}

TEST_F(Controller, CancelledAssignmentLeavesEverythingAsItWas) {
    openSession();
    shell.inputAnswer = false;
    controller.OnStart();
    EXPECT_EQ(context->store.currentSerie.load(), -1);
    // Full screen is entered before the name is asked, so a cancel has to leave it again.
    EXPECT_EQ(shell.calls, (Calls{"EnterFullScreen", "Input", "LeaveFullScreen"}));
    EXPECT_EQ(controller.view().displayMode, DisplayMode::None);
    EXPECT_FALSE(context->link->isStarted());
    EXPECT_FALSE(shell.timerRunning);
}

TEST_F(Controller, FailedStartEndsTheSessionAndFreesTheSerieIndex) {
    openSession();
    trainer().unplug();
    controller.OnStart();
    EXPECT_EQ(prompt.messages, Calls{"Error in communication\n(Re)connect interface"});
    // Unlike a cancelled name, a failed start closes the session. The index goes back to -1, so
    // the failed serie takes up no place.
    EXPECT_FALSE(context->store.sessionActive);
    EXPECT_EQ(context->store.currentSerie.load(), -1);
    EXPECT_EQ(context->serieStatus.done.load(), 1);
    EXPECT_EQ(controller.view().displayMode, DisplayMode::None);
    EXPECT_EQ(shell.calls, (Calls{"EnterFullScreen", "Input", "DestroyDialogBar", "LeaveFullScreen", "Repaint"}));
    EXPECT_FALSE(shell.timerRunning);
}

TEST_F(Controller, TwentyFirstSerieIsRefused) {
    openSession();
    // Index 19 is the twentieth serie, so the next would be the twenty-first. It is refused before
    // the name is asked, and the session ends.
    context->store.currentSerie = 19;
    controller.OnStart();
    EXPECT_EQ(prompt.messages, Calls{"Maximum of tests: 20 !"});
    EXPECT_EQ(context->store.currentSerie.load(), 19);
    EXPECT_FALSE(context->store.sessionActive);
    EXPECT_EQ(std::count(shell.calls.begin(), shell.calls.end(), "Input"), 0);
}

TEST_F(Controller, UnpluggedDuringASerieStopsItAndKeepsTheFinishedTests) {
    openSession();
    // Far more stimuli than the three waited for, so the serie is still running when the trainer
    // is unplugged.
    context->store.stimuliToFollow = 200;
    controller.OnStart();
    // Let some tests finish, then pull the plug.
    for (int i = 0; i < 20000 && context->store.series[0].testCount.load() < 3; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    trainer().unplug();
    runUntilStopped();
    const std::int32_t finished = context->store.series[0].testCount.load();
    // More tests may finish between the last poll and the unplugging, so three is a lower bound.
    EXPECT_GE(finished, 3);
    EXPECT_LT(finished, 200);
    EXPECT_EQ(prompt.messages, Calls{"Error in communication\n(Re)connect interface"});
    // Losing the trainer in mid-serie keeps the session open, whereas failing to start closes it.
    EXPECT_TRUE(context->store.sessionActive);
    EXPECT_EQ(std::count(shell.calls.begin(), shell.calls.end(), "show 1042"), 1) << "stopped as by Stop";
}

TEST_F(Controller, StopDropsTheTestInProgress) {
    openSession();
    context->store.stimuliToFollow = 500;
    controller.OnStart();
    for (int i = 0; i < 20000 && context->store.series[0].testCount.load() < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    controller.OnStop();
    const std::int32_t kept = context->store.series[0].testCount.load();
    EXPECT_LT(kept, 500);
    EXPECT_EQ(context->serieStatus.done.load(), 1);
    // Gives a run that had not really ended time to add a test; the count must stay at the value
    // read right after OnStop().
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(context->store.series[0].testCount.load(), kept) << "nothing is evaluated after Stop";
}

TEST_F(Controller, ContinueWithTheSameSubjectProposesTheNextSerie) {
    // Index 2 as the last serie run makes 3 the one proposed. No dialog is shown on this path.
    context->store.currentSerie = 2;
    controller.OnContinueSameSubject();
    EXPECT_TRUE(context->store.sessionActive);
    EXPECT_EQ(context->store.shownSerie, 3);
    EXPECT_EQ(shell.calls, (Calls{"ResetSerieBar", "hide 1043", "hide 1060", "ClearList", "Repaint"}));
}

TEST_F(Controller, ContinueWithADifferentSubjectTakesTheSetupInForceBack) {
    context->store.saved = false;
    context->store.setupName = "Protocol";
    // The store's active copies get values of their own, 33 stimuli and 4 steps, and the handler
    // must bring them into the context's setups. The name "Protocol" likewise has to turn into the
    // setup kind.
    context->store.activeCustomSetup.stimulusCount = 33;
    context->store.activeProtocol.stepCount = 4;
    prompt.yesNoAnswers = {false};
    controller.OnContinueDifferentSubject();
    // Answering No also marks the data as saved, which settles the question.
    EXPECT_TRUE(context->store.saved);
    EXPECT_NE(std::find(shell.calls.begin(), shell.calls.end(), "Open"), shell.calls.end());
    EXPECT_EQ(context->customSetup.stimulusCount, 33);
    EXPECT_EQ(context->protocol.header.stepCount, 4);
    EXPECT_EQ(context->store.setupKind, engine::SetupKind::Protocol);
    EXPECT_TRUE(context->store.sessionActive);
}

}  // namespace
}  // namespace zvarne::app

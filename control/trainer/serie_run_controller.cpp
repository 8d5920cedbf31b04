#include "control/trainer/serie_run_controller.h"

#include <cstdio>

#include "control/command_ids.h"
#include "control/texts.h"
#include "control/trainer/communication_error.h"
#include "control/trainer/finished_tests.h"
#include "setup/schedule_generator.h"

namespace zvarne::control {

SerieRunController::SerieRunController(ZvarneContext& context, SerieChoices& choices, SeriePresentation& screen,
                                       Prompt& prompt, std::function<std::int64_t()> clock)
    : context_(context),
      choices_(choices),
      screen_(screen),
      prompt_(prompt),
      clock_(std::move(clock)),
      report_(context.session.store) {}

void SerieRunController::showReadyBar() {
    screen_.ResetSerieBar();
    screen_.ShowBarControl(IdStop, false);
    // EXIT beside Start: the way back for a user who does not want to run a serie after all.
    screen_.ShowBarControl(IdExit, true);
    report_.clear();
    screen_.ShowList(ListPlace::Unchanged);
    screen_.Repaint();
}

void SerieRunController::clearViewForNewSession() {
    lastPhase_ = -4;
    report_.setDisplayMode(report::DisplayMode::None);
    screen_.DestroyDialogBar();
    report_.clear();
    screen_.ShowList(ListPlace::Hidden);
    screen_.Repaint();
}

void SerieRunController::OnPerformNewSerie() {
    engine::SessionStore& store = context_.session.store;
    clearViewForNewSession();

    store.stimuliToFollow = context_.setup.customSetup.stimulusCount;
    if (!choices_.RunPerformDialog()) return;
    // The results measured so far are kept (or let go) with the setups they were measured with.
    if (!choices_.OfferToSave()) return;
    context_.session.forgetSessionOnScreen();  // the new session is not the file or the series shown before
    store.activeCustomSetup = context_.setup.customSetup;
    setup::PutProtocolInForce(store, context_.setup.protocol);
    store.sessionActive = true;
    store.currentSerie = -1;
    store.shownSerie = 0;
    showReadyBar();
    context_.session.events.publish(SessionEvent::SessionReplaced);
}

void SerieRunController::OnContinueSameSubject() {
    engine::SessionStore& store = context_.session.store;
    lastPhase_ = -4;
    store.sessionActive = true;
    store.shownSerie = store.currentSerie.load() + 1;
    showReadyBar();
    context_.session.events.publish(SessionEvent::ShownSerieChanged);
}

void SerieRunController::OnContinueDifferentSubject() {
    engine::SessionStore& store = context_.session.store;
    clearViewForNewSession();

    // Open asks about unsaved results itself, and lets them go only once a file has replaced them.
    if (!choices_.RunOpen()) return;
    context_.setup.customSetup = store.activeCustomSetup;
    context_.setup.protocol.header = store.activeProtocol;
    std::copy(store.activeSteps.begin(), store.activeSteps.end(), context_.setup.protocol.steps.begin());
    store.setupKind = store.setupName == "Custom" ? engine::SetupKind::Custom : engine::SetupKind::Protocol;

    store.sessionActive = true;
    store.shownSerie = store.currentSerie.load();
    showReadyBar();
    context_.session.events.publish(SessionEvent::ShownSerieChanged);
}

void SerieRunController::OnStart() {
    engine::SessionStore& store = context_.session.store;
    engine::RunStatus& status = context_.trainer.serieStatus;
    if (!journalWarningShown_) {
        // Said once, before the serie: a box during it would hold up the display tick.
        const auto problem = context_.session.journal.writeProblem();
        if (problem || !context_.session.journal.isWorking()) {
            journalWarningShown_ = true;
            prompt_.message(
                prompt_.text("Messages", kJournalNotWorking) + context_.session.journal.path() +
                (problem ? " (" + *problem + ")" : "") +
                prompt_.text("Messages", ZVARNE_TRANSLATE_NOOP("Messages", "\nSave the results when the serie ends.")));
        }
    }
    const report::DisplayMode previousMode = report_.displayMode();
    screen_.EnterFullScreen();
    report_.setDisplayMode(report::DisplayMode::Live);

    // Nothing is evaluated until the serie is prepared below.
    status.disarm();
    status.checkMode = 0;
    status.startReady = 0;
    status.phase = static_cast<std::int32_t>(engine::Phase::AwaitStart);
    lastReady_ = 0;

    const std::int32_t serie = store.currentSerie.load() + 1;
    store.currentSerie = serie;
    if (serie >= engine::kMaxSeries) {
        store.currentSerie = engine::kMaxSeries - 1;
        // The count goes in by hand: a translation is no format for snprintf.
        std::string text = prompt_.text("Messages", kMaximumOfTests);
        if (const std::size_t at = text.find("%d"); at != std::string::npos)
            text.replace(at, 2, std::to_string(engine::kMaxSeries));
        prompt_.message(text);
        screen_.LeaveFullScreen();
        OnExit();
        return;
    }

    const std::int32_t tests =
        store.setupKind == engine::SetupKind::Custom ? store.stimuliToFollow : context_.setup.protocol.header.stepCount;
    if (tests <= 0) {
        store.currentSerie = serie - 1;
        prompt_.message(prompt_.text("Messages", kSerieWithoutTests));
        report_.setDisplayMode(previousMode);
        screen_.LeaveFullScreen();
        context_.session.events.publish(SessionEvent::ShownSerieChanged);  // a window may have looked meanwhile
        return;
    }
    if (!choices_.RunInputDialog(context_.setup.assignmentText)) {
        store.currentSerie = serie - 1;
        report_.setDisplayMode(previousMode);  // no live screen over the list when nothing starts
        screen_.LeaveFullScreen();
        context_.session.events.publish(SessionEvent::ShownSerieChanged);  // a window may have looked meanwhile
        return;
    }
    engine::Serie& current = store.series[static_cast<std::size_t>(serie)];
    current.assignment = context_.setup.assignmentText;

    if (!context_.trainer.link->startLink(status)) {
        prompt_.message(CommunicationErrorText(*context_.trainer.link,
                                               [this](const char* c, const char* t) { return prompt_.text(c, t); }));
        report_.setDisplayMode(report::DisplayMode::None);
        store.sessionActive = false;
        status.done = 1;
        store.currentSerie = serie - 1;
        screen_.DestroyDialogBar();
        screen_.LeaveFullScreen();
        screen_.Repaint();
        context_.session.events.publish(SessionEvent::ShownSerieChanged);
        return;
    }

    context_.session.traces.dropFromSerie(serie);  // a serie measured in this place before a new session began
    setup::GenerateSchedule(store, {context_.setup.customSetup, context_.setup.protocol, context_.setup.random}, status,
                            clock_());
    lastPhase_ = -1;
    current.testCount.store(0, std::memory_order_relaxed);
    status.arm();  // publishes the schedule and the count to the reader
    context_.session.journal.sessionChanged(store);
    running_ = true;
    testsTold_ = 0;

    report_.clear();
    screen_.ShowList(ListPlace::Hidden);
    screen_.DrawLive(lastPhase_);
    screen_.ShowBarControl(IdStartNextTest, false);
    screen_.ShowBarControl(IdStart, false);
    screen_.ShowBarControl(IdExit, false);
    screen_.ShowBarControl(IdStop, true);
    screen_.StartTimer();
    context_.session.events.publish(SessionEvent::SerieStarted);
}

void SerieRunController::DisplayTick() {
    if (!running_) return;
    const engine::RunStatus& status = context_.trainer.serieStatus;
    if (context_.trainer.link->hasFailed()) {
        // The trainer was unplugged or failed: stop as the user would, keeping the finished tests.
        OnStop();
        prompt_.message(CommunicationErrorText(*context_.trainer.link,
                                               [this](const char* c, const char* t) { return prompt_.text(c, t); }));
        return;
    }
    collectFinishedTests();
    const std::int32_t phase = status.phase.load();
    if (phase != lastPhase_) {
        lastPhase_ = phase;
        screen_.DrawLive(lastPhase_);
    }
    const std::int32_t ready = status.startReady.load();
    if (lastPhase_ == static_cast<std::int32_t>(engine::Phase::Settle) && lastReady_ != ready) {
        lastReady_ = ready;
        screen_.DrawLive(lastPhase_);
    }
    if (status.done.load() != 0) OnStop();
}

void SerieRunController::stopRun() {
    screen_.StopTimer();
    context_.trainer.link->stopLink();
    collectFinishedTests();  // what finished since the last tick
    context_.session.store.saved = false;
    context_.trainer.serieStatus.done = 1;
    context_.trainer.serieStatus.disarm();
    running_ = false;
}

void SerieRunController::collectFinishedTests() {
    CollectFinishedTests(*context_.trainer.capture, context_.session);
    const engine::SessionStore& store = context_.session.store;
    const std::int32_t serie = store.currentSerie.load();
    if (serie < 0 || serie >= engine::kMaxSeries) return;
    const std::int32_t finished = store.series[static_cast<std::size_t>(serie)].testCount.load();
    if (finished == testsTold_) return;
    testsTold_ = finished;
    context_.session.events.publish(SessionEvent::TestFinished);
}

void SerieRunController::showStoppedSerie() {
    engine::SessionStore& store = context_.session.store;
    report_.setDisplayMode(report::DisplayMode::None);
    report_.showResponseList(store.currentSerie.load());
    screen_.ShowList(ListPlace::UnderTheBox);
    screen_.Repaint();
}

void SerieRunController::OnStop() {
    stopRun();
    screen_.LeaveFullScreen();
    screen_.ShowBarControl(IdStartNextTest, true);
    screen_.ShowBarControl(IdExit, true);
    screen_.ShowBarControl(IdStop, false);
    showStoppedSerie();
    context_.session.events.publish(SessionEvent::SerieStopped);
}

void SerieRunController::OnExit() {
    engine::SessionStore& store = context_.session.store;
    const bool wasRunning = running_;
    if (running_) stopRun();  // from the ready bar nothing runs, and nothing new was measured
    store.sessionActive = false;
    screen_.DestroyDialogBar();
    screen_.LeaveFullScreen();
    if (store.currentSerie.load() < 0) {
        // Left before the first serie: there is no list to show.
        report_.setDisplayMode(report::DisplayMode::None);
        report_.clear();
        screen_.ShowList(ListPlace::Hidden);
        screen_.Repaint();
        return;
    }
    showStoppedSerie();
    context_.session.events.publish(wasRunning ? SessionEvent::SerieStopped : SessionEvent::ShownSerieChanged);
}

}  // namespace zvarne::control

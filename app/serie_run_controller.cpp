#include "serie_run_controller.h"

#include <cstdio>

#include "app/communication_error.h"
#include "resources/command_ids.h"
#include "resources/texts.h"
#include "setup/schedule_generator.h"

namespace zvarne::app {

using results::DisplayMode;
using namespace resources;

SerieRunController::SerieRunController(ZvarneContext& context, SerieShell& shell, ui::Prompt& prompt,
                                       std::function<std::int64_t()> clock)
    : context_(context), shell_(shell), prompt_(prompt), clock_(std::move(clock)) {}

void SerieRunController::offerToSave() {
    engine::SessionStore& store = context_.store;
    if (!store.saved && prompt_.askYesNo(kDataNotSaved)) shell_.RunSave();
    store.saved = true;  // whatever the answer or the outcome of the save
}

void SerieRunController::showReadyBar() {
    shell_.ResetSerieBar();
    shell_.ShowBarControl(IdStop, false);
    shell_.ShowBarControl(IdExit, false);
    shell_.ClearList(false);
    shell_.Repaint();
}

void SerieRunController::clearViewForNewSession() {
    view_.lastPhase = -4;
    view_.displayMode = DisplayMode::None;
    shell_.DestroyDialogBar();
    shell_.ClearList(true);
    shell_.Repaint();
}

void SerieRunController::OnPerformNewSerie() {
    engine::SessionStore& store = context_.store;
    clearViewForNewSession();

    store.stimuliToFollow = context_.customSetup.stimulusCount;
    store.activeCustomSetup = context_.customSetup;
    store.activeProtocol = context_.protocol.header;
    if (!shell_.RunPerformDialog()) return;

    offerToSave();
    store.sessionActive = true;
    store.currentSerie = -1;
    store.shownSerie = 0;
    showReadyBar();
}

void SerieRunController::OnContinueSameSubject() {
    engine::SessionStore& store = context_.store;
    view_.lastPhase = -4;
    store.sessionActive = true;
    store.shownSerie = store.currentSerie.load() + 1;
    showReadyBar();
}

void SerieRunController::OnContinueDifferentSubject() {
    engine::SessionStore& store = context_.store;
    clearViewForNewSession();

    offerToSave();
    shell_.RunOpen();
    context_.customSetup = store.activeCustomSetup;
    context_.protocol.header = store.activeProtocol;
    store.setupKind = store.setupName == "Custom" ? engine::SetupKind::Custom : engine::SetupKind::Protocol;

    store.sessionActive = true;
    store.shownSerie = store.currentSerie.load();
    showReadyBar();
}

void SerieRunController::OnStart() {
    engine::SessionStore& store = context_.store;
    engine::RunStatus& status = context_.serieStatus;
    const DisplayMode previousMode = view_.displayMode;
    shell_.EnterFullScreen();
    view_.displayMode = DisplayMode::Live;

    // Nothing is evaluated until the serie is prepared below.
    status.disarm();
    status.checkMode = 0;
    status.startReady = 0;
    status.phase = static_cast<std::int32_t>(engine::Phase::AwaitStart);
    view_.lastReady = 0;

    const std::int32_t serie = store.currentSerie.load() + 1;
    store.currentSerie = serie;
    if (serie >= engine::kMaxSeries) {
        store.currentSerie = engine::kMaxSeries - 1;
        char text[64];
        std::snprintf(text, sizeof text, kMaximumOfTests, engine::kMaxSeries);
        prompt_.message(text);
        shell_.LeaveFullScreen();
        OnExit();
        return;
    }

    if (!shell_.RunInputDialog(context_.assignmentText)) {
        store.currentSerie = serie - 1;
        view_.displayMode = previousMode;  // no live screen over the list when nothing starts
        shell_.LeaveFullScreen();
        return;
    }
    engine::Serie& current = store.series[static_cast<std::size_t>(serie)];
    current.assignment = context_.assignmentText;

    if (!context_.link->startLink(status)) {
        prompt_.message(CommunicationErrorText(*context_.link));
        view_.displayMode = DisplayMode::None;
        store.sessionActive = false;
        status.done = 1;
        store.currentSerie = serie - 1;
        shell_.DestroyDialogBar();
        shell_.LeaveFullScreen();
        shell_.Repaint();
        return;
    }

    setup::GenerateSchedule(store, {context_.customSetup, context_.protocol, context_.random}, status, clock_());
    view_.lastPhase = -1;
    current.testCount.store(0, std::memory_order_relaxed);
    status.arm();  // publishes the schedule and the count to the reader
    running_ = true;

    shell_.ClearList(true);
    shell_.Repaint();
    shell_.ShowBarControl(IdStartNextTest, false);
    shell_.ShowBarControl(IdStart, false);
    shell_.ShowBarControl(IdExit, false);
    shell_.ShowBarControl(IdStop, true);
    shell_.StartTimer();
}

void SerieRunController::DisplayTick() {
    if (!running_) return;
    const engine::RunStatus& status = context_.serieStatus;
    if (context_.link->hasFailed()) {
        // The trainer was unplugged or failed: stop as the user would, keeping the finished tests.
        OnStop();
        prompt_.message(CommunicationErrorText(*context_.link));
        return;
    }
    const std::int32_t phase = status.phase.load();
    if (phase != view_.lastPhase) {
        view_.lastPhase = phase;
        shell_.DrawLive(view_.lastPhase);
    }
    const std::int32_t ready = status.startReady.load();
    if (view_.lastPhase == static_cast<std::int32_t>(engine::Phase::Settle) && view_.lastReady != ready) {
        view_.lastReady = ready;
        shell_.DrawLive(view_.lastPhase);
    }
    if (status.done.load() != 0) OnStop();
}

void SerieRunController::stopRun() {
    shell_.StopTimer();
    context_.link->stopLink();
    context_.store.saved = false;
    context_.serieStatus.done = 1;
    context_.serieStatus.disarm();
    running_ = false;
}

void SerieRunController::showStoppedSerie() {
    engine::SessionStore& store = context_.store;
    view_.displayMode = DisplayMode::None;
    shell_.ShowResponseList(store.currentSerie.load());
    store.shownSerie = store.currentSerie.load();
    shell_.Repaint();
}

void SerieRunController::OnStop() {
    stopRun();
    shell_.LeaveFullScreen();
    shell_.ShowBarControl(IdStartNextTest, true);
    shell_.ShowBarControl(IdExit, true);
    shell_.ShowBarControl(IdStop, false);
    showStoppedSerie();
}

void SerieRunController::OnExit() {
    stopRun();
    context_.store.sessionActive = false;
    shell_.DestroyDialogBar();
    shell_.LeaveFullScreen();
    showStoppedSerie();
}

void SerieRunController::OnCheck() { shell_.RunCheckDialog(); }

}  // namespace zvarne::app

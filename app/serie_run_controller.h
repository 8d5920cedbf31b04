#pragma once
// Runs series: opens a serie session, starts each serie, drives the 50 ms
// display tick while it runs, stops it (by the user, by itself when the last
// test is done, or when the trainer fails), and ends the session. The view
// forwards its commands here; zvarne-cli drives the same controller.

#include <cstdint>
#include <functional>

#include "app/serie_shell.h"
#include "app/zvarne_context.h"
#include "results/display_mode.h"
#include "ui/prompt.h"

namespace zvarne::app {

// The view's presentation state, shared with the report commands.
struct ViewState {
    results::DisplayMode displayMode = results::DisplayMode::None;
    std::int32_t lastPhase = -4;  // the phase last drawn; -4 forces the first draw
    std::int32_t lastReady = 0;   // the start indicator last drawn
};

class SerieRunController {
public:
    static constexpr int kTickMs = 50;

    // clock: seconds since 1970-01-01 UTC, for the serie's start time.
    SerieRunController(ZvarneContext& context, SerieShell& shell, ui::Prompt& prompt,
                       std::function<std::int64_t()> clock);

    void OnPerformNewSerie();
    void OnContinueSameSubject();
    void OnContinueDifferentSubject();
    void OnStart();
    void OnStop();
    void OnExit();
    void OnCheck();
    void DisplayTick();

    [[nodiscard]] ViewState& view() { return view_; }
    [[nodiscard]] bool isRunning() const { return running_; }

private:
    void clearViewForNewSession();
    void offerToSave();
    void showReadyBar();
    void stopRun();
    void showStoppedSerie();

    ZvarneContext& context_;
    SerieShell& shell_;
    ui::Prompt& prompt_;
    std::function<std::int64_t()> clock_;
    ViewState view_;
    bool running_ = false;
};

}  // namespace zvarne::app

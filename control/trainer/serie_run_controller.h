#pragma once
// Runs series: opens a serie session, starts each serie, drives the 50 ms
// display tick while it runs, stops it (by the user, by itself when the last
// test is done, or when the trainer fails), and ends the session. The view
// forwards its commands here; zvarne-cli drives the same controller.

#include <cstdint>
#include <functional>

#include "control/prompt.h"
#include "control/trainer/serie_choices.h"
#include "control/trainer/serie_presentation.h"
#include "control/zvarne_context.h"
#include "report/report_model.h"

namespace zvarne::control {

class SerieRunController {
public:
    static constexpr int kTickMs = 50;

    // clock: seconds since 1970-01-01 UTC, for the serie's start time.
    SerieRunController(ZvarneContext& context, SerieChoices& choices, SeriePresentation& screen, Prompt& prompt,
                       std::function<std::int64_t()> clock);

    void OnPerformNewSerie();
    void OnContinueSameSubject();
    void OnContinueDifferentSubject();
    void OnStart();
    void OnStop();
    void OnExit();
    void DisplayTick();

    // What the results list shows; the report commands choose other reports.
    [[nodiscard]] report::ReportModel& report() { return report_; }
    [[nodiscard]] bool isRunning() const { return running_; }

private:
    void clearViewForNewSession();
    void showReadyBar();
    void stopRun();
    void showStoppedSerie();
    // The finished tests into the session; TestFinished when there are new ones.
    void collectFinishedTests();

    ZvarneContext& context_;
    SerieChoices& choices_;
    SeriePresentation& screen_;
    Prompt& prompt_;
    std::function<std::int64_t()> clock_;
    report::ReportModel report_;
    // What the live display was last asked to draw.
    std::int32_t lastPhase_ = -4;  // -4 forces the first draw
    std::int32_t lastReady_ = 0;   // the start-position indicator
    bool journalWarningShown_ = false;
    bool running_ = false;
    std::int32_t testsTold_ = 0;  // the running serie's tests TestFinished has told of
};

}  // namespace zvarne::control

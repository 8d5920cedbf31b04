#pragma once
// The commands that choose and act on a report: "Response by Response",
// "Serie Report", the results bar (serie chooser, Delete, the two sorts) and
// the reset of the view to its idle state.

#include <functional>

#include "app/serie_run_controller.h"
#include "engine/session_store.h"
#include "ui/prompt.h"

namespace zvarne::results {
class ZvarneList;
}

namespace zvarne::app {

class CMainFrame;

class ReportCommands {
public:
    ReportCommands(CMainFrame& frame, results::ZvarneList& list, ViewState& view, engine::SessionStore& store,
                   ui::Prompt& prompt, std::function<void()> repaint);

    void registerHandlers();

    void OnResponseByResponse();
    void OnSerieReport();
    void OnSortReactionTime();
    void OnSortTotalTime();
    void OnDelete();
    void OnSerieCombo();
    void ClearResultView();
    void ShowResultsBar();

private:
    void showSorted(results::DisplayMode mode, int key);

    CMainFrame& frame_;
    results::ZvarneList& list_;
    ViewState& view_;
    engine::SessionStore& store_;
    ui::Prompt& prompt_;
    std::function<void()> repaint_;
};

}  // namespace zvarne::app

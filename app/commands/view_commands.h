#pragma once
// The View menu and the results bar: "Response by Response", "Serie Report",
// "Statistics", "Trace", "Club ranking", the bar's serie chooser, Delete, the two sorts and "Export
// xml", and the reset of the view to its idle state. They change the report
// model and let the screen show it.

#include "control/prompt.h"
#include "control/trainer/serie_presentation.h"
#include "control/zvarne_context.h"
#include "engine/session_store.h"
#include "report/report_model.h"

namespace zvarne::results {
class ZvarneList;
}

namespace zvarne::app {

class CMainFrame;
class ReportPrinting;
class StatisticsWindow;
class ClubRankingWindow;
class TraceWindow;

class ViewCommands {
public:
    ViewCommands(CMainFrame& frame, const results::ZvarneList& list, report::ReportModel& report,
                 control::SeriePresentation& screen, ReportPrinting& printing, StatisticsWindow& statistics,
                 ClubRankingWindow& ranking, TraceWindow& trace, control::ZvarneContext& context,
                 control::Prompt& prompt);

    void registerHandlers();

    void OnResponseByResponse();
    void OnSerieReport();
    void OnSortReactionTime();
    void OnSortTotalTime();
    void OnDelete();
    // View > Trace: the selected test of the response list, or its first.
    void OnTrace();
    // A double-click on a row of the response list: that test's trace.
    void OnRowDoubleClicked(int row);
    void OnSerieCombo();
    void ClearResultView();
    void ShowResultsBar();

private:
    void showSorted(report::DisplayMode mode, report::SortKey key);
    // True when the list's rows are the tests of the shown serie.
    [[nodiscard]] bool listsTests() const;
    void show(control::ListPlace place);

    CMainFrame& frame_;
    const results::ZvarneList& list_;  // for the rows the user selected
    report::ReportModel& report_;
    control::SeriePresentation& screen_;
    ReportPrinting& printing_;
    StatisticsWindow& statistics_;
    ClubRankingWindow& ranking_;
    TraceWindow& trace_;
    control::ZvarneContext& context_;
    engine::SessionStore& store_;
    control::Prompt& prompt_;
};

}  // namespace zvarne::app

/*
 * Switches the result list between its views and keeps the results bar in step. A handler
 * typically sets the display mode, lets the report model build its rows and calls show to place
 * and repaint the list. The display mode is the shared state that decides whether a command
 * applies, and ClearResultView returns it to None. When another serie is chosen, an event tells
 * the other parts of the program after the list has changed.
 */
#include "app/commands/view_commands.h"

#include <algorithm>

#include "app/commands/report_printing.h"
#include "app/main_frame.h"
#include "app/windows/club_ranking_window.h"
#include "app/windows/statistics_window.h"
#include "app/windows/trace_window.h"
#include "control/command_ids.h"
#include "control/session/session_edits.h"
#include "control/texts.h"
#include "report/column_sets.h"
#include "results/zvarne_list.h"
#include "translation/translation.h"

namespace zvarne::app {

using control::ListPlace;
using report::DisplayMode;
using namespace control;

ViewCommands::ViewCommands(CMainFrame& frame, const results::ZvarneList& list, report::ReportModel& report,
                           control::SeriePresentation& screen, ReportPrinting& printing, StatisticsWindow& statistics,
                           ClubRankingWindow& ranking, TraceWindow& trace, control::ZvarneContext& context,
                           control::Prompt& prompt)
    : frame_(frame),
      list_(list),
      report_(report),
      screen_(screen),
      printing_(printing),
      statistics_(statistics),
      ranking_(ranking),
      trace_(trace),
      context_(context),
      store_(context.session.store),
      prompt_(prompt) {
    // The frame is the context object, so the connection ends with the list or the frame. The
    // lambda holds this, so this object must exist as long as double-clicks can arrive.
    QObject::connect(&list_, &QTableWidget::cellDoubleClicked, &frame_,
                     [this](int row, int) { OnRowDoubleClicked(row); });
}

void ViewCommands::registerHandlers() {
    frame_.setCommandHandler(IdResponseByResponse, [this] { OnResponseByResponse(); });
    frame_.setCommandHandler(IdSerieReport, [this] { OnSerieReport(); });
    frame_.setCommandHandler(IdStatistics, [this] { statistics_.show(); });
    frame_.setCommandHandler(IdClubRanking, [this] { ranking_.show(); });
    frame_.setCommandHandler(IdTrace, [this] { OnTrace(); });
    frame_.setCommandHandler(IdExportXml, [this] { printing_.OnExportXml(); });
    frame_.setCommandHandler(IdSortReactionTime, [this] { OnSortReactionTime(); });
    frame_.setCommandHandler(IdSortTotalTime, [this] { OnSortTotalTime(); });
    frame_.setCommandHandler(IdDelete, [this] { OnDelete(); });
    frame_.setCommandHandler(IdSerieCombo, [this] { OnSerieCombo(); });
    frame_.setCommandHandler(IdClearResultView, [this] { ClearResultView(); });
}

void ViewCommands::show(ListPlace place) {
    screen_.ShowList(place);
    screen_.Repaint();
}

// Builds a new bar with one entry for each serie up to currentSerie, counted from 1 for the
// reader: currentSerie 2 gives Test No. 1 to 3, and -1 gives an empty chooser. Entry 0 is
// selected, so the caller should show serie 0 with it.
void ViewCommands::ShowResultsBar() {
    frame_.DestroyDialogBar();
    frame_.CreateDialogBar(IdResultsBar);
    QStringList entries;
    for (int s = 0; s <= store_.currentSerie.load(); ++s)
        entries << translation::Tr("MainWindow", "Test No. %1").arg(s + 1);
    frame_.FillBarCombo(IdSerieCombo, entries, 0);
}

void ViewCommands::OnResponseByResponse() {
    // Choosing the view again while it is shown does nothing, which keeps the serie picked in the
    // chooser; coming from another view starts at serie 0.
    if (report_.displayMode() == report::DisplayMode::ResponseList) return;
    frame_.DestroyDialogBar();
    ShowResultsBar();
    report_.setDisplayMode(report::DisplayMode::ResponseList);
    report_.showResponseList(0);
    show(ListPlace::Report);
    context_.session.events.publish(control::SessionEvent::ShownSerieChanged);
}

void ViewCommands::OnSerieReport() {
    if (report_.displayMode() == report::DisplayMode::SerieReport) return;
    frame_.DestroyDialogBar();
    report_.setDisplayMode(report::DisplayMode::SerieReport);
    ShowResultsBar();
    // These calls must follow ShowResultsBar, which creates a new bar with the visibility set in
    // its template. The sorts replace the chooser and Delete, which belong to the response list.
    frame_.ShowBarControl(IdSortReactionTime, true);
    frame_.ShowBarControl(IdSortTotalTime, true);
    frame_.ShowBarControl(IdSerieCombo, false);
    frame_.ShowBarControl(IdDelete, false);
    report_.showSerieReport();
    show(ListPlace::Report);
}

// The sorted views have modes of their own, so OnSerieReport does not return early from them and
// can bring back the unsorted report. The bar stays as it is.
void ViewCommands::showSorted(report::DisplayMode mode, report::SortKey key) {
    report_.setDisplayMode(mode);
    report_.showSortedSerieReport(key);
    show(ListPlace::UnderTheBox);
}

void ViewCommands::OnSortReactionTime() {
    showSorted(report::DisplayMode::SortedByReactionTime, report::SortKey::ReactionTime);
}
void ViewCommands::OnSortTotalTime() { showSorted(report::DisplayMode::SortedByTotalTime, report::SortKey::TotalTime); }

void ViewCommands::OnDelete() {
    // Only in the response list do the selected rows stand for tests that can be deleted.
    if (report_.displayMode() != report::DisplayMode::ResponseList) return;
    const std::vector<int> selected = list_.selectedRowIndices();
    if (selected.empty()) {
        prompt_.message(control::kNoLinesSelected);
        return;
    }
    if (!prompt_.askYesNo(control::kConfirmDelete)) return;
    control::DeleteSelectedTests(context_.session, selected);
    // The rows are built again from the store, since the tests after a deleted one have moved up;
    // the same serie stays shown.
    report_.showResponseList(store_.shownSerie);
    show(ListPlace::Unchanged);
}

void ViewCommands::OnSerieCombo() {
    const int serie = frame_.GetBarComboSelection(IdSerieCombo);
    if (report_.displayMode() == report::DisplayMode::ResponseList) {
        report_.showResponseList(serie);
    } else {
        // Outside the response list there are no rows for a chosen serie: the choice is
        // remembered, the report is emptied and a message is shown.
        store_.shownSerie = serie;
        report_.clear();
        prompt_.message(control::kNoSuchTest);
    }
    show(ListPlace::Unchanged);
    context_.session.events.publish(control::SessionEvent::ShownSerieChanged);
}

// Also run by the Setup commands through IdClearResultView. With the mode at None, both report
// commands pass their early return and build their view afresh.
void ViewCommands::ClearResultView() {
    report_.setDisplayMode(report::DisplayMode::None);
    store_.sessionActive = false;
    frame_.DestroyDialogBar();
    report_.clear();
    show(ListPlace::Hidden);
}

// Compares the address of the column set, not its contents, so it relies on ResponseColumns giving
// the same storage at each call. Without a trainer link no serie counts as running.
bool ViewCommands::listsTests() const {
    // A serie's response list, also the one shown when a serie ends, and not while a serie runs.
    return report_.columns().data() == report::ResponseColumns().data() &&
           !(context_.trainer.link && context_.trainer.link->isStarted());
}

void ViewCommands::OnTrace() {
    // Keeps the index inside the series array: a shownSerie of -1 becomes 0.
    const int serie = std::clamp(store_.shownSerie, 0, engine::kMaxSeries - 1);
    const std::vector<int> selected = list_.selectedRowIndices();
    // The check for an empty selection must come before front(). With 10 tests, rows 0 to 9 open
    // their own trace, while row 10 or later falls back to the first test.
    const bool onATest = listsTests() && !selected.empty() &&
                         selected.front() < store_.series[static_cast<std::size_t>(serie)].testCount.load();
    trace_.show(serie, onATest ? selected.front() : 0);
}

void ViewCommands::OnRowDoubleClicked(int row) {
    // Unlike the menu command, a double-click has no fallback: where the row is not a test, no
    // trace opens.
    if (!listsTests()) return;
    const int serie = std::clamp(store_.shownSerie, 0, engine::kMaxSeries - 1);
    // The blank and the total row show no test.
    if (row < 0 || row >= store_.series[static_cast<std::size_t>(serie)].testCount.load()) return;
    trace_.show(serie, row);
}

}  // namespace zvarne::app

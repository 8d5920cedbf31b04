#include "report_commands.h"

#include "app/c_main_frame.h"
#include "resources/command_ids.h"
#include "results/delete_tests.h"
#include "results/zvarne_list.h"

namespace zvarne::app {

using results::DisplayMode;
using namespace resources;

namespace {
const QRect kReportPlace(10, 80, 700, 400);
const QRect kSortedPlace(10, 70, 736, 330);
}  // namespace

ReportCommands::ReportCommands(CMainFrame& frame, results::ZvarneList& list, ViewState& view,
                               engine::SessionStore& store, ui::Prompt& prompt, std::function<void()> repaint)
    : frame_(frame), list_(list), view_(view), store_(store), prompt_(prompt), repaint_(std::move(repaint)) {}

void ReportCommands::registerHandlers() {
    frame_.setCommandHandler(IdResponseByResponse, [this] { OnResponseByResponse(); });
    frame_.setCommandHandler(IdSerieReport, [this] { OnSerieReport(); });
    frame_.setCommandHandler(IdSortReactionTime, [this] { OnSortReactionTime(); });
    frame_.setCommandHandler(IdSortTotalTime, [this] { OnSortTotalTime(); });
    frame_.setCommandHandler(IdDelete, [this] { OnDelete(); });
    frame_.setCommandHandler(IdSerieCombo, [this] { OnSerieCombo(); });
    frame_.setCommandHandler(IdClearResultView, [this] { ClearResultView(); });
}

void ReportCommands::ShowResultsBar() {
    frame_.DestroyDialogBar();
    frame_.CreateDialogBar(IdResultsBar);
    QStringList entries;
    for (int s = 0; s <= store_.currentSerie.load(); ++s) entries << QStringLiteral("Test No. %1").arg(s + 1);
    frame_.FillBarCombo(IdSerieCombo, entries, 0);
}

void ReportCommands::OnResponseByResponse() {
    if (view_.displayMode == DisplayMode::ResponseList) return;
    frame_.DestroyDialogBar();
    ShowResultsBar();
    view_.displayMode = DisplayMode::ResponseList;
    list_.ClearList();
    store_.shownSerie = 0;
    list_.FillResponseList(0);
    list_.setGeometry(kReportPlace);
    repaint_();
}

void ReportCommands::OnSerieReport() {
    if (view_.displayMode == DisplayMode::SerieReport) return;
    frame_.DestroyDialogBar();
    view_.displayMode = DisplayMode::SerieReport;
    ShowResultsBar();
    frame_.ShowBarControl(IdSortReactionTime, true);
    frame_.ShowBarControl(IdSortTotalTime, true);
    frame_.ShowBarControl(IdSerieCombo, false);
    frame_.ShowBarControl(IdDelete, false);
    list_.ClearList();
    list_.FillSerieReport();
    list_.setGeometry(kReportPlace);
    repaint_();
}

void ReportCommands::showSorted(DisplayMode mode, int key) {
    view_.displayMode = mode;
    list_.ClearList();
    list_.FillSortedSerieReport(key);
    list_.setGeometry(kSortedPlace);
    repaint_();
}

void ReportCommands::OnSortReactionTime() { showSorted(DisplayMode::SortedByReactionTime, 0); }
void ReportCommands::OnSortTotalTime() { showSorted(DisplayMode::SortedByTotalTime, 1); }

void ReportCommands::OnDelete() {
    if (view_.displayMode != DisplayMode::ResponseList) return;
    const std::vector<int> selected = list_.selectedRowIndices();
    if (selected.empty()) {
        prompt_.message("No lines were selected!");
        return;
    }
    if (!prompt_.askYesNo("Are You Sure You want to delete\n selected lines?")) return;
    results::DeleteTestsOfRows(store_, store_.shownSerie, selected);
    store_.saved = false;
    list_.ClearList();
    list_.FillResponseList(store_.shownSerie);
    repaint_();
}

void ReportCommands::OnSerieCombo() {
    store_.shownSerie = frame_.GetBarComboSelection(IdSerieCombo);
    list_.ClearList();
    if (view_.displayMode == DisplayMode::ResponseList) {
        list_.FillResponseList(store_.shownSerie);
    } else {
        prompt_.message("Internal error: testno");
    }
    repaint_();
}

void ReportCommands::ClearResultView() {
    view_.displayMode = DisplayMode::None;
    store_.sessionActive = false;
    frame_.DestroyDialogBar();
    list_.ClearList();
    list_.setGeometry(0, 0, 0, 0);
    repaint_();
}

}  // namespace zvarne::app

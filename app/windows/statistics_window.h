#pragma once
// The statistics window of View > Statistics: beside the main one, following
// the session's events, printable and exportable to PDF.

#include <QPointer>

#include "control/app_paths.h"
#include "control/session/session_state.h"
#include "results/statistics_view.h"
#include "ui/dialog_prompt.h"

namespace zvarne::subjects {
class SqliteSubjectLibrary;
}

namespace zvarne::app {

class CMainFrame;

class StatisticsWindow {
public:
    // Follows the session's events from now on, to refresh while it is shown.
    StatisticsWindow(CMainFrame& frame, control::SessionState& session, const control::AppPaths& paths,
                     ui::DialogPrompt& prompt);
    ~StatisticsWindow();
    // Where the subject's saved sessions come from; none keeps the progress chart empty.
    void setHistory(results::StatisticsView::History history) {
        history_ = std::move(history);
        if (view_) view_->setHistory(history_);  // the old one may read a library that is gone
    }

    // Opens the window, or brings it to the front up to date.
    void show();
    [[nodiscard]] results::StatisticsView* view() const { return view_; }

private:
    void printView();
    void exportViewPdf();
    [[nodiscard]] std::vector<results::ProgressPoint> history() const;

    CMainFrame& frame_;
    control::SessionState& session_;
    const control::AppPaths& paths_;
    ui::DialogPrompt& prompt_;
    results::StatisticsView::History history_;
    QPointer<results::StatisticsView> view_;
    control::SessionEvents::Subscription events_;
};

// The saved sessions of the library's current subject, for the progress chart.
[[nodiscard]] results::StatisticsView::History SubjectHistory(subjects::SqliteSubjectLibrary& library);

}  // namespace zvarne::app

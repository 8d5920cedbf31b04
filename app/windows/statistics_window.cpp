/*
 * Keeps one statistics view beside the main frame, made at the first show() and reused while it
 * exists. Session events refresh it only while it is visible, so a later show() refreshes it
 * before bringing it forward. Printing and PDF export draw from the session store as it stands
 * then, with the saved history and the split chosen in the view. That history comes through a
 * callable that may be unset.
 */
#include "app/windows/statistics_window.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>

#include "app/main_frame.h"
#include "app/windows/window_placement.h"
#include "control/command_ids.h"
#include "control/session/session_files.h"
#include "control/texts.h"
#include "printing/pdf_file.h"
#include "results/statistics_report.h"
#include "subjects/sqlite_subject_library.h"
#include "translation/translation.h"

namespace zvarne::app {
StatisticsWindow::StatisticsWindow(CMainFrame& frame, control::SessionState& session, const control::AppPaths& paths,
                                   ui::DialogPrompt& prompt)
    : frame_(frame), session_(session), paths_(paths), prompt_(prompt) {
    // Every change of the figures, a finished test during a serie included; the subject's history with each
    // save and with the club's state.
    using control::SessionEvent;
    events_ = session_.events.subscribe(
        {SessionEvent::SerieStarted, SessionEvent::TestFinished, SessionEvent::SerieStopped,
         SessionEvent::SessionReplaced, SessionEvent::SessionEdited, SessionEvent::ShownSerieChanged,
         SessionEvent::Saved, SessionEvent::ClubStateChanged},
        [this](SessionEvent) {
            // view_ is null until the first show() and again if the view is destroyed, so it is
            // tested before use.
            if (view_ && view_->isVisible()) view_->refresh();
        });
}

// The view is a child of the frame. If the frame has already destroyed it, the QPointer is null
// and the delete does nothing, so it is not freed twice.
StatisticsWindow::~StatisticsWindow() { delete view_.data(); }

void StatisticsWindow::show() {
    if (!view_) {
        view_ = new results::StatisticsView(session_.store, history_, &frame_);
        // With the view as context object, Qt drops the connection when the view goes, and the
        // lambda's captured this is not used after that.
        QObject::connect(view_->printButton(), &QPushButton::clicked, view_, [this] { printView(); });
        QObject::connect(view_->pdfButton(), &QPushButton::clicked, view_, [this] { exportViewPdf(); });
        PlaceSideWindow(*view_, frame_, "statistics");
    } else {
        view_->refresh();
    }
    view_->show();
    view_->raise();
    view_->activateWindow();
}

// Calls the source anew each time, so a page gets the sessions saved up to now; with no source set
// the list is empty.
std::vector<results::ProgressPoint> StatisticsWindow::history() const {
    return history_ ? history_() : std::vector<results::ProgressPoint>{};
}

void StatisticsWindow::printView() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(translation::Tr("Statistics", "Zvarne statistics"));
    QPrintDialog dialog(&printer, view_);
    // A cancelled dialog ends here without a message; only a failed print is reported.
    if (!prompt_.runModal(dialog)) return;
    if (!results::PrintStatistics(printer, session_.store, history(), view_->split()))
        prompt_.message(control::kStatisticsNotPrinted);
}

void StatisticsWindow::exportViewPdf() {
    control::FileDialogSpec spec;
    spec.filter = ZVARNE_TRANSLATE_NOOP("Messages", "PDF Files (*.pdf)");  // the prompt translates it
    spec.defaultExtension = "pdf";
    spec.initialFolder = paths_.dataFolder;
    spec.initialName = control::FileNameStem(session_.store.subject.name) + "_statistics.pdf";
    spec.confirmOverwrite = true;
    const auto path = prompt_.chooseSaveFile(spec);
    if (!path) return;
    // The heading and the pages take the same split from the view, so the document's title matches
    // its content.
    const Status written =
        printing::WritePdfFile(*path, results::StatisticsHeading(session_.store, view_->split()),
                               QPageLayout::Landscape, [this](QPdfWriter& writer) {
                                   return results::PrintStatistics(writer, session_.store, history(), view_->split());
                               });
    if (written.ok()) return;
    prompt_.message(FillIn(translation::Tr("Statistics", "The statistics could not be written to %1: %2").toStdString(),
                           {*path, written.error()}));
}

// The callable holds the library by reference: it must be replaced or cleared before the library
// is destroyed, as useClub does with setHistory({}).
results::StatisticsView::History SubjectHistory(subjects::SqliteSubjectLibrary& library) {
    return [&library] {
        std::vector<results::ProgressPoint> points;
        // Looked up at each call rather than once, so the history follows a change of subject.
        const auto subject = library.currentSubject();
        if (!subject) return points;
        const std::vector<subjects::SessionEntry> sessions = library.database().sessionsOf(subject->id);
        if (library.database().lastQueryFailed()) return points;  // a history read in part would mislead
        for (const subjects::SessionEntry& session : sessions) {
            // A session without a mean gives no point instead of a zero: means of 412, none and
            // 388 ms give two points.
            if (session.meanReactionMs) points.push_back({session.startTime, *session.meanReactionMs});
        }
        return points;
    };
}

}  // namespace zvarne::app

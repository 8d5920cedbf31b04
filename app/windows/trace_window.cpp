/*
 * Shows one test's trace in a side window and keeps a position, serie_ and test_, both counted
 * from 0. show() and step() set the position, then refresh() forces it into what the session holds
 * and hands the view a new figure. Printing and PDF export take the figure and span back from the
 * view, so the page matches the window. Session events lead to the same refresh() while the window
 * is visible.
 */
#include "app/windows/trace_window.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>

#include "app/main_frame.h"
#include "app/windows/window_placement.h"
#include "control/command_ids.h"
#include "control/session/session_files.h"
#include "printing/pdf_file.h"
#include "results/trace_drawing.h"
#include "translation/translation.h"

namespace zvarne::app {
namespace {

// Draws the figure on one landscape page of `device`; false when nothing could be painted.
bool PaintTracePage(QPagedPaintDevice& device, const report::TraceFigure& figure, results::TraceSpan span) {
    // A failed begin() and a failed end() both come back as false, which the callers turn into a
    // message.
    QPainter painter;
    if (!painter.begin(&device)) return false;
    QFont font = painter.font();
    // A size in points scales with the device's resolution, so the text prints equally large on
    // any printer: 9 points are 150 dots at 1200 dpi.
    font.setPointSizeF(9);
    painter.setFont(font);
    results::DrawTrace(painter, QRectF(0, 0, device.width(), device.height()), figure, span);
    return painter.end();
}

}  // namespace

TraceWindow::TraceWindow(CMainFrame& frame, control::SessionState& session, const control::AppPaths& paths,
                         ui::DialogPrompt& prompt)
    : frame_(frame), session_(session), paths_(paths), prompt_(prompt) {
    // Not during a serie: a finished test's trace never changes, and the live display comes first.
    using control::SessionEvent;
    events_ = session_.events.subscribe(
        {SessionEvent::SerieStopped, SessionEvent::SessionReplaced, SessionEvent::SessionEdited, SessionEvent::Saved},
        [this](SessionEvent) {
            // Changes missed while hidden are caught up by show(), which calls refresh() every
            // time.
            if (view_ && view_->isVisible()) refresh();
        });
}

// Null when the frame, the view's parent, has already destroyed it; the delete then does nothing.
TraceWindow::~TraceWindow() { delete view_.data(); }

// The arguments may lie outside the session: refresh() clamps them before they are used as
// indexes.
void TraceWindow::show(std::int32_t serie, std::int32_t test) {
    serie_ = serie;
    test_ = test;
    if (!view_) {
        view_ = new results::TraceView(&frame_);
        view_->setStepper([this](int direction) { step(direction); });
        QObject::connect(view_->printButton(), &QPushButton::clicked, view_, [this] { printView(); });
        QObject::connect(view_->pdfButton(), &QPushButton::clicked, view_, [this] { exportViewPdf(); });
        PlaceSideWindow(*view_, frame_, "trace");
    }
    refresh();
    view_->show();
    view_->raise();
    view_->activateWindow();
}

void TraceWindow::step(int direction) {
    const engine::SessionStore& store = session_.store;
    // The cap keeps the index inside the series array even if currentSerie has run past its end.
    const std::int32_t last = std::min(store.currentSerie.load(), engine::kMaxSeries - 1);
    const auto testsIn = [&store](std::int32_t s) {
        return store.series[static_cast<std::size_t>(s)].testCount.load();
    };
    // Works on copies, so serie_ and test_ stay as they are unless a test is found.
    std::int32_t serie = serie_;
    std::int32_t test = test_ + direction;
    // Over a serie's end into the next (or previous) serie that has tests.
    while (serie >= 0 && serie <= last && (test < 0 || test >= testsIn(serie))) {
        serie += direction;
        if (serie < 0 || serie > last) return;  // the first or the last test: it stays
        // Enters the new serie at its near end. Going back from test 0 of serie 1 into a serie of
        // 5 tests gives test 4. An empty serie gives 0 forwards or -1 backwards, both out of
        // range, so the loop passes over it.
        test = direction > 0 ? 0 : testsIn(serie) - 1;
    }
    // The loop is skipped when serie_ was already out of range on entry, for instance after a
    // shorter session replaced this one.
    if (serie < 0 || serie > last) return;
    serie_ = serie;
    test_ = test;
    refresh();
}

void TraceWindow::refresh() {
    if (!view_) return;
    // Another file, or removed tests, may hold fewer: the window stays on a test there is.
    const engine::SessionStore& store = session_.store;
    // The inner clamp keeps the upper bound at 0 or more; std::clamp is undefined when its upper
    // bound is below its lower one.
    serie_ = std::clamp(serie_, 0, std::clamp(store.currentSerie.load(), 0, engine::kMaxSeries - 1));
    const std::int32_t tests = store.series[static_cast<std::size_t>(serie_)].testCount.load();
    // With no tests the upper bound is 0, not -1, so test_ becomes 0. With 3 tests left, a
    // position of 7 becomes 2.
    test_ = std::clamp(test_, 0, std::max(tests - 1, 0));
    view_->setFigure(report::MakeTraceFigure(store, session_.traces, serie_, test_, translation::WindowTranslator()));
}

// Needs an existing view; it is called only from the handlers of the view's own buttons.
results::TraceSpan TraceWindow::shownSpan() const {
    const report::TraceFigure& figure = view_->figure();
    return view_->plot()->showsWholeTest() ? results::WholeTest(figure) : results::AroundTheStimulus(figure);
}

void TraceWindow::printView() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(translation::Tr("Trace", "Zvarne trace"));
    QPrintDialog dialog(&printer, view_);
    if (!prompt_.runModal(dialog)) return;
    if (!PaintTracePage(printer, view_->figure(), shownSpan()))
        prompt_.message(translation::Tr("Trace", "The trace could not be printed.").toStdString());
}

void TraceWindow::exportViewPdf() {
    const report::TraceFigure& figure = view_->figure();
    control::FileDialogSpec spec;
    spec.filter = ZVARNE_TRANSLATE_NOOP("Messages", "PDF Files (*.pdf)");  // the prompt translates it
    spec.defaultExtension = "pdf";
    spec.initialFolder = paths_.dataFolder;
    // The name counts from 1 while the figure counts from 0: serie 0, test 4 ends in
    // "_serie1_test5_trace.pdf".
    spec.initialName = control::FileNameStem(session_.store.subject.name) + "_serie" +
                       std::to_string(figure.serie + 1) + "_test" + std::to_string(figure.test + 1) + "_trace.pdf";
    spec.confirmOverwrite = true;
    const auto path = prompt_.chooseSaveFile(spec);
    if (!path) return;
    const Status written =
        printing::WritePdfFile(*path, QString::fromStdString(figure.heading), QPageLayout::Landscape,
                               [&](QPdfWriter& writer) { return PaintTracePage(writer, figure, shownSpan()); });
    if (written.ok()) return;
    prompt_.message(FillIn(translation::Tr("Trace", "The trace could not be written to %1: %2").toStdString(),
                           {*path, written.error()}));
}

}  // namespace zvarne::app

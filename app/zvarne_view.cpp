#include "app/zvarne_view.h"

#include <QPainter>

#include "app/main_frame.h"
#include "app/zvarne_doc.h"
#include "control/command_ids.h"
#include "control/command_state.h"
#include "control/texts.h"
#include "control/zvarne_context.h"
#include "dialogs/input_dialog.h"
#include "dialogs/perform_dialog.h"
#include "results/header_box.h"
#include "results/live_display.h"
#include "results/zvarne_list.h"
#include "translation/translation.h"
#include "ui/dialog_prompt.h"

namespace zvarne::app {

using namespace control;

CZvarneView::CZvarneView(control::ZvarneContext& context, CMainFrame& frame, CZvarneDoc& document,
                         ui::DialogPrompt& prompt, Clock clock)
    : QWidget(&frame),
      context_(context),
      frame_(frame),
      prompt_(prompt),
      document_(document),
      list_(new results::ZvarneList(this)),
      files_(context.session, context.setup.protocol, context.paths, prompt),
      controller_(std::make_unique<control::SerieRunController>(context, *this, *this, prompt, std::move(clock))) {
    setObjectName(QStringLiteral("view"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    list_->setGeometry(0, 0, 0, 0);

    timer_.setInterval(control::SerieRunController::kTickMs);
    // The tick runs straight from the timer's event: posting it again would
    // wake the event loop twice per tick for nothing.
    connect(&timer_, &QTimer::timeout, this, [this] { frame_.executeCommand(IdDisplayTick); });
}

CZvarneView::~CZvarneView() = default;

void CZvarneView::ResetSerieBar() { frame_.ResetSerieBar(); }
void CZvarneView::DestroyDialogBar() { frame_.DestroyDialogBar(); }
void CZvarneView::ShowBarControl(int controlId, bool visible) { frame_.ShowBarControl(controlId, visible); }
void CZvarneView::EnterFullScreen() { frame_.EnterFullScreen(); }
void CZvarneView::LeaveFullScreen() { frame_.LeaveFullScreen(); }

bool CZvarneView::RunPerformDialog() {
    dialogs::CPerformDlg dialog(context_.session.store, context_.setup.protocol, context_.paths.moduleFolderNoSeparator,
                                prompt_, &frame_);
    return prompt_.runModal(dialog);
}

bool CZvarneView::RunInputDialog(std::string& assignmentText) {
    dialogs::CInputDlg dialog(assignmentText, &frame_);
    return prompt_.runModal(dialog);
}

void CZvarneView::ShowList(control::ListPlace place) {
    list_->showReport(controller_->report());
    switch (place) {
    case control::ListPlace::Unchanged: break;
    case control::ListPlace::Hidden: list_->setGeometry(0, 0, 0, 0); break;
    case control::ListPlace::UnderTheBox: list_->setGeometry(10, 70, 736, 330); break;
    case control::ListPlace::Report: list_->setGeometry(10, 80, 700, 400); break;
    }
    list_->update();
}

void CZvarneView::Repaint() { repaint(); }
void CZvarneView::DrawLive(int phase) {
    livePhase_ = phase;
    repaint();
}
void CZvarneView::StartTimer() { timer_.start(); }
void CZvarneView::StopTimer() { timer_.stop(); }
bool CZvarneView::OfferToSave() { return files_.offerToSave(); }

bool CZvarneView::RunOpen() {
    if (!files_.open()) return false;
    frame_.executeCommand(IdClearResultView);
    return true;
}

void CZvarneView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const engine::SessionStore& store = context_.session.store;
    const report::ReportModel& report = controller_->report();
    // The data file's name joins the title once the data file is known; without a session, the program's own.
    const QString title = store.headerValid ? translation::TrMarked("MainWindow", control::kDataFileTitle) +
                                                  QString::fromStdString(context_.session.dataFileTitle)
                                            : QString::fromLatin1(control::kDocumentTitle);
    if (title != document_.title()) {
        document_.setTitle(title);
        frame_.updateTitle();
    }
    if (store.headerValid) {
        results::DrawHeaderBox(
            painter, results::kScreenHeaderBox,
            report::MakeHeaderBoxTexts(store, report.displayMode(), false, translation::WindowTranslator()),
            fonts_.boxFont);
    }
    if (report.displayMode() == report::DisplayMode::Live) {
        const auto frame = results::CurrentLiveFrame(store, context_.trainer.serieStatus, livePhase_);
        results::DrawLiveDisplay(painter, rect(), frame, fonts_.liveFont);
    }
}

}  // namespace zvarne::app

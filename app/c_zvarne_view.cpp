#include "c_zvarne_view.h"

#include <QPainter>

#include "app/c_main_frame.h"
#include "app/zvarne_context.h"
#include "resources/command_ids.h"
#include "results/header_box.h"
#include "results/live_display.h"
#include "results/zvarne_list.h"
#include "setup/c_input_dlg.h"
#include "setup/c_perform_dlg.h"
#include "ui/prompt.h"

namespace zvarne::app {

using namespace resources;

CZvarneView::CZvarneView(ZvarneContext& context, CMainFrame& frame, ui::Prompt& prompt, Clock clock,
                         std::function<void(const QString&)> setDocumentTitle)
    : QWidget(&frame),
      context_(context),
      frame_(frame),
      prompt_(prompt),
      setDocumentTitle_(std::move(setDocumentTitle)),
      list_(new results::ZvarneList(context.store, this)),
      controller_(std::make_unique<SerieRunController>(context, *this, prompt, std::move(clock))),
      reports_(std::make_unique<ReportCommands>(frame, *list_, controller_->view(), context.store, prompt,
                                                [this] { Repaint(); })) {
    setObjectName(QStringLiteral("view"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    list_->setGeometry(0, 0, 0, 0);

    timer_.setInterval(SerieRunController::kTickMs);
    // Each timer event posts the display tick as a queued command.
    connect(&timer_, &QTimer::timeout, this, [this] {
        QMetaObject::invokeMethod(
            this, [this] { frame_.executeCommand(IdDisplayTick); }, Qt::QueuedConnection);
    });
    registerHandlers();
}

CZvarneView::~CZvarneView() = default;

void CZvarneView::registerHandlers() {
    SerieRunController& c = *controller_;
    frame_.setCommandHandler(IdPerformNewSerie, [&c] { c.OnPerformNewSerie(); });
    frame_.setCommandHandler(IdContinueSameSubject, [&c] { c.OnContinueSameSubject(); });
    frame_.setCommandHandler(IdContinueDifferentSubject, [&c] { c.OnContinueDifferentSubject(); });
    frame_.setCommandHandler(IdCheck, [&c] { c.OnCheck(); });
    frame_.setCommandHandler(IdStart, [&c] { c.OnStart(); });
    frame_.setCommandHandler(IdStartNextTest, [&c] { c.OnStart(); });
    frame_.setCommandHandler(IdStop, [&c] { c.OnStop(); });
    frame_.setCommandHandler(IdExit, [&c] { c.OnExit(); });
    frame_.setCommandHandler(IdDisplayTick, [&c] { c.DisplayTick(); });
    reports_->registerHandlers();
}

void CZvarneView::ResetSerieBar() { frame_.ResetSerieBar(); }
void CZvarneView::DestroyDialogBar() { frame_.DestroyDialogBar(); }
void CZvarneView::ShowBarControl(int controlId, bool visible) { frame_.ShowBarControl(controlId, visible); }
void CZvarneView::EnterFullScreen() { frame_.EnterFullScreen(); }
void CZvarneView::LeaveFullScreen() { frame_.LeaveFullScreen(); }

bool CZvarneView::RunPerformDialog() {
    setup::CPerformDlg dialog(context_.store, context_.protocol, context_.paths.moduleFolderNoSeparator, prompt_,
                              &frame_);
    return prompt_.runModal(dialog);
}

bool CZvarneView::RunInputDialog(std::string& assignmentText) {
    setup::CInputDlg dialog(assignmentText, &frame_);
    return prompt_.runModal(dialog);
}

void CZvarneView::ClearList(bool collapse) {
    list_->ClearList();
    if (collapse) list_->setGeometry(0, 0, 0, 0);
}

void CZvarneView::ShowResponseList(int serie) {
    list_->ClearList();
    if (serie >= 0) list_->FillResponseList(serie);
    list_->setGeometry(10, 70, 736, 330);
    list_->update();
}

void CZvarneView::Repaint() { repaint(); }
void CZvarneView::DrawLive(int) { repaint(); }
void CZvarneView::StartTimer() { timer_.start(); }
void CZvarneView::StopTimer() { timer_.stop(); }
void CZvarneView::RunSave() { frame_.executeCommand(IdFileSave); }
void CZvarneView::RunOpen() { frame_.executeCommand(IdFileOpen); }

void CZvarneView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const engine::SessionStore& store = context_.store;
    const ViewState& view = controller_->view();
    if (store.headerValid) {
        // The data file's name joins the title once the data file is known.
        const QString title = QStringLiteral("MoRVANeX File:");
        if (title != documentTitle_) {
            documentTitle_ = title;
            setDocumentTitle_(title);
        }
        results::DrawHeaderBox(painter, results::kScreenHeaderBox,
                               results::MakeHeaderBoxTexts(store, view.displayMode, false), fonts_.boxFont);
    }
    if (view.displayMode == results::DisplayMode::Live)
        results::DrawLiveDisplay(painter, rect(), results::CurrentLiveFrame(store, context_.serieStatus, view.lastPhase), fonts_.liveFont);
}

}  // namespace zvarne::app

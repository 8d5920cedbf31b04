#pragma once
// The main window's client area: the results list under the information box,
// or the live display while a serie runs. It gives the serie run controller
// and the report commands their window, dialogs and timer.

#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/report_commands.h"
#include "app/serie_run_controller.h"
#include "app/serie_shell.h"
#include "results/view_fonts.h"

namespace zvarne::results {
class ZvarneList;
}
namespace zvarne::ui {
class Prompt;
}

namespace zvarne::app {

class CMainFrame;
struct ZvarneContext;

class CZvarneView : public QWidget, public SerieShell {
    Q_OBJECT

public:
    using Clock = std::function<std::int64_t()>;
    // setDocumentTitle: how the paint step retitles the document.
    CZvarneView(ZvarneContext& context, CMainFrame& frame, ui::Prompt& prompt, Clock clock,
                std::function<void(const QString&)> setDocumentTitle);
    ~CZvarneView() override;

    [[nodiscard]] results::ZvarneList& list() { return *list_; }
    [[nodiscard]] SerieRunController& controller() { return *controller_; }

    // SerieShell
    void ResetSerieBar() override;
    void DestroyDialogBar() override;
    void ShowBarControl(int controlId, bool visible) override;
    void EnterFullScreen() override;
    void LeaveFullScreen() override;
    bool RunPerformDialog() override;
    bool RunInputDialog(std::string& assignmentText) override;
    void RunCheckDialog() override {}
    void ClearList(bool collapse) override;
    void ShowResponseList(int serie) override;
    void Repaint() override;
    void DrawLive(int phase) override;
    void StartTimer() override;
    void StopTimer() override;
    void RunSave() override;
    void RunOpen() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void registerHandlers();

    ZvarneContext& context_;
    CMainFrame& frame_;
    ui::Prompt& prompt_;
    std::function<void(const QString&)> setDocumentTitle_;
    results::ViewFonts fonts_;
    results::ZvarneList* list_;
    std::unique_ptr<SerieRunController> controller_;
    std::unique_ptr<ReportCommands> reports_;
    QTimer timer_;
    QString documentTitle_;
};

}  // namespace zvarne::app

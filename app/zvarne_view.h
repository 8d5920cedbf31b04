#pragma once
// The main window's client area: the results list under the information box,
// or the live display while a serie runs. It gives the serie run controller
// its dialogs (the choices) and its screen (the presentation), and the menus'
// commands the list, the session's files and the controller they act on.

#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

#include "control/session/session_files.h"
#include "control/trainer/serie_choices.h"
#include "control/trainer/serie_presentation.h"
#include "control/trainer/serie_run_controller.h"
#include "printing/view_fonts.h"

namespace zvarne::results {
class ZvarneList;
}
namespace zvarne::ui {
class DialogPrompt;
}

namespace zvarne::app {

class CMainFrame;
class CZvarneDoc;

class CZvarneView : public QWidget, public control::SerieChoices, public control::SeriePresentation {
    Q_OBJECT

public:
    using Clock = std::function<std::int64_t()>;
    // document: the paint step retitles it once a serie has started.
    CZvarneView(control::ZvarneContext& context, CMainFrame& frame, CZvarneDoc& document, ui::DialogPrompt& prompt,
                Clock clock);
    ~CZvarneView() override;

    [[nodiscard]] results::ZvarneList& list() { return *list_; }
    [[nodiscard]] control::SerieRunController& controller() { return *controller_; }
    [[nodiscard]] control::SessionFiles& sessionFiles() { return files_; }

    // SerieChoices
    bool RunPerformDialog() override;
    bool RunInputDialog(std::string& assignmentText) override;
    bool OfferToSave() override;
    bool RunOpen() override;

    // SeriePresentation
    void ResetSerieBar() override;
    void DestroyDialogBar() override;
    void ShowBarControl(int controlId, bool visible) override;
    void EnterFullScreen() override;
    void LeaveFullScreen() override;
    void ShowList(control::ListPlace place) override;
    void Repaint() override;
    void DrawLive(int phase) override;
    void StartTimer() override;
    void StopTimer() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    control::ZvarneContext& context_;
    CMainFrame& frame_;
    ui::DialogPrompt& prompt_;
    CZvarneDoc& document_;
    printing::ViewFonts fonts_;
    results::ZvarneList* list_;
    control::SessionFiles files_;
    std::unique_ptr<control::SerieRunController> controller_;
    QTimer timer_;
    int livePhase_ = -4;  // the phase DrawLive was last given
};

}  // namespace zvarne::app

#pragma once
// The main window: menu 128, toolbar 128, the status bar and at most one
// dialog bar (the serie buttons of template 142 or the results bar of 140).
// Every command has one QAction keyed by its id; handlers are registered by
// the parts that own them, and the enabled state of every command comes from
// IsCommandEnabled().

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QToolBar>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QShortcut;

namespace zvarne::control {
class Prompt;
struct ZvarneContext;
}  // namespace zvarne::control

namespace zvarne::app {

class CZvarneDoc;
class DialogBar;

class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int kInitialWidth = 800;
    static constexpr int kInitialHeight = 560;

    CMainFrame(control::ZvarneContext& context, control::Prompt& prompt, QWidget* parent = nullptr);

    // Builds menu, toolbar and status bar; false when any of them fails.
    [[nodiscard]] bool Create();

    [[nodiscard]] QAction* action(int commandId) const { return actions_.value(commandId); }
    [[nodiscard]] QToolBar* mainToolBar() const { return toolBar_; }
    [[nodiscard]] QLabel* messagePane() const { return messagePane_; }
    [[nodiscard]] QLabel* subjectPane() const { return subjectPane_; }
    [[nodiscard]] QLabel* clubPane() const { return clubPane_; }
    // The club link's state in the status bar; none: no club database, and no club ranking.
    void setClubStatus(const std::optional<QString>& status);
    // Names the session's subject in the status bar (after every command).
    void updateSubjectPane();
    // The status bar's message (see control::StatusMessage), after every
    // command with the command states it explains. While Save waits for the
    // session to end, Ctrl+S says so instead of doing nothing.
    void updateStatusMessage();
    // The File menu's recently used files, newest first, above Exit; `open` opens one.
    void setRecentFiles(const QStringList& files, std::function<void(const QString&)> open);
    [[nodiscard]] const QList<QAction*>& recentFileActions() const { return recentFileActions_; }

    // The caption: the document's title and the application's, and a plain
    // warning while the simulated trainer stands in for the real one. Shown
    // again whenever the document's title changes.
    void setDocument(const CZvarneDoc& document);
    void updateTitle();
    void setSimulatedTrainer(bool simulated);

    void setCommandHandler(int commandId, std::function<void()> handler);
    [[nodiscard]] bool hasCommandHandler(int commandId) const { return handlers_.contains(commandId); }
    // "Data not saved. Save?" before the window closes; true when it may close.
    void setOfferToSave(std::function<bool()> offer) { offerToSave_ = std::move(offer); }
    // "Data not saved. Save?" while results are unsaved; true when the caller may go on.
    [[nodiscard]] bool offerToSave() { return !offerToSave_ || offerToSave_(); }
    // Runs the command's handler, if it has one, then refreshes command states.
    void executeCommand(int commandId);
    // Enabled: it has a handler, and the session state allows it.
    [[nodiscard]] bool isCommandAvailable(int commandId) const;
    void updateCommandStates();

    // Dialog bar operations.
    void CreateDialogBar(int templateId);
    void DestroyDialogBar();
    void ResetSerieBar();
    void ShowBarControl(int controlId, bool visible);
    void ShowDialogBar(bool visible);
    [[nodiscard]] int GetBarComboSelection(int controlId) const;
    void FillBarCombo(int controlId, const QStringList& texts, int selection);
    [[nodiscard]] QToolBar* dialogBar() const;
    // The control of the current dialog bar with this id, or nullptr.
    [[nodiscard]] QWidget* barControl(int controlId) const;

    void EnterFullScreen();
    void LeaveFullScreen();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool createMenu();
    bool createToolBar();
    bool createStatusBar();
    QAction* createAction(int commandId);

    control::ZvarneContext& context_;
    control::Prompt& prompt_;
    QHash<int, QAction*> actions_;
    QHash<int, std::function<void()>> handlers_;
    std::function<bool()> offerToSave_;
    QList<QAction*> recentFileActions_;  // and the separator after them, last
    QToolBar* toolBar_ = nullptr;
    QLabel* messagePane_ = nullptr;
    QShortcut* saveWaits_ = nullptr;
    QLabel* simulatedPane_ = nullptr;
    QLabel* subjectPane_ = nullptr;
    QLabel* clubPane_ = nullptr;
    bool clubConfigured_ = false;
    const CZvarneDoc* document_ = nullptr;
    bool simulated_ = false;
    QPointer<DialogBar> dialogBar_;
    // What updateCommandStates last applied; stale once handlers, bars or the recent files change.
    std::vector<bool> appliedCommandStates_;
    bool commandStatesStale_ = true;
    QRect rememberedPlacement_;
};

}  // namespace zvarne::app

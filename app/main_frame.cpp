#include "app/main_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

#include "app/dialog_bar.h"
#include "app/zvarne_doc.h"
#include "control/command_ids.h"
#include "control/command_state.h"
#include "control/prompt.h"
#include "control/session/close_logic.h"
#include "control/texts.h"
#include "control/zvarne_context.h"
#include "resources/command_icons.h"
#include "resources/command_table.h"
#include "resources/dialog_templates.h"
#include "translation/translation.h"

namespace zvarne::app {

using namespace control;
using translation::TrMarked;
namespace {

QString idName(int id) { return QString::number(id); }

}  // namespace

CMainFrame::CMainFrame(control::ZvarneContext& context, control::Prompt& prompt, QWidget* parent)
    : QMainWindow(parent), context_(context), prompt_(prompt) {
    resize(kInitialWidth, kInitialHeight);
    setWindowIcon(resources::ApplicationIcon());
}

bool CMainFrame::Create() {
    for (const resources::CommandText& command : resources::AllCommandTexts()) createAction(command.id);
    if (!createMenu() || !createToolBar() || !createStatusBar()) return false;
    updateCommandStates();
    return true;
}

QAction* CMainFrame::createAction(int commandId) {
    const resources::CommandText* text = resources::FindCommandText(commandId);
    auto* action = new QAction(TrMarked("Menu", text->menuText), this);
    action->setObjectName(idName(commandId));
    action->setData(commandId);
    action->setStatusTip(TrMarked("Menu", text->statusPrompt));
    action->setToolTip(TrMarked("Menu", text->tooltip));
    action->setIcon(resources::CommandIcon(commandId));
    action->setIconVisibleInMenu(false);
    if (commandId == control::IdSimulatedTrainer) action->setCheckable(true);
    if (commandId == control::IdFileOpen) action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    if (commandId == control::IdFileSave) action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    if (commandId == control::IdFilePrint) action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // The key written after the tab as the desktop names it in the window's language ("Strg+O" in German),
    // as Qt names the keys of the items that do not write theirs.
    if (const qsizetype tab = action->text().indexOf(QLatin1Char('\t')); tab >= 0 && !action->shortcut().isEmpty())
        action->setText(action->text().left(tab + 1) + action->shortcut().toString(QKeySequence::NativeText));
    connect(action, &QAction::triggered, this, [this, commandId] { executeCommand(commandId); });
    actions_.insert(commandId, action);
    return action;
}

bool CMainFrame::createMenu() {
    QMenuBar* bar = menuBar();
    if (bar == nullptr) return false;
    bar->setObjectName(idName(control::kMainMenuId));
    for (const resources::MenuDefinition& definition : resources::MainMenu()) {
        QMenu* menu = bar->addMenu(TrMarked("Menu", definition.title));
        for (const resources::MenuEntry& entry : definition.entries) {
            if (entry.id == resources::kSeparator) {
                menu->addSeparator();
            } else {
                menu->addAction(actions_.value(entry.id));
            }
        }
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::updateCommandStates);
    }
    return true;
}

bool CMainFrame::createToolBar() {
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(idName(control::kMainToolbarId));
    toolBar_->setWindowTitle(translation::Tr("MainWindow", "Toolbar"));
    toolBar_->setIconSize(QSize(24, 24));
    for (int id : resources::MainToolbar()) {
        if (id == resources::kSeparator) {
            toolBar_->addSeparator();
        } else {
            toolBar_->addAction(actions_.value(id));
        }
    }
    addToolBar(Qt::TopToolBarArea, toolBar_);
    return true;
}

bool CMainFrame::createStatusBar() {
    QStatusBar* bar = statusBar();
    if (bar == nullptr) return false;
    messagePane_ = new QLabel(TrMarked("MainWindow", control::kIdleStatusText), bar);
    messagePane_->setObjectName(QStringLiteral("messagePane"));
    bar->addWidget(messagePane_, 1);
    subjectPane_ = new QLabel(bar);
    subjectPane_->setObjectName(QStringLiteral("subjectPane"));
    subjectPane_->setVisible(false);
    bar->addPermanentWidget(subjectPane_);
    clubPane_ = new QLabel(bar);
    clubPane_->setObjectName(QStringLiteral("clubPane"));
    clubPane_->setVisible(false);
    bar->addPermanentWidget(clubPane_);
    simulatedPane_ = new QLabel(TrMarked("MainWindow", control::kSimulatedTrainer), bar);
    simulatedPane_->setObjectName(QStringLiteral("simulatedPane"));
    simulatedPane_->setStyleSheet(
        QStringLiteral("QLabel { color: white; background: #b00000; padding: 0 6px; font-weight: bold; }"));
    simulatedPane_->setVisible(simulated_);
    bar->addPermanentWidget(simulatedPane_);
    // The keyboard's lock states cannot be read portably here; the panes keep their place.
    for (const char* indicator : {"CAP", "NUM", "SCRL"}) {
        auto* pane = new QLabel(QString::fromLatin1(indicator), bar);
        pane->setObjectName(QString::fromLatin1(indicator));
        pane->setEnabled(false);
        bar->addPermanentWidget(pane);
    }
    return true;
}

void CMainFrame::setDocument(const CZvarneDoc& document) {
    document_ = &document;
    updateTitle();
}

void CMainFrame::updateTitle() {
    QString title =
        (document_ ? document_->title() : QString()) + QStringLiteral(" - ") + QString::fromLatin1(control::kAppTitle);
    if (simulated_) title += QStringLiteral(" - ") + TrMarked("MainWindow", control::kSimulatedTrainer);
    setWindowTitle(title);
}

void CMainFrame::setSimulatedTrainer(bool simulated) {
    simulated_ = simulated;
    if (QAction* toggle = action(control::IdSimulatedTrainer)) toggle->setChecked(simulated);
    if (simulatedPane_) simulatedPane_->setVisible(simulated);
    updateTitle();
}

void CMainFrame::setCommandHandler(int commandId, std::function<void()> handler) {
    handlers_.insert(commandId, std::move(handler));
    commandStatesStale_ = true;
}

void CMainFrame::executeCommand(int commandId) {
    const auto handler = handlers_.value(commandId);
    if (handler) handler();
    updateCommandStates();
    // The display tick (every 50 ms during a serie) changes no subject: the database is not asked then.
    if (commandId != control::IdDisplayTick) updateSubjectPane();
    updateStatusMessage();
}

void CMainFrame::updateSubjectPane() {
    if (subjectPane_ == nullptr) return;
    const QString name = QString::fromStdString(context_.session.subjects->currentSubjectName());
    subjectPane_->setText(translation::Tr("MainWindow", "Subject: ") + name);
    subjectPane_->setVisible(!name.isEmpty());
}

void CMainFrame::updateStatusMessage() {
    // The serie run controller arms the serie's run status exactly while its serie runs.
    const bool runs = context_.trainer.serieStatus.isArmed();
    const TextTranslator inLanguage = translation::WindowTranslator();
    const std::string message =
        control::StatusMessage(context_.session.store, context_.trainer.serieStatus, runs, inLanguage);
    const bool saveWaitsForExit = !runs && message == inLanguage("MainWindow", control::kSessionEndsWithExit);
    const QString text = QString::fromStdString(message);
    if (messagePane_ != nullptr && messagePane_->text() != text) messagePane_->setText(text);
    if (saveWaits_ == nullptr) {
        saveWaits_ = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
        // Marked among the status bar's texts, not the messages': said here in the reader's language.
        connect(saveWaits_, &QShortcut::activated, this,
                [this] { prompt_.inform(TrMarked("MainWindow", control::kSessionEndsWithExit).toStdString()); });
    }
    // Only while File › Save is grey, so the two never compete for the key.
    saveWaits_->setEnabled(saveWaitsForExit && !isCommandAvailable(control::IdFileSave));
}

void CMainFrame::setClubStatus(const std::optional<QString>& status) {
    clubConfigured_ = status.has_value();
    if (clubPane_ != nullptr) {
        clubPane_->setText(status.value_or(QString()));
        clubPane_->setVisible(clubConfigured_);
    }
    updateCommandStates();
}

bool CMainFrame::isCommandAvailable(int commandId) const {
    return IsCommandAvailable(
        commandId, context_.session.store,
        {hasCommandHandler(commandId), clubConfigured_, context_.setup.protocol.header.stepCount});
}

void CMainFrame::setRecentFiles(const QStringList& files, std::function<void(const QString&)> open) {
    QAction* exit = actions_.value(control::IdAppExit);
    QMenu* fileMenu = nullptr;
    for (QObject* owner : exit->associatedObjects()) {
        if ((fileMenu = qobject_cast<QMenu*>(owner)) != nullptr) break;
    }
    if (fileMenu == nullptr) return;
    for (QAction* old : recentFileActions_) {
        fileMenu->removeAction(old);
        old->deleteLater();
    }
    recentFileActions_.clear();
    if (files.isEmpty()) return;
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files.at(i);
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()), this);
        action->setObjectName(QStringLiteral("recentFile%1").arg(i + 1));
        action->setStatusTip(path);
        action->setToolTip(path);
        connect(action, &QAction::triggered, this, [open, path] { open(path); });
        fileMenu->insertAction(exit, action);
        recentFileActions_.append(action);
    }
    recentFileActions_.append(fileMenu->insertSeparator(exit));
    commandStatesStale_ = true;
    updateCommandStates();
}

void CMainFrame::updateCommandStates() {
    // Asked after every command, the display tick's 20 a second included:
    // the widgets are touched only when a state changed.
    std::vector<bool> states;
    states.reserve(static_cast<std::size_t>(actions_.size()));
    for (auto it = actions_.cbegin(); it != actions_.cend(); ++it) states.push_back(isCommandAvailable(it.key()));
    if (!commandStatesStale_ && states == appliedCommandStates_) return;

    auto state = states.cbegin();
    for (auto it = actions_.cbegin(); it != actions_.cend(); ++it) it.value()->setEnabled(*state++);
    // A recent file opens as Open would: only while Open is offered.
    const bool canOpen = isCommandAvailable(control::IdFileOpen);
    for (QAction* recent : recentFileActions_) recent->setEnabled(canOpen || recent->isSeparator());
    appliedCommandStates_ = std::move(states);
    commandStatesStale_ = false;
    if (dialogBar_) dialogBar_->enableControls([this](int id) { return hasCommandHandler(id); });
}

void CMainFrame::CreateDialogBar(int templateId) {
    const resources::DialogTemplate* dialog = resources::FindDialogTemplate(templateId);
    if (dialog == nullptr || dialogBar_) return;
    auto* bar = new DialogBar(
        *dialog, templateId, [this](int id) { executeCommand(id); }, this);
    bar->enableControls([this](int id) { return hasCommandHandler(id); });
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, bar);
    bar->show();
    dialogBar_ = bar;
    commandStatesStale_ = true;
}

void CMainFrame::DestroyDialogBar() {
    if (!dialogBar_) return;
    QToolBar* bar = dialogBar_;
    dialogBar_ = nullptr;
    commandStatesStale_ = true;
    bar->hide();
    removeToolBarBreak(bar);
    removeToolBar(bar);
    // The bar may be destroyed from one of its own buttons' handlers.
    bar->deleteLater();
}

void CMainFrame::ResetSerieBar() {
    DestroyDialogBar();
    CreateDialogBar(control::IdSerieBar);
}

QToolBar* CMainFrame::dialogBar() const { return dialogBar_.data(); }

QWidget* CMainFrame::barControl(int controlId) const { return dialogBar_ ? dialogBar_->control(controlId) : nullptr; }

void CMainFrame::ShowBarControl(int controlId, bool visible) {
    if (dialogBar_) dialogBar_->showControl(controlId, visible);
}

void CMainFrame::ShowDialogBar(bool visible) {
    if (dialogBar_) dialogBar_->setVisible(visible);
}

int CMainFrame::GetBarComboSelection(int controlId) const {
    return dialogBar_ ? dialogBar_->comboSelection(controlId) : -1;
}

void CMainFrame::FillBarCombo(int controlId, const QStringList& texts, int selection) {
    if (dialogBar_) dialogBar_->fillCombo(controlId, texts, selection);
}

void CMainFrame::EnterFullScreen() {
    rememberedPlacement_ = geometry();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : size();
    // The frame's border lies just outside the screen.
    setGeometry(QRect(QPoint(-4, -4), screenSize + QSize(8, 8)));
}

void CMainFrame::LeaveFullScreen() {
    if (rememberedPlacement_.isValid()) setGeometry(rememberedPlacement_);
    update();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    const bool accept = ConfirmMainWindowClose(context_.session.store, prompt_, offerToSave_);
    if (accept) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace zvarne::app

#include "app/main_frame.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/zvarne_app.h"
#include "control/command_ids.h"
#include "control/zvarne_context.h"
#include "files/protocol_file.h"
#include "resources/command_table.h"
#include "subject_library/in_memory_subject_library.h"
#include "subjects/subject_database.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scripted_dialog_prompt.h"

namespace zvarne::app {
namespace {

using namespace control;

using MainWindow = testing::AppFixture;

struct Entry {
    int id;  // 0 for a separator
    const char* text;
};

TEST_F(MainWindow, TitleSizeAndStatusBar) {
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("MoRVANeX - ZeLMO_Varne - zvarne"));
    EXPECT_EQ(application.document().title(), QStringLiteral("MoRVANeX - ZeLMO_Varne"));
    EXPECT_EQ(frame->size(), QSize(800, 560));
    EXPECT_EQ(frame->messagePane()->text(), QStringLiteral("Ready"));
    for (const char* pane : {"CAP", "NUM", "SCRL"})
        EXPECT_NE(frame->findChild<QLabel*>(QString::fromLatin1(pane)), nullptr) << pane;
    EXPECT_EQ(frame->dialogBar(), nullptr);
}

TEST_F(MainWindow, MenuHoldsEveryItemInOrder) {
    constexpr int kSubmenu = -1;  // Setup › Language holds the languages, not a command
    const std::vector<std::pair<const char*, std::vector<Entry>>> expected = {
        {"&File",
         {{IdFileOpen, "&Open...\tCtrl+O"},
          {IdFileSave, "Save"},
          {0, nullptr},
          {IdFilePrint, "&Print...\tCtrl+P"},
          {IdFilePrintPreview, "Print Pre&view"},
          {IdFilePrintSetup, "P&rint Setup..."},
          {IdFileExportPdf, "Export &PDF..."},
          {IdFileExportCsv, "Export &CSV..."},
          {0, nullptr},
          {IdAppExit, "E&xit"}}},
        {"Subject", {{IdSubjectInfo, "Subject Info"}}},
        {"Exercise",
         {{IdPerformNewSerie, "Perform new serie"},
          {IdContinueSameSubject, "Continue with same subject"},
          {IdContinueDifferentSubject, "Continue with different subject"},
          {IdCheck, "Check"}}},
        {"View",
         {{IdResponseByResponse, "Response by Response"},
          {IdSerieReport, "Serie Report"},
          {IdStatistics, "Statistics"},
          {IdTrace, "Trace"},
          {IdClubRanking, "Club ranking"}}},
        {"Setup",
         {{IdCustomConfiguration, "Custom Configuration"},
          {IdCreateNewProtocol, "Create new protocol"},
          {IdEditProtocol, "Edit Protocol"},
          {0, nullptr},
          {IdOpenProtocol, "Open Protocol"},
          {IdSaveProtocol, "Save Protocol"},
          {0, nullptr},
          {IdSimulatedTrainer, "Simulated trainer"},
          {IdClubDatabase, "Club database..."},
          {0, nullptr},
          {kSubmenu, "&Language"}}},
        {"About", {{IdAppAbout, "&About ZelmoVarne"}}},
    };
    const QList<QAction*> menus = frame->menuBar()->actions();
    ASSERT_EQ(menus.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t m = 0; m < expected.size(); ++m) {
        const QMenu* menu = menus[static_cast<qsizetype>(m)]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title(), QString::fromLatin1(expected[m].first));
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(expected[m].second.size())) << expected[m].first;
        for (std::size_t i = 0; i < expected[m].second.size(); ++i) {
            const Entry& want = expected[m].second[i];
            const QAction* item = items[static_cast<qsizetype>(i)];
            if (want.id == 0) {
                EXPECT_TRUE(item->isSeparator()) << expected[m].first << " entry " << i;
                continue;
            }
            if (want.id == kSubmenu) {
                EXPECT_NE(item->menu(), nullptr) << want.text;
                EXPECT_EQ(item->text(), QString::fromLatin1(want.text));
                continue;
            }
            EXPECT_EQ(item->data().toInt(), want.id);
            EXPECT_EQ(item->text(), QString::fromLatin1(want.text));
        }
    }
}

TEST_F(MainWindow, ToolbarHoldsTheButtonsInOrderWithIconsAndTooltips) {
    const std::vector<int> expected = {IdFileOpen,
                                       IdFileSave,
                                       0,
                                       IdFilePrint,
                                       0,
                                       IdSubjectInfo,
                                       0,
                                       IdPerformNewSerie,
                                       IdContinueSameSubject,
                                       IdContinueDifferentSubject,
                                       IdCheck,
                                       0,
                                       IdResponseByResponse,
                                       IdSerieReport,
                                       0,
                                       IdCustomConfiguration,
                                       IdCreateNewProtocol,
                                       IdEditProtocol,
                                       0,
                                       IdOpenProtocol,
                                       IdSaveProtocol,
                                       0,
                                       IdAppAbout};
    const QList<QAction*> actions = frame->mainToolBar()->actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QAction* a = actions[static_cast<qsizetype>(i)];
        if (expected[i] == 0) {
            EXPECT_TRUE(a->isSeparator()) << "entry " << i;
            continue;
        }
        EXPECT_EQ(a->data().toInt(), expected[i]) << "entry " << i;
        EXPECT_FALSE(a->icon().isNull()) << expected[i];
        EXPECT_FALSE(a->toolTip().isEmpty()) << expected[i];
    }
    EXPECT_EQ(frame->action(IdCustomConfiguration)->toolTip(), QStringLiteral("Create"));
    EXPECT_EQ(frame->action(IdCustomConfiguration)->statusTip(), QStringLiteral("Create protocol"));
    EXPECT_EQ(frame->action(IdSerieReport)->statusTip(), QStringLiteral("Digital serie "));
    EXPECT_EQ(frame->action(IdOpenProtocol)->toolTip(), QStringLiteral("Open protocol file"));
}

TEST_F(MainWindow, AcceleratorsOpenAndPrint) {
    EXPECT_EQ(frame->action(IdFileOpen)->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(frame->action(IdFilePrint)->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_EQ(frame->action(IdFileSave)->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
}

TEST_F(MainWindow, CommandsFollowTheSessionState) {
    EXPECT_TRUE(frame->action(IdPerformNewSerie)->isEnabled());
    EXPECT_FALSE(frame->action(IdResponseByResponse)->isEnabled()) << "no serie yet";
    context->session.store.sessionActive = true;
    frame->updateCommandStates();
    EXPECT_FALSE(frame->action(IdPerformNewSerie)->isEnabled());
    EXPECT_FALSE(frame->action(IdOpenProtocol)->isEnabled());
    EXPECT_TRUE(frame->action(IdAppAbout)->isEnabled());
    context->session.store.sessionActive = false;
}

// No menu item, toolbar button, accelerator or bar button offers a command
// that would do nothing: every enabled one has its handler, in every state.
// The status bar's subject is read when a command may have changed it, not on every display tick of a serie.
TEST_F(MainWindow, TheDisplayTickLeavesTheSubjectDatabaseAlone) {
    class CountingLibrary final : public subject_library::InMemorySubjectLibrary {
    public:
        std::string currentSubjectName() override {
            ++asked;
            return InMemorySubjectLibrary::currentSubjectName();
        }
        int asked = 0;
    };
    auto library = std::make_unique<CountingLibrary>();
    CountingLibrary& counting = *library;
    context->session.subjects = std::move(library);
    for (int tick = 0; tick < 100; ++tick) frame->executeCommand(IdDisplayTick);
    EXPECT_EQ(counting.asked, 0);
    frame->executeCommand(IdClearResultView);
    EXPECT_EQ(counting.asked, 1) << "after any other command";
}

// "No" to saving, then no file chosen: nothing replaced the results, so they stay unsaved and journaled.
TEST_F(MainWindow, ContinueWithADifferentSubjectKeepsTheResultsUntilAFileReplacesThem) {
    engine::SessionStore& store = context->session.store;
    store.currentSerie = 0;
    store.series[0].testCount = 1;
    store.saved = false;
    context->session.journal.sessionChanged(store);
    ASSERT_TRUE(QFile::exists(QString::fromStdString(context->session.journal.path())));
    prompt.yesNoAnswers = {false};
    prompt.onModal = [](QDialog&) { return false; };  // the open is cancelled
    frame->executeCommand(IdContinueDifferentSubject);
    EXPECT_EQ(prompt.questions.size(), 1u);
    EXPECT_FALSE(store.saved) << "a later close still asks";
    EXPECT_TRUE(QFile::exists(QString::fromStdString(context->session.journal.path())));
}

TEST_F(MainWindow, NoCommandIsOfferedWithoutAHandler) {
    const auto checkEveryCommand = [&](const char* state) {
        frame->updateCommandStates();
        for (const resources::CommandText& command : resources::AllCommandTexts()) {
            const QAction* item = frame->action(command.id);
            ASSERT_NE(item, nullptr) << command.id;
            if (item->isEnabled()) {
                EXPECT_TRUE(frame->hasCommandHandler(command.id)) << state << ": " << command.menuText;
            }
        }
        if (frame->dialogBar() == nullptr) return;
        for (const QWidget* control : frame->dialogBar()->findChildren<QWidget*>()) {
            bool isId = false;
            const int id = control->objectName().toInt(&isId);
            if (isId && control->isEnabled()) {
                EXPECT_TRUE(frame->hasCommandHandler(id)) << state << ": control " << id;
            }
        }
    };
    checkEveryCommand("idle");
    context->session.store.currentSerie = 0;
    checkEveryCommand("idle with a serie");
    frame->executeCommand(IdResponseByResponse);
    ASSERT_NE(frame->dialogBar(), nullptr);
    checkEveryCommand("results bar");
    frame->DestroyDialogBar();
    context->session.store.sessionActive = true;
    frame->ResetSerieBar();
    checkEveryCommand("session open");
    frame->DestroyDialogBar();
    context->session.store.sessionActive = false;
}

TEST_F(MainWindow, SerieBarControlsAndOperations) {
    frame->ResetSerieBar();
    ASSERT_NE(frame->dialogBar(), nullptr);
    EXPECT_EQ(frame->dialogBar()->objectName(), QStringLiteral("142"));
    struct Control {
        int id;
        const char* text;
        bool visible;
    };
    for (const Control& c : {Control{IdStartNextTest, "Start next test", false}, Control{IdStop, "Stop", true},
                             Control{IdStart, "Start", true}, Control{IdExit, "EXIT ", true}}) {
        auto* button = qobject_cast<QPushButton*>(frame->barControl(c.id));
        ASSERT_NE(button, nullptr) << c.id;
        EXPECT_EQ(button->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(!button->isHidden(), c.visible) << c.id;
    }

    frame->ShowBarControl(IdStop, false);
    frame->ShowBarControl(IdStartNextTest, true);
    EXPECT_TRUE(frame->barControl(IdStop)->isHidden());
    EXPECT_FALSE(frame->barControl(IdStartNextTest)->isHidden());

    int started = 0;
    frame->setCommandHandler(IdStart, [&] { ++started; });
    qobject_cast<QPushButton*>(frame->barControl(IdStart))->click();
    EXPECT_EQ(started, 1) << "a bar button runs its command";

    frame->ResetSerieBar();  // a fresh bar in its initial state
    EXPECT_FALSE(frame->barControl(IdStop)->isHidden());
    EXPECT_TRUE(frame->barControl(IdStartNextTest)->isHidden());

    frame->DestroyDialogBar();
    EXPECT_EQ(frame->dialogBar(), nullptr);
    EXPECT_EQ(frame->barControl(IdStart), nullptr);
    frame->DestroyDialogBar();  // nothing to destroy: no effect
}

TEST_F(MainWindow, ResultsBarComboAndHiddenSortButtons) {
    frame->CreateDialogBar(IdResultsBar);
    ASSERT_NE(frame->dialogBar(), nullptr);
    EXPECT_EQ(frame->dialogBar()->objectName(), QStringLiteral("140"));
    EXPECT_TRUE(frame->barControl(IdSortReactionTime)->isHidden());
    EXPECT_TRUE(frame->barControl(IdSortTotalTime)->isHidden());
    EXPECT_FALSE(frame->barControl(IdDelete)->isHidden());
    EXPECT_EQ(qobject_cast<QPushButton*>(frame->barControl(IdExportXml))->text(), QStringLiteral("Export xml"));

    frame->FillBarCombo(IdSerieCombo, {QStringLiteral("Test No. 1"), QStringLiteral("Test No. 2")}, 1);
    auto* combo = qobject_cast<QComboBox*>(frame->barControl(IdSerieCombo));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(frame->GetBarComboSelection(IdSerieCombo), 1);
    frame->FillBarCombo(IdSerieCombo, {QStringLiteral("Test No. 1")}, 0);
    EXPECT_EQ(combo->count(), 1) << "the combo is emptied before it is filled";

    frame->ShowDialogBar(false);
    EXPECT_TRUE(frame->dialogBar()->isHidden());
    frame->ShowDialogBar(true);
    EXPECT_FALSE(frame->dialogBar()->isHidden());

    frame->CreateDialogBar(IdSerieBar);  // at most one bar: a second is not built
    EXPECT_EQ(frame->dialogBar()->objectName(), QStringLiteral("140"));
}

TEST_F(MainWindow, FullScreenAndBack) {
    const QRect before = frame->geometry();
    frame->EnterFullScreen();
    EXPECT_EQ(frame->geometry().topLeft(), QPoint(-4, -4));
    frame->LeaveFullScreen();
    EXPECT_EQ(frame->geometry(), before);
}

TEST_F(MainWindow, CloseIsRefusedWhileASessionIsOpen) {
    context->session.store.sessionActive = true;
    EXPECT_FALSE(frame->close());
    EXPECT_EQ(prompt.messages, std::vector<std::string>{"Test in progress."});
    context->session.store.sessionActive = false;
}

TEST_F(MainWindow, CloseWithUnsavedResultsWaitsUntilTheyAreSavedOrLetGo) {
    context->session.store.saved = false;
    prompt.yesNoAnswers = {true, false};  // Yes, and the subject dialog is cancelled; then No
    EXPECT_FALSE(frame->close()) << "Yes without a save keeps the window and the results";
    EXPECT_FALSE(context->session.store.saved);
    EXPECT_TRUE(frame->close());
    EXPECT_EQ(prompt.questions, (std::vector<std::string>{"Data not saved. Save?", "Data not saved. Save?"}));
}

// Esc or the close button at "Data not saved. Save?" answers nothing: every
// command that would let the results go stops, and they stay with their journal.
TEST_F(MainWindow, ClosingTheSaveQuestionKeepsTheResultsAndTheirJournal) {
    engine::SessionStore& store = context->session.store;
    const struct {
        const char* name;
        std::function<void()> command;
    } commands[] = {
        {"closing the window", [&] { EXPECT_FALSE(frame->close()); }},
        {"Perform new serie", [&] { frame->executeCommand(IdPerformNewSerie); }},
        {"Continue with different subject", [&] { frame->executeCommand(IdContinueDifferentSubject); }},
        {"Create new protocol", [&] { frame->executeCommand(IdCreateNewProtocol); }},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        store.sessionActive = false;
        store.currentSerie = 0;
        store.series[0].testCount = 1;
        store.series[0].tests[0] = {250, 410, 7, 1, 0};
        store.saved = false;
        context->session.journal.sessionChanged(store);
        prompt.questions.clear();
        prompt.replies = {control::Prompt::Reply::Closed};
        prompt.onModal = [](QDialog&) { return true; };  // a setup dialog is confirmed as it stands

        c.command();
        EXPECT_EQ(prompt.questions, std::vector<std::string>{"Data not saved. Save?"});
        EXPECT_FALSE(store.saved);
        EXPECT_EQ(store.currentSerie.load(), 0);
        EXPECT_EQ(store.series[0].testCount.load(), 1);
        EXPECT_TRUE(QFile::exists(QString::fromStdString(context->session.journal.path())));
    }
    store.saved = true;  // the fixture's window may close
}

// Save waits for EXIT after a serie; the status bar says so, and so does Ctrl+S instead of nothing.
TEST_F(MainWindow, WhileSaveWaitsForExitTheStatusBarAndCtrlSSaySo) {
    engine::SessionStore& store = context->session.store;
    store.sessionActive = true;
    store.currentSerie = 0;
    store.series[0].testCount = 1;
    store.saved = false;
    frame->executeCommand(IdDisplayTick);  // any command: the frame follows after each
    EXPECT_FALSE(frame->action(IdFileSave)->isEnabled());
    EXPECT_EQ(frame->messagePane()->text(), QStringLiteral("EXIT ends the session; then Save"));
    auto* ctrlS = frame->findChild<QShortcut*>();
    ASSERT_NE(ctrlS, nullptr);
    ASSERT_TRUE(ctrlS->isEnabled());
    emit ctrlS->activated();
    EXPECT_EQ(prompt.news, std::vector<std::string>{"EXIT ends the session; then Save"});

    store.sessionActive = false;           // EXIT
    frame->executeCommand(IdDisplayTick);  // any command: the frame follows after each
    EXPECT_TRUE(frame->action(IdFileSave)->isEnabled());
    EXPECT_FALSE(ctrlS->isEnabled()) << "Ctrl+S is Save's again";
    EXPECT_EQ(frame->messagePane()->text(), QStringLiteral("Ready"));
    store.saved = true;
}

TEST_F(MainWindow, AboutBoxShowsTheFoldersAndTheTrainersLatencyTimer) {
    frame->action(IdSimulatedTrainer)->trigger();
    QString title, folders, trainer;
    prompt.onModal = [&](QDialog& dialog) {
        title = dialog.windowTitle();
        folders = dialog.findChild<QLabel*>(QStringLiteral("foldersText"))->text();
        trainer = dialog.findChild<QLabel*>(QStringLiteral("trainerText"))->text();
        return true;
    };
    frame->action(IdAppAbout)->trigger();
    EXPECT_EQ(title, QStringLiteral("About ZelmoVarne"));
    EXPECT_TRUE(folders.contains(QString::fromStdString(context->paths.dataFolder))) << folders.toStdString();
    EXPECT_TRUE(folders.contains(QString::fromStdString(context->paths.configPath))) << folders.toStdString();
    EXPECT_TRUE(trainer.startsWith(QStringLiteral("Trainer: simulated, latency timer 16 ms. At 16 ms")))
        << "no link has asked for low latency yet: " << trainer.toStdString();

    ASSERT_TRUE(context->trainer.link->startLink(context->trainer.checkStatus));
    context->trainer.link->stopLink();
    frame->action(IdAppAbout)->trigger();
    EXPECT_EQ(trainer, QStringLiteral("Trainer: simulated, latency timer 1 ms."));
}

TEST_F(MainWindow, RealTrainerByDefault) {
    EXPECT_FALSE(context->trainer.choice.simulated);
    EXPECT_FALSE(frame->action(IdSimulatedTrainer)->isChecked());
    EXPECT_TRUE(frame->findChild<QLabel*>(QStringLiteral("simulatedPane"))->isHidden());
}

TEST_F(MainWindow, SimulatedTrainerIsSaidPlainlyAndRemembered) {
    frame->action(IdSimulatedTrainer)->trigger();
    EXPECT_TRUE(context->trainer.choice.simulated);
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("MoRVANeX - ZeLMO_Varne - zvarne - Simulated trainer"));
    const auto* pane = frame->findChild<QLabel*>(QStringLiteral("simulatedPane"));
    EXPECT_FALSE(pane->isHidden());
    EXPECT_EQ(pane->text(), QStringLiteral("Simulated trainer"));
    EXPECT_TRUE(frame->action(IdSimulatedTrainer)->isChecked());
    EXPECT_TRUE(QSettings().value(QStringLiteral("Settings/SimulatedTrainer")).toBool());
    ASSERT_TRUE(context->trainer.link->startLink(context->trainer.checkStatus)) << "the simulated trainer answers";
    context->trainer.link->stopLink();

    frame->action(IdSimulatedTrainer)->trigger();
    EXPECT_FALSE(context->trainer.choice.simulated);
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("MoRVANeX - ZeLMO_Varne - zvarne"));
    EXPECT_FALSE(QSettings().value(QStringLiteral("Settings/SimulatedTrainer")).toBool());
}

TEST(MainWindowStartup, SimulateOptionStartsOnTheSimulatedTrainer) {
    QTemporaryDir folder;
    auto context = std::make_unique<ZvarneContext>();
    testing::ScriptedDialogPrompt prompt;
    CZvarneApp application(*context, prompt);
    ASSERT_TRUE(application.InitInstance({QStringLiteral("zvarne"), QStringLiteral("--simulate")},
                                         folder.filePath(QStringLiteral("zvarne")), folder.path()));
    EXPECT_TRUE(context->trainer.choice.simulated);
    EXPECT_TRUE(application.mainFrame()->windowTitle().endsWith(QStringLiteral(" - Simulated trainer")));
    EXPECT_FALSE(QSettings().value(QStringLiteral("Settings/SimulatedTrainer")).toBool())
        << "the option holds for this run only";
}

// A file handed over by the desktop, with or without its usual name: a data
// file is opened, a protocol file put in force, whatever the name says.
TEST(MainWindowStartup, FileOnTheCommandLineIsOpenedByWhatItHolds) {
    QTemporaryDir folder;
    const QString dataFile = folder.filePath(QStringLiteral("afternoon"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZVARNE_TEST_DATA "/worked_example.vrn"), dataFile));
    const QString protocolFile = folder.filePath(QStringLiteral("plan.vrn"));
    setup::Protocol written;
    written.name = "Parry drill";
    written.header.stepCount = 2;
    written.steps[0] = {1500, 1};
    written.steps[1] = {2500, 2};
    ASSERT_TRUE(files::WriteProtocolFile(protocolFile.toStdString(), written).ok());

    {
        auto context = std::make_unique<ZvarneContext>();
        testing::ScriptedDialogPrompt prompt;
        CZvarneApp application(*context, prompt);
        ASSERT_TRUE(application.InitInstance({QStringLiteral("zvarne"), dataFile},
                                             folder.filePath(QStringLiteral("zvarne")), folder.path()));
        EXPECT_EQ(context->session.dataFilePath, dataFile.toStdString());
        EXPECT_EQ(context->session.store.subject.name, "Fencer A");
        EXPECT_FALSE(context->setup.protocol.protocolLoaded);
    }
    {
        auto context = std::make_unique<ZvarneContext>();
        testing::ScriptedDialogPrompt prompt;
        CZvarneApp application(*context, prompt);
        ASSERT_TRUE(application.InitInstance({QStringLiteral("zvarne"), protocolFile},
                                             folder.filePath(QStringLiteral("zvarne")), folder.path()));
        EXPECT_TRUE(context->setup.protocol.protocolLoaded);
        EXPECT_EQ(context->setup.protocol.name, "Parry drill");
        ASSERT_EQ(context->session.store.activeSteps.size(), 2u);
        EXPECT_EQ(context->session.store.activeSteps[1].generationTimeMs, 2500);
        EXPECT_TRUE(context->session.dataFilePath.empty()) << "no data file was opened";
        EXPECT_TRUE(application.mainFrame()->statusBar()->currentMessage().startsWith(
            QStringLiteral("Protocol \"Parry drill\" is in force")));
    }
}

TEST(MainWindowStartup, HelpAndVersionEndStartupWithoutAFailure) {
    const struct {
        const char* option;
        int exitCode;
    } cases[] = {{"--help", 0}, {"--version", 0}, {"--no-such-option", 1}};
    for (const auto& each : cases) {
        QTemporaryDir folder;
        auto context = std::make_unique<ZvarneContext>();
        testing::ScriptedDialogPrompt prompt;
        CZvarneApp application(*context, prompt);
        EXPECT_FALSE(application.InitInstance({QStringLiteral("zvarne"), QString::fromLatin1(each.option)},
                                              folder.filePath(QStringLiteral("zvarne")), folder.path()));
        EXPECT_EQ(application.startupExitCode(), each.exitCode) << each.option;
        EXPECT_EQ(application.mainFrame(), nullptr) << each.option;
    }
}

TEST(MainWindowStartup, UnknownOptionEndsStartup) {
    QTemporaryDir folder;
    auto context = std::make_unique<ZvarneContext>();
    testing::ScriptedDialogPrompt prompt;
    CZvarneApp application(*context, prompt);
    EXPECT_FALSE(application.InitInstance({QStringLiteral("zvarne"), QStringLiteral("--no-such-option")},
                                          folder.filePath(QStringLiteral("zvarne")), folder.path()));
    EXPECT_EQ(application.mainFrame(), nullptr);
}

}  // namespace
}  // namespace zvarne::app

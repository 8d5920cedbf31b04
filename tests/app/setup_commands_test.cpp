/*
 * Exercises the commands that edit, open, save and create setups, by way of the menu and the view.
 * Two sets of data matter: context->setup holds what is being edited, and
 * session.store.activeProtocol the header of the protocol in force, which changes once a protocol
 * has been opened. The prompt answers in place of the user, with onModal for dialogs and
 * fileAnswers for file choices. After writing to the setup directly, a test calls
 * updateCommandStates() before it relies on an action's enabled state.
 */
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/zvarne_view.h"
#include "control/command_ids.h"
#include "dialogs/custom_setup_dialog.h"
#include "files/atomic_file.h"
#include "files/protocol_file.h"
#include "tests/support/app_fixture.h"

namespace zvarne::app {
namespace {

using namespace control;
using SetupCommands = testing::AppFixture;

TEST_F(SetupCommands, CustomConfigurationDropsTheBarAndEditsTheSetup) {
    // Puts a bar up first, so that its absence at the end shows it was dropped.
    frame->ResetSerieBar();
    prompt.onModal = [](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QString::number(dialogs::CCustomDlg::kDialogId));
        dialog.findChild<QLineEdit*>(QString::number(dialogs::CCustomDlg::IdStimulusCount))
            ->setText(QStringLiteral("48"));
        dialog.accept();
        return dialog.result() == QDialog::Accepted;
    };
    frame->action(IdCustomConfiguration)->trigger();
    EXPECT_EQ(frame->dialogBar(), nullptr);
    EXPECT_EQ(context->setup.customSetup.stimulusCount, 48);
}

TEST_F(SetupCommands, OpenProtocolCancelledStillDropsTheBar) {
    frame->ResetSerieBar();
    // No file answer has been given, so the file dialog ends as cancelled.
    frame->action(IdOpenProtocol)->trigger();
    EXPECT_EQ(frame->dialogBar(), nullptr);
    ASSERT_EQ(prompt.fileDialogs.size(), 1u);
    EXPECT_EQ(prompt.fileDialogs[0].filter, "Zvarne Protocol Files (*.vrnprt)");
    EXPECT_EQ(prompt.fileDialogs[0].initialFolder, context->paths.moduleFolderNoSeparator);
    EXPECT_FALSE(context->setup.protocol.protocolLoaded);
}

// Create new protocol drops the series: the title and the box stop naming the file they came from.
TEST_F(SetupCommands, CreateNewProtocolLeavesTheTitleOfTheDroppedSession) {
    // Gives the session a title, a valid header and a serie index before painting; the check for
    // "old" then makes sure the window really named the session before the command runs.
    context->session.dataFileTitle = "old";
    context->session.store.headerValid = true;
    context->session.store.currentSerie = 0;
    (void)application.view()->grab();  // paints it
    ASSERT_TRUE(frame->windowTitle().contains(QStringLiteral("old")));
    prompt.onModal = [](QDialog&) { return false; };  // the editor is left with Cancel
    frame->executeCommand(IdCreateNewProtocol);
    (void)application.view()->grab();  // paints it
    // The name is gone although the editor was cancelled, so dropping the session does not depend
    // on the editor's answer.
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("MoRVANeX - ZeLMO_Varne - zvarne"));
}

// A protocol without steps is nothing to keep: Save Protocol is offered once it has one.
TEST_F(SetupCommands, SaveProtocolNeedsAProtocolWithSteps) {
    context->setup.protocol.header.stepCount = 0;
    frame->updateCommandStates();
    EXPECT_FALSE(frame->action(IdSaveProtocol)->isEnabled());
    context->setup.protocol.header.stepCount = 1;
    frame->updateCommandStates();
    EXPECT_TRUE(frame->action(IdSaveProtocol)->isEnabled());
}

TEST_F(SetupCommands, SavedProtocolOpensAgainAndBecomesTheOneInForce) {
    context->setup.protocol.name = "Footwork";
    // The first field is the step count, so this protocol has one step. With none, Save Protocol
    // would be disabled and its trigger would do nothing.
    context->setup.protocol.header = {1, 1, 0, 1, 2, 1, 0};
    context->setup.protocol.steps[0] = {2500, 2};
    frame->updateCommandStates();  // as after the command that made the protocol
    const std::string path = folder.filePath(QStringLiteral("footwork.vrnprt")).toStdString();
    prompt.fileAnswers = {path};
    frame->action(IdSaveProtocol)->trigger();
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(prompt.fileDialogs.back().filter, "Zvarne CFG Files (*.vrnprt)");
    EXPECT_TRUE(prompt.fileDialogs.back().confirmOverwrite);
    EXPECT_EQ(prompt.fileDialogs.back().initialName, "Footwork.vrnprt") << "named after the protocol";

    context->setup.protocol.name = "other";
    context->setup.protocol.header = {};
    int cleared = 0;
    // Takes the place of the window's own handler, so the reset is counted and not carried out.
    frame->setCommandHandler(IdClearResultView, [&] { ++cleared; });
    prompt.fileAnswers = {path};
    frame->action(IdOpenProtocol)->trigger();
    EXPECT_EQ(context->setup.protocol.name, "Footwork");
    EXPECT_EQ(context->setup.protocol.steps[0], (engine::ProtocolStep{2500, 2}));
    EXPECT_EQ(context->session.store.activeProtocol, (engine::ProtocolHeader{1, 1, 0, 1, 2, 1, 0}));
    EXPECT_EQ(cleared, 1) << "the view is reset after a protocol was opened";
}

TEST_F(SetupCommands, UnreadableProtocolChangesNothing) {
    const std::string path = folder.filePath(QStringLiteral("bad.vrnprt")).toStdString();
    ASSERT_TRUE(files::WriteFileAtomically(path, {0x03, 'b', 'a', 'd'}));
    // A step count of 5 marks the protocol in force; it has to be there still after the failed
    // open.
    context->session.store.activeProtocol = {5, 0, 0, 0, 0, 0, 0};
    int cleared = 0;
    frame->setCommandHandler(IdClearResultView, [&] { ++cleared; });
    prompt.fileAnswers = {path};
    frame->action(IdOpenProtocol)->trigger();
    EXPECT_EQ(prompt.messages, std::vector<std::string>{"Incompatible protocol"});
    EXPECT_EQ(context->session.store.activeProtocol.stepCount, 5);
    EXPECT_EQ(cleared, 0);
}

}  // namespace
}  // namespace zvarne::app

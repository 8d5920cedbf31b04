// "Create new protocol", "Edit Protocol" and "Check" from the main window.
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "app/zvarne_view.h"
#include "control/command_ids.h"
#include "control/texts.h"
#include "dialogs/check_dialog.h"
#include "dialogs/protocol_dialog.h"
#include "tests/support/app_fixture.h"
#include "tests/support/recording_bridge.h"

namespace zvarne::app {
namespace {

using namespace control;

// Runs the protocol commands and the trainer check from the main window. SetUp puts a named
// protocol and a session of one response into the context and opens the response list, so a test
// can tell what a command clears from what it keeps. The protocol tests call cancelEditor before
// the command; it arms prompt.onModal to note what the editor shows and then dismiss it. The check
// tests install their own handler and set up the trainer link first.
class ProtocolAndCheckCommands : public testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        context->setup.protocol.name = "Old";
        // The leading 2 goes with the two steps the edit test fills in. A new protocol is expected
        // to replace the 7s with 2, 1 and 0, so a leftover value would show.
        context->setup.protocol.header = {2, 1, 7, 7, 7, 30, 5};
        // A session with one serie, shown in the response list.
        engine::SessionStore& store = context->session.store;
        store.currentSerie = 0;
        store.series[0].tests[0] = {250, 410, 7, 1, 0};
        store.series[0].testCount = 1;
        store.headerValid = true;
        // Comes last, once there is a serie to list. With the list open, a later DisplayMode::None
        // proves that the view was cleared and not merely never filled.
        frame->executeCommand(IdResponseByResponse);
    }
    // Records what the protocol editor showed, then presses Cancel.
    void cancelEditor() {
        prompt.onModal = [this](QDialog& dialog) {
            // Dialogs are told apart by the numeric id in their object name; another one is
            // dismissed without being counted.
            if (dialog.objectName() != QString::number(dialogs::CProtocolDlg::kDialogId)) return false;
            ++editorsOpened;
            // Copied while the dialog is open, since its widgets cannot be counted on after the
            // command returns.
            shownName = dialog.findChild<QLineEdit*>(QString::number(dialogs::CProtocolDlg::IdName))->text();
            shownRows = dialog.findChild<QTableWidget*>(QString::number(dialogs::CProtocolDlg::IdSteps))->rowCount();
            return false;
        };
    }
    int editorsOpened = 0;
    QString shownName;
    // No table has -1 rows, so this value means the editor was never read, while 0 means it was
    // empty.
    int shownRows = -1;
};

TEST_F(ProtocolAndCheckCommands, CreateNewProtocolAfterASavedSessionAsksNothing) {
    context->session.store.saved = true;
    cancelEditor();
    frame->executeCommand(IdCreateNewProtocol);
    EXPECT_TRUE(prompt.questions.empty());
    EXPECT_EQ(editorsOpened, 1);
    EXPECT_EQ(shownName, QStringLiteral(" "));
    EXPECT_EQ(shownRows, 0);
    EXPECT_EQ(context->session.store.currentSerie.load(), -1) << "the session shows no series";
    EXPECT_EQ(context->setup.protocol.header, (engine::ProtocolHeader{0, 1, 2, 1, 0, 30, 5}));
    EXPECT_EQ(application.view()->controller().report().displayMode(), report::DisplayMode::None) << "view cleared";
    EXPECT_EQ(frame->dialogBar(), nullptr);
}

TEST_F(ProtocolAndCheckCommands, CreateNewProtocolOffersToSaveUnsavedResults) {
    context->session.store.saved = false;
    cancelEditor();
    // Yes, then the save is cancelled (no subject chosen): nothing happens.
    prompt.yesNoAnswers = {true};
    // Abandoning the save stops the command before it touches anything: serie 0 and the old name
    // are still there.
    frame->executeCommand(IdCreateNewProtocol);
    EXPECT_EQ(prompt.questions, std::vector<std::string>{kDataNotSaved});
    EXPECT_EQ(editorsOpened, 0);
    EXPECT_EQ(context->session.store.currentSerie.load(), 0);
    EXPECT_EQ(context->setup.protocol.name, "Old");

    // No: the results are let go and the new protocol is begun.
    prompt.yesNoAnswers = {false};
    // The first round left the results unsaved and the editor count at 0, so the question comes up
    // again and the 1 below belongs to this round.
    frame->executeCommand(IdCreateNewProtocol);
    EXPECT_EQ(editorsOpened, 1);
    EXPECT_EQ(context->session.store.currentSerie.load(), -1);
}

// Save Protocol and the editor's Save keep one rule: no steps, no file.
TEST_F(ProtocolAndCheckCommands, SaveProtocolWithoutStepsWritesNoFile) {
    context->session.store.saved = true;
    cancelEditor();
    frame->executeCommand(IdCreateNewProtocol);
    // With an answer waiting, a save that got as far as the file dialog would write this file; the
    // checks below show that the refusal comes earlier.
    prompt.fileAnswers = {folder.filePath(QStringLiteral("empty.vrnprt")).toStdString()};
    frame->executeCommand(IdSaveProtocol);
    EXPECT_EQ(prompt.messages, std::vector<std::string>{kProtocolWithoutSteps});
    EXPECT_TRUE(prompt.fileDialogs.empty());
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("empty.vrnprt"))));
}

TEST_F(ProtocolAndCheckCommands, EditProtocolOpensOnTheProtocolInMemory) {
    context->setup.protocol.steps[0] = {1000, 1};
    context->setup.protocol.steps[1] = {2000, 2};
    cancelEditor();
    frame->executeCommand(IdEditProtocol);
    EXPECT_EQ(shownName, QStringLiteral("Old"));
    EXPECT_EQ(shownRows, 2);
    EXPECT_EQ(context->session.store.currentSerie.load(), 0) << "the session stays";
    EXPECT_EQ(application.view()->controller().report().displayMode(), report::DisplayMode::None);
}

TEST_F(ProtocolAndCheckCommands, CheckShowsTheSimulatedFencerAndStopsTheLinkOnClose) {
    engine::TrainerChoice simulated;
    simulated.simulated = true;
    context->trainer.useTrainer(simulated);
    // Opened twice because the second check can only work if closing the first released the link.
    for (int opening = 0; opening < 2; ++opening) {
        QString start;
        prompt.onModal = [&start](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Check dialog"));
            auto* field = dialog.findChild<QLineEdit*>(QString::number(dialogs::CCheckDlg::IdStart));
            EXPECT_TRUE(field->isReadOnly());
            start = field->text();
            return false;  // Esc
        };
        frame->executeCommand(IdCheck);
        // Either text will do, but a start the handler never set matches neither, so this also
        // proves that the dialog opened.
        EXPECT_TRUE(start == QStringLiteral("OK") || start == QStringLiteral(" ")) << start.toStdString();
        EXPECT_TRUE(prompt.messages.empty()) << opening;
    }
    engine::RunStatus serie;
    // Starting the link again succeeds only if the check has stopped it; it is then stopped so
    // that the test leaves nothing running.
    EXPECT_TRUE(context->trainer.link->startLink(serie)) << "the check let go of the trainer";
    context->trainer.link->stopLink();
}

TEST_F(ProtocolAndCheckCommands, CheckWithoutATrainerSaysSoAndOpensNothing) {
    // The link was built on the old bridge, so it goes before that bridge is replaced and is then
    // rebuilt on the new one.
    context->trainer.link.reset();
    context->trainer.bridge =
        std::make_unique<testing::RecordingBridge>(std::vector<std::string>{});  // nothing plugged in
    context->trainer.link = std::make_unique<engine::DeviceLink>(*context->trainer.bridge, context->trainer.machine);
    bool opened = false;
    // The assignment is also the return value: any dialog sets the flag and is accepted.
    prompt.onModal = [&opened](QDialog&) { return opened = true; };
    frame->executeCommand(IdCheck);
    EXPECT_FALSE(opened);
    ASSERT_EQ(prompt.messages.size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this checks the prefix
    // and lets details follow it.
    EXPECT_EQ(prompt.messages[0].rfind(kCommunicationError, 0), 0u);
}

}  // namespace
}  // namespace zvarne::app

// "Protocol setup" as a user works it: fields, buttons, the list, OK, Save, Cancel.
#include "dialogs/protocol_dialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "dialogs/dialog_controls.h"
#include "files/protocol_file.h"
#include "tests/support/dialog_control.h"
#include "tests/support/scripted_prompt.h"
#include "tests/support/temporary_folder.h"

namespace zvarne::dialogs {
namespace {

using testing::control;

class ProtocolDialog : public testing::TemporaryFolder {
protected:
    void SetUp() override {
        TemporaryFolder::SetUp();
        protocol->name = "Three";
        protocol->header = {3, 0, 2, 1, 0, 0, 0};
        for (int i = 0; i < 3; ++i) protocol->steps[static_cast<std::size_t>(i)] = {1000 * (i + 1), 1};
        dialog = std::make_unique<CProtocolDlg>(*protocol, folder.string(), prompt);
    }
    // Types a time, picks an action and presses a button.
    void press(int button, const char* time = nullptr, int action = CProtocolDlg::IdLunge) {
        if (time != nullptr) control<QLineEdit>(*dialog, CProtocolDlg::IdGenerationTime)->setText(time);
        control<QRadioButton>(*dialog, action)->setChecked(true);
        control<QPushButton>(*dialog, button)->click();
    }
    void select(int row) { list()->selectRow(row); }
    QTableWidget* list() { return control<QTableWidget>(*dialog, CProtocolDlg::IdSteps); }
    std::vector<std::string> column(int c) {
        std::vector<std::string> texts;
        for (int r = 0; r < list()->rowCount(); ++r) texts.push_back(list()->item(r, c)->text().toStdString());
        return texts;
    }

    std::unique_ptr<setup::Protocol> protocol = std::make_unique<setup::Protocol>();
    testing::ScriptedPrompt prompt;
    std::unique_ptr<CProtocolDlg> dialog;
};

TEST_F(ProtocolDialog, OpensOnTheProtocolWithTheTimeAtZero) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Protocol setup"));
    EXPECT_EQ(control<QLineEdit>(*dialog, CProtocolDlg::IdName)->text(), QStringLiteral("Three"));
    EXPECT_TRUE(control<QRadioButton>(*dialog, CProtocolDlg::IdEpeeSabre)->isChecked());
    EXPECT_EQ(control<QLineEdit>(*dialog, CProtocolDlg::IdGenerationTime)->text(), QStringLiteral("0"));
    EXPECT_TRUE(control<QRadioButton>(*dialog, CProtocolDlg::IdNoReaction)->isChecked());
    EXPECT_EQ(column(0), (std::vector<std::string>{"  1", "  2", "  3"}));
    EXPECT_EQ(column(1), (std::vector<std::string>{" 1000", " 2000", " 3000"}));
    EXPECT_EQ(column(2), (std::vector<std::string>{"Lunge", "Lunge", "Lunge"}));
}

TEST_F(ProtocolDialog, OkAtOnceIsRefusedForTheTimeOfZero) {
    press(kIdOk);
    EXPECT_EQ(prompt.messages, std::vector<std::string>{"Please enter an integer between 100 and 60000."});
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    press(kIdOk, "abc");
    EXPECT_EQ(prompt.messages.back(), "Please enter an integer.");
}

TEST_F(ProtocolDialog, AddInsertChangeDeleteAsTheListShowsThem) {
    press(CProtocolDlg::IdAdd, "4000", CProtocolDlg::IdBounceAndLunge);  // no selection needed
    EXPECT_EQ(column(0), (std::vector<std::string>{"  1", "  2", "  3", "  4"}));
    EXPECT_EQ(column(2).back(), "Bounce and Lunge");

    select(0);
    press(CProtocolDlg::IdInsert, "500", CProtocolDlg::IdNoReaction);
    EXPECT_EQ(column(0), (std::vector<std::string>{"  1", "  2", "  3", "  4", "  5"}));
    EXPECT_EQ(list()->selectionModel()->selectedRows().front().row(), 0) << "the new step, selected in its place";
    EXPECT_EQ(column(1), (std::vector<std::string>{"  500", " 1000", " 2000", " 3000", " 4000"}));

    select(2);
    press(CProtocolDlg::IdDelete);
    EXPECT_EQ(column(0), (std::vector<std::string>{"  1", "  2", "  4", "  5"})) << "a gap until reopened";
    EXPECT_EQ(list()->selectionModel()->selectedRows().front().row(), 2) << "the next step takes the place";

    press(CProtocolDlg::IdChange, "2500", CProtocolDlg::IdLunge);
    EXPECT_EQ(column(1)[2], " 2500");
    EXPECT_EQ(column(0)[2], "  4");
    EXPECT_TRUE(prompt.messages.empty());

    press(kIdOk);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(protocol->header.stepCount, 4);
    EXPECT_EQ(protocol->steps[0], (engine::ProtocolStep{500, 0}));
    EXPECT_EQ(protocol->steps[2], (engine::ProtocolStep{2500, 1}));
    EXPECT_EQ(protocol->steps[3], (engine::ProtocolStep{4000, 2}));
}

TEST_F(ProtocolDialog, StepButtonsNeedASelectedRow) {
    for (int button : {CProtocolDlg::IdInsert, CProtocolDlg::IdChange, CProtocolDlg::IdDelete}) {
        prompt.messages.clear();
        press(button, "700");
        EXPECT_EQ(prompt.messages, std::vector<std::string>{"No item was selected!"}) << button;
    }
    EXPECT_EQ(list()->rowCount(), 3);
}

TEST_F(ProtocolDialog, CancelLeavesTheProtocolAsItWas) {
    const setup::Protocol before = *protocol;
    select(1);
    press(CProtocolDlg::IdDelete);
    press(CProtocolDlg::IdAdd, "9000");
    control<QLineEdit>(*dialog, CProtocolDlg::IdName)->setText(QStringLiteral("Other"));
    control<QRadioButton>(*dialog, CProtocolDlg::IdFoil)->setChecked(true);
    control<QPushButton>(*dialog, kIdCancel)->click();
    EXPECT_EQ(protocol->name, before.name);
    EXPECT_EQ(protocol->header, before.header);
    EXPECT_EQ(protocol->steps, before.steps) << "not S1, S3, S3";
}

TEST_F(ProtocolDialog, SaveWritesTheFileAndCancelAfterItKeepsWhatWasSaved) {
    const std::string file = path("new.vrnprt");
    prompt.fileAnswers = {file};
    control<QLineEdit>(*dialog, CProtocolDlg::IdName)->setText(QStringLiteral("Saved"));
    control<QRadioButton>(*dialog, CProtocolDlg::IdFoil)->setChecked(true);
    press(CProtocolDlg::IdAdd, "1500");
    press(CProtocolDlg::IdSave);
    ASSERT_EQ(prompt.fileDialogs.size(), 1u);
    EXPECT_EQ(prompt.fileDialogs[0].filter, "ZVARNE protocol Files (*.vrnprt)");
    EXPECT_EQ(prompt.fileDialogs[0].initialFolder, folder.string());
    EXPECT_EQ(prompt.fileDialogs[0].initialName, "");
    EXPECT_TRUE(prompt.fileDialogs[0].confirmOverwrite);
    EXPECT_NE(dialog->result(), QDialog::Accepted) << "the editor stays open";

    press(CProtocolDlg::IdAdd, "8000");  // after the Save
    control<QPushButton>(*dialog, kIdCancel)->click();

    auto fromFile = std::make_unique<setup::Protocol>();
    ASSERT_TRUE(files::ReadProtocolFile(file, *fromFile).ok());
    for (const setup::Protocol* held : {protocol.get(), fromFile.get()}) {
        EXPECT_EQ(held->name, "Saved");
        EXPECT_EQ(held->header.stepCount, 4);
        EXPECT_EQ(held->header.weapon, 1);
        EXPECT_EQ(held->steps[3], (engine::ProtocolStep{1500, 1}));
    }
    EXPECT_TRUE(protocol->protocolLoaded);
    EXPECT_NE(protocol->steps[4], (engine::ProtocolStep{8000, 1})) << "the edit after the Save was cancelled";
}

TEST_F(ProtocolDialog, AFailedSaveSaysSoAndKeepsTheCommit) {
    int closed = 0;
    QObject::connect(dialog.get(), &QDialog::finished, [&closed] { ++closed; });
    prompt.fileAnswers = {path("no/such/folder/p.vrnprt")};
    control<QLineEdit>(*dialog, CProtocolDlg::IdName)->setText(QStringLiteral("Kept"));
    press(CProtocolDlg::IdSave, "700");
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(protocol->name, "Kept") << "committed before the file was tried";
    EXPECT_EQ(closed, 0) << "the editor stays open";
}

// A protocol begun afresh and saved before it has a step: no file is written
// that could not be opened again, and the unused time field is not read.
TEST_F(ProtocolDialog, SaveWithoutStepsWritesNoFileAndSaysWhy) {
    protocol->header.stepCount = 0;
    protocol->protocolLoaded = false;
    CProtocolDlg fresh(*protocol, folder.string(), prompt);
    prompt.fileAnswers = {path("empty.vrnprt")};
    control<QLineEdit>(fresh, CProtocolDlg::IdName)->setText(QStringLiteral("Empty"));
    control<QLineEdit>(fresh, CProtocolDlg::IdGenerationTime)->setText(QStringLiteral("50"));
    control<QPushButton>(fresh, CProtocolDlg::IdSave)->click();
    EXPECT_EQ(prompt.messages, std::vector<std::string>{"The protocol has no steps, and a protocol file without steps "
                                                        "cannot be opened again: add a step first."});
    EXPECT_TRUE(prompt.fileDialogs.empty());
    EXPECT_FALSE(std::filesystem::exists(path("empty.vrnprt")));
    EXPECT_FALSE(protocol->protocolLoaded) << "Perform must not take it for a protocol to play";
}

TEST_F(ProtocolDialog, AFullProtocolTakesNoMoreSteps) {
    protocol->header.stepCount = engine::kMaxTests;
    dialog = std::make_unique<CProtocolDlg>(*protocol, folder.string(), prompt);
    press(CProtocolDlg::IdAdd, "700");
    select(0);
    press(CProtocolDlg::IdInsert, "700");
    EXPECT_EQ(prompt.messages, (std::vector<std::string>(2, setup::kProtocolFull)));
    EXPECT_EQ(list()->rowCount(), engine::kMaxTests);
}

TEST_F(ProtocolDialog, AnActionWithoutACaptionShowsItsValue) {
    protocol->steps[1].action = 7;
    dialog = std::make_unique<CProtocolDlg>(*protocol, folder.string(), prompt);
    EXPECT_EQ(column(2)[1], "Unknown (7)");
}

}  // namespace
}  // namespace zvarne::dialogs

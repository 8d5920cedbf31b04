// Setup > Club database...: the URL kept, its test, and a URL with a password refused.
#include "dialogs/club_database_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "dialogs/dialog_controls.h"
#include "tests/support/dialog_control.h"
#include "tests/support/scripted_dialog_prompt.h"

namespace zvarne::dialogs {
namespace {

using testing::control;

struct ClubDatabaseDialog : ::testing::Test {
    // The tester and checker stand in for the server here: what they answer is shown or refused as it stands.
    ClubDatabaseDlg make() {
        return ClubDatabaseDlg(
            url, [this](const std::string& tested) { return "tested " + tested; },
            [](const std::string& kept) {
                return kept.find(":secret@") != std::string::npos ? std::string("no passwords here") : std::string();
            },
            prompt);
    }
    std::string url = "postgresql://station@old/zvarne";
    testing::ScriptedDialogPrompt prompt;
};

TEST_F(ClubDatabaseDialog, TestConnectionShowsWhatTheTestFound) {
    ClubDatabaseDlg dialog = make();
    EXPECT_EQ(control<QLineEdit>(dialog, ClubDatabaseDlg::IdUrl)->text(),
              QStringLiteral("postgresql://station@old/zvarne"));
    control<QLineEdit>(dialog, ClubDatabaseDlg::IdUrl)->setText(QStringLiteral(" postgresql://station@new/zvarne "));
    control<QPushButton>(dialog, ClubDatabaseDlg::IdTest)->click();
    EXPECT_EQ(control<QLabel>(dialog, ClubDatabaseDlg::IdResult)->text(),
              QStringLiteral("tested postgresql://station@new/zvarne"));
}

TEST_F(ClubDatabaseDialog, OkKeepsTheUrlAndAnEmptyOneMeansNoClub) {
    for (const char* typed : {"postgresql://station@new/zvarne", ""}) {
        ClubDatabaseDlg dialog = make();
        control<QLineEdit>(dialog, ClubDatabaseDlg::IdUrl)->setText(QString::fromLatin1(typed));
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(url, typed);
    }
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(ClubDatabaseDialog, AUrlWithAPasswordIsRefusedAndNothingIsKept) {
    ClubDatabaseDlg dialog = make();
    control<QLineEdit>(dialog, ClubDatabaseDlg::IdUrl)
        ->setText(QStringLiteral("postgresql://station:secret@new/zvarne"));
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(url, "postgresql://station@old/zvarne");
    EXPECT_EQ(prompt.messages, (std::vector<std::string>{"no passwords here"}));
}

}  // namespace
}  // namespace zvarne::dialogs

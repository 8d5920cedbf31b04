/*
 * Runs the Subject Info command against a real database file in the test's folder and checks what
 * it leaves in the session store and in the status bar's subject pane. The dialogs are driven by
 * the prompt's onModal callback, which fills in the controls and returns whether the dialog was
 * accepted, so it has to be set before the command runs. A second fixture makes the database
 * impossible to open and checks that a subject can still be entered and the session saved.
 */
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/main_frame.h"
#include "control/command_ids.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/subject_list_dialog.h"
#include "dialogs/subject_record_dialog.h"
#include "subjects/subject_database.h"
#include "tests/support/app_fixture.h"

namespace zvarne::app {
namespace {

using control::IdSubjectInfo;

class SubjectCommands : public testing::AppFixture {
protected:
    std::string databaseFile() const { return folder.filePath(QStringLiteral("DATA/subjects.sqlite")).toStdString(); }
};

TEST_F(SubjectCommands, SubjectInfoChoosesFromTheDatabaseAndTheStatusBarNamesTheSubject) {
    EXPECT_TRUE(frame->subjectPane()->isHidden()) << "no subject yet";
    subjects::SubjectDatabase database;  // as zvarne-cli would, while the window is open
    ASSERT_TRUE(database.open(databaseFile()));
    // The fifth field is the weight, checked below as 55 to show that the whole record is taken
    // over and not just the name.
    ASSERT_TRUE(database.add(engine::SubjectRecord{"Anna Nováková", 0, 17, 0, 55, "", "", ""}));

    prompt.onModal = [](QDialog& dialog) {
        // Controls are found by object name, which is their id written as a decimal number.
        dialog.findChild<QLineEdit*>(QString::number(dialogs::SubjectListDlg::IdSearch))
            ->setText(QStringLiteral("nov"));
        dialog.accept();
        return dialog.result() == QDialog::Accepted;
    };
    frame->executeCommand(IdSubjectInfo);
    EXPECT_EQ(context->session.store.subject.name, "Anna Nováková");
    EXPECT_EQ(context->session.store.subject.weight, 55);
    EXPECT_FALSE(frame->subjectPane()->isHidden());
    EXPECT_EQ(frame->subjectPane()->text(), QStringLiteral("Subject: Anna Nováková"));

    // Deleted in the dialog: no subject is current any more, whatever the record still says.
    prompt.yesNoAnswers = {true};
    prompt.onModal = [](QDialog& dialog) {
        // The click asks for confirmation, which the queued yes answers. The dialog then counts as
        // cancelled, yet the deletion still has to clear the current subject.
        dialog.findChild<QPushButton*>(QString::number(dialogs::SubjectListDlg::IdDelete))->click();
        return false;
    };
    frame->executeCommand(IdSubjectInfo);
    EXPECT_TRUE(frame->subjectPane()->isHidden());
}

// A database that cannot be opened must not stop a session from being saved.
class UnopenableSubjectDatabase : public SubjectCommands {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, which already tries to open the database: its message
        // is waiting when the test starts. SQLite cannot open a directory as a database file.
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("DATA/subjects.sqlite")));  // a folder in its place
        SubjectCommands::SetUp();
    }
};

TEST_F(UnopenableSubjectDatabase, SaysSoAndKeepsSubjectsForTheRun) {
    ASSERT_FALSE(prompt.messages.empty());
    EXPECT_NE(prompt.messages[0].find("subjects.sqlite cannot be opened"), std::string::npos) << prompt.messages[0];
    prompt.onModal = [](QDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QString::number(dialogs::CSubjectDlg::IdName));
        // Only the dialog for entering a subject has this field; any other is cancelled instead of
        // crashing on the null pointer.
        if (name == nullptr) return false;
        name->setText(QStringLiteral("Bea"));
        dialog.accept();
        return dialog.result() == QDialog::Accepted;
    };
    frame->executeCommand(IdSubjectInfo);
    EXPECT_EQ(context->session.store.subject.name, "Bea");
    EXPECT_EQ(frame->subjectPane()->text(), QStringLiteral("Subject: Bea"));

    const QString saved = folder.filePath(QStringLiteral("DATA/bea.vrn"));
    prompt.fileAnswers = {saved.toStdString()};
    frame->executeCommand(control::IdFileSave);
    EXPECT_TRUE(QFileInfo::exists(saved));
    EXPECT_TRUE(context->session.store.saved);
}

}  // namespace
}  // namespace zvarne::app

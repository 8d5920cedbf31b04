/*
 * Drives the subject list, the subject editor and the load-source dialog through their own buttons
 * and fields, looked up by control id, and checks both the widgets and the database behind them. A
 * fixture fills a new database in a temporary folder with four subjects and keeps their ids. A
 * scripted prompt takes the place of modal windows and message boxes: it runs a callback on an
 * editor, hands out prepared yes/no answers and records what was asked or reported. Callbacks and
 * answers must be set before the click that needs them, because the click runs the whole exchange
 * before it returns.
 */
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dialogs/dialog_controls.h"
#include "dialogs/load_source_dialog.h"
#include "dialogs/subject_list_dialog.h"
#include "dialogs/subject_record_dialog.h"
#include "subjects/subject_database.h"
#include "tests/support/damaged_subject_database.h"
#include "tests/support/dialog_control.h"
#include "tests/support/scripted_dialog_prompt.h"
#include "tests/support/temporary_folder.h"

namespace zvarne::dialogs {
namespace {

using testing::control;

class SubjectDialog : public testing::TemporaryFolder {
protected:
    void SetUp() override {
        // path() names files in the temporary folder, so the base set-up comes before its first
        // use.
        TemporaryFolder::SetUp();
        ASSERT_TRUE(database.open(path("subjects.sqlite")));
        // Added out of alphabetical order, so an id index and a table row differ: Bea is ids[3]
        // but stands in row 1, and Šimon Král is ids[2] but stands in row 3.
        for (const char* name : {"Anna", "Joanna", "Šimon Král", "Bea"}) {
            engine::SubjectRecord record;
            record.name = name;
            ids.push_back(*database.add(record));
        }
    }
    // The names the table shows, top to bottom.
    static std::vector<std::string> shown(SubjectListDlg& dialog) {
        std::vector<std::string> names;
        for (int row = 0; row < dialog.model().rowCount(); ++row)
            names.push_back(dialog.model().subjectAt(row)->record.name);
        return names;
    }
    static std::string selectedName(SubjectListDlg& dialog) {
        // selectedRows() lists only rows that are selected in full. No selection is reported as an
        // empty name, which none of the fixture's subjects has.
        const auto rows = control<QTableView>(dialog, SubjectListDlg::IdTable)->selectionModel()->selectedRows();
        return rows.isEmpty() ? std::string() : dialog.model().subjectAt(rows.front().row())->record.name;
    }

    subjects::SubjectDatabase database;
    std::vector<std::int64_t> ids;  // Anna, Joanna, Šimon Král, Bea
    testing::ScriptedDialogPrompt prompt;
};

// A database that fails part way through a read shows nothing of it, and says why.
TEST_F(SubjectDialog, ADamagedDatabaseIsNeverShownInPart) {
    ASSERT_TRUE(testing::MakeDamagedSubjectDatabase(path("damaged.sqlite")));
    subjects::SubjectDatabase damaged;
    ASSERT_TRUE(damaged.open(path("damaged.sqlite")));
    SubjectListDlg dialog(damaged, std::nullopt, prompt);
    // Rows read before the failure must be dropped as well, so the table is empty and not merely
    // short.
    EXPECT_TRUE(shown(dialog).empty());
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].rfind("The subjects cannot be read: ", 0), 0u) << prompt.messages[0];
    // This word comes from SQLite's own error text, so the database's reason has to follow the
    // fixed opening words.
    EXPECT_NE(prompt.messages[0].find("malformed"), std::string::npos) << prompt.messages[0];
}

TEST_F(SubjectDialog, OpensOnTheCurrentSubjectAndSearchesAsYouType) {
    SubjectListDlg dialog(database, ids[3], prompt);
    EXPECT_EQ(shown(dialog), (std::vector<std::string>{"Anna", "Bea", "Joanna", "Šimon Král"}));
    EXPECT_EQ(selectedName(dialog), "Bea");

    struct Case {
        const char* typed;
        std::vector<std::string> expected;
        std::string selected;
    };
    // The cases run in this order on one dialog. "zz" takes the selection away, and the last case
    // must then select Anna, the first row, and not return to Bea, on whom the dialog opened. The
    // trailing space in "KRÁL " does not prevent the match.
    const std::vector<Case> cases = {
        {"ANN", {"Anna", "Joanna"}, "Anna"},    // any case; the first shown is selected
        {"šim", {"Šimon Král"}, "Šimon Král"},  // beyond ASCII
        {"KRÁL ", {"Šimon Král"}, "Šimon Král"}, {"zz", {}, ""}, {"", {"Anna", "Bea", "Joanna", "Šimon Král"}, "Anna"},
    };
    auto* search = control<QLineEdit>(dialog, SubjectListDlg::IdSearch);
    auto* ok = control<QPushButton>(dialog, kIdOk);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // setText emits textChanged but not textEdited, so the search has to listen to the former
        // to run here.
        search->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(shown(dialog), c.expected);
        EXPECT_EQ(selectedName(dialog), c.selected);
        EXPECT_EQ(ok->isEnabled(), !c.selected.empty());
        EXPECT_EQ(control<QPushButton>(dialog, SubjectListDlg::IdDelete)->isEnabled(), !c.selected.empty());
    }
}

TEST_F(SubjectDialog, ReturnAfterASearchOrADoubleClickConfirmsTheSubject) {
    {
        SubjectListDlg dialog(database, std::nullopt, prompt);
        // QDialog's own handling of Return presses only a visible default button, so the dialog is
        // shown before the key is sent.
        dialog.show();
        auto* search = control<QLineEdit>(dialog, SubjectListDlg::IdSearch);
        search->setText(QStringLiteral("joa"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent delivers the key before it returns, so the event can live on the stack and the
        // result can be read straight away.
        QApplication::sendEvent(search, &enter);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.chosenId(), ids[1]);
    }
    {
        SubjectListDlg dialog(database, std::nullopt, prompt);
        auto* table = control<QTableView>(dialog, SubjectListDlg::IdTable);
        // Emitting the signal by hand selects nothing, whereas the first press of a real
        // double-click would select the row. A new QDialog already has the result Rejected, so the
        // check below means that nothing was accepted.
        emit table->doubleClicked(dialog.model().index(3, 0));  // Šimon Král, selected by the click
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << "a double-click on no selection does nothing";
        table->selectRow(3);
        emit table->doubleClicked(dialog.model().index(3, 0));
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.chosenId(), ids[2]);
    }
}

TEST_F(SubjectDialog, NewSubjectStartsFromTheSearchAndIsSelected) {
    SubjectListDlg dialog(database, std::nullopt, prompt);
    // The name holds quotes, an apostrophe, a semicolon and a double dash, all of which mean
    // something in SQL. It must come back unchanged from both the table and findByName.
    control<QLineEdit>(dialog, SubjectListDlg::IdSearch)->setText(QStringLiteral("Zoë \"Z\" O'Hara; --"));
    std::string offered;
    prompt.onModal = [&offered](QDialog& editor) {
        auto* name = control<QLineEdit>(editor, CSubjectDlg::IdName);
        offered = name->text().toStdString();
        control<QLineEdit>(editor, CSubjectDlg::IdAge)->setText(QStringLiteral("23"));
        editor.accept();
        // Returns the editor's own result, so an accept() that the editor turned down would count
        // as Cancel.
        return editor.result() == QDialog::Accepted;
    };
    control<QPushButton>(dialog, SubjectListDlg::IdNew)->click();
    EXPECT_EQ(offered, "Zoë \"Z\" O'Hara; --");
    EXPECT_EQ(shown(dialog).size(), 5u) << "the search is cleared to show the new subject among all";
    EXPECT_EQ(selectedName(dialog), "Zoë \"Z\" O'Hara; --");
    const auto stored = database.findByName("Zoë \"Z\" O'Hara; --");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->record.age, 23);
}

TEST_F(SubjectDialog, EditChangesTheDatabaseAndCancelChangesNothing) {
    SubjectListDlg dialog(database, ids[0], prompt);
    prompt.onModal = [](QDialog& editor) {
        control<QLineEdit>(editor, CSubjectDlg::IdName)->setText(QStringLiteral("Ann"));
        return false;  // Cancel
    };
    control<QPushButton>(dialog, SubjectListDlg::IdEdit)->click();
    // The callback did change the name field, so the old name here shows that an edit stays in the
    // editor until it is accepted.
    EXPECT_EQ(database.find(ids[0])->record.name, "Anna");
    prompt.onModal = [](QDialog& editor) {
        control<QLineEdit>(editor, CSubjectDlg::IdWeight)->setText(QStringLiteral("61"));
        editor.accept();
        return editor.result() == QDialog::Accepted;
    };
    control<QPushButton>(dialog, SubjectListDlg::IdEdit)->click();
    EXPECT_EQ(database.find(ids[0])->record.weight, 61);
    // The selection must survive the reload after an edit. The name also shows that "Ann" from the
    // cancelled edit was not carried into the second one.
    EXPECT_EQ(selectedName(dialog), "Anna");
}

TEST_F(SubjectDialog, DeleteAsksFirstAndKeepsTheSessionFiles) {
    const std::string file = path("anna.vrn");
    { std::ofstream(file) << "session"; }
    // Ties one session to Anna, which is the count the question must mention.
    ASSERT_TRUE(database.recordSession({ids[0], file, 1700000000, "Custom", 1, 10, 250.0, {}}));
    SubjectListDlg dialog(database, ids[0], prompt);
    auto* remove = control<QPushButton>(dialog, SubjectListDlg::IdDelete);

    prompt.yesNoAnswers = {false};
    remove->click();
    ASSERT_EQ(prompt.questions.size(), 1u);
    EXPECT_NE(prompt.questions[0].find("Delete the subject Anna?"), std::string::npos);
    EXPECT_NE(prompt.questions[0].find("1 saved session(s) stay on disk"), std::string::npos);
    EXPECT_TRUE(database.find(ids[0]));

    prompt.yesNoAnswers = {true};
    remove->click();
    EXPECT_FALSE(database.find(ids[0]));
    EXPECT_EQ(shown(dialog), (std::vector<std::string>{"Bea", "Joanna", "Šimon Král"}));
    // No other subject is selected in place of the deleted one, unlike after a search, so OK has
    // nothing to confirm.
    EXPECT_FALSE(control<QPushButton>(dialog, kIdOk)->isEnabled());
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(LoadSourceDialog, TheSubjectsFolderNeedsASubject) {
    struct Case {
        const char* subject;
        int clicked;
        subjects::SubjectChooser::LoadSource expected;
    };
    // Cancel is also what source() gives when no choice was made, which is why the last case
    // expects it although a folder button is clicked.
    for (const Case& c :
         {Case{"Anna", LoadSourceDlg::IdSubjectFolder, subjects::SubjectChooser::LoadSource::SubjectFolder},
          Case{"Anna", LoadSourceDlg::IdDataFolder, subjects::SubjectChooser::LoadSource::DataFolder},
          Case{"Anna", kIdCancel, subjects::SubjectChooser::LoadSource::Cancel},
          Case{"", LoadSourceDlg::IdSubjectFolder, subjects::SubjectChooser::LoadSource::Cancel}}) {
        LoadSourceDlg dialog(QString::fromLatin1(c.subject));
        auto* button = control<QPushButton>(dialog, c.clicked);
        button->click();  // a disabled button does not click
        EXPECT_EQ(dialog.source(), c.expected) << c.subject << " " << c.clicked;
    }
}

}  // namespace
}  // namespace zvarne::dialogs

// The subject library on the database, through Save, Open and "Subject Info"
// as the application runs them.
#include "subjects/sqlite_subject_library.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "control/session/session_files.h"
#include "control/zvarne_context.h"
#include "files/data_file.h"
#include "tests/support/scripted_prompt.h"
#include "tests/support/temporary_folder.h"

namespace zvarne::subjects {
namespace {

namespace fs = std::filesystem;

// The subject dialog as a script: it may change the database, then confirms
// the id it returns (none: Cancel).
class ScriptedChooser : public SubjectChooser {
public:
    // Left empty, it stands for Cancel: chooseSubject then returns no id without calling anything.
    // When set, it gets the live database, so it can add, rename or remove a subject before it
    // answers.
    std::function<std::optional<std::int64_t>(SubjectStore&)> onChoose;
    std::optional<std::int64_t> shownWith;
    int dialogs = 0;
    LoadSource loadAnswer = LoadSource::SubjectFolder;
    std::string loadShownWith;

    std::optional<std::int64_t> chooseSubject(SubjectStore& database, std::optional<std::int64_t> current) override {
        ++dialogs;
        shownWith = current;
        return onChoose ? onChoose(database) : std::nullopt;
    }
    LoadSource chooseLoadSource(const std::string& subjectName) override {
        loadShownWith = subjectName;
        return loadAnswer;
    }
};

// The name and age are the fields the tests compare; the rest of the record keeps its defaults.
engine::SubjectRecord named(const std::string& name, std::int32_t age = 20) {
    engine::SubjectRecord record;
    record.name = name;
    record.age = age;
    return record;
}

// Runs SessionFiles against a real database in a temporary folder, with the subject dialog and the
// file prompts scripted. Every test starts with no current subject and one unsaved session in the
// store. A subject becomes current through chooses() followed by files.subjectInfo(), through the
// dialog a save opens, or through opening a file.
class SubjectLibraryFlows : public testing::TemporaryFolder {
protected:
    void SetUp() override {
        TemporaryFolder::SetUp();
        data = folder / "DATA";
        auto owned = std::make_unique<SqliteSubjectLibrary>(data.string(), &chooser);
        library = owned.get();
        context->session.subjects = std::move(owned);
        context->paths.dataFolder = data.string();
        library->KelsaInicA((folder / "elsewhere").string(), "VARNE");  // the subjects stay in the data folder
        ASSERT_TRUE(library->isOpen()) << library->openError();
        unsavedSerie("Custom");
    }

    // One serie of two tests, one of them a correct lunge of 250 ms, unsaved.
    void unsavedSerie(const char* setupName) {
        engine::SessionStore& store = context->session.store;
        store.setupName = setupName;
        store.currentSerie = 0;
        store.series[0].assignment = "T1";
        store.series[0].tests[0] = {250, 410, 7, 1, 0};
        // A test without a reaction time. It counts as a test but not in the mean, so this serie
        // gives 2 tests and a mean of 250 / 1 = 250 ms, not (250 + 0) / 2 = 125.
        store.series[0].tests[1] = {0, 0, 0, 0, 21};
        store.series[0].testCount = 2;
        store.startTime = 1700000000;
        store.headerValid = true;
        store.saved = false;
    }

    std::int64_t add(const std::string& name) { return *library->database().add(named(name)); }
    // The answer stays in force for later dialogs too, until onChoose is replaced.
    void chooses(std::int64_t id) {
        chooser.onChoose = [id](SubjectStore&) { return id; };
    }
    // Writes a data file whose stored subject is `name`.
    std::string fileOf(const std::string& name, const std::string& file) {
        // Takes the session now in the store and replaces only its subject. The file is written
        // directly, past SessionFiles and the library, so the database has no entry for it until a
        // test records one or opens the file.
        files::SessionData session = files::SessionOf(context->session.store);
        session.subject = named(name);
        const std::string path = (folder / file).string();
        EXPECT_TRUE(files::WriteDataFile(path, session).ok());
        return path;
    }

    fs::path data;
    // Must be declared before context: members are destroyed in reverse order, and the library
    // owned by the context holds a pointer to this chooser.
    ScriptedChooser chooser;
    // Not an owner: the object belongs to context->session.subjects and dies when that pointer is
    // replaced.
    SqliteSubjectLibrary* library = nullptr;
    std::unique_ptr<control::ZvarneContext> context = std::make_unique<control::ZvarneContext>();
    zvarne::testing::ScriptedPrompt prompt;
    // Built from parts of *context and from prompt, so it has to stay below both. It works on the
    // same session the tests change through context, including a subject library put there later.
    control::SessionFiles files{context->session, context->setup.protocol, context->paths, prompt};
};

TEST_F(SubjectLibraryFlows, SaveWithoutASubjectAsksForOneAndCancellingWritesNothing) {
    EXPECT_FALSE(files.save());
    EXPECT_EQ(chooser.dialogs, 1);
    // Fixes the order of the two dialogs: the subject is asked for first, because the folder
    // offered for the file depends on it.
    EXPECT_TRUE(prompt.fileDialogs.empty()) << "no file dialog after the subject dialog was cancelled";
    EXPECT_FALSE(context->session.store.saved);
}

TEST_F(SubjectLibraryFlows, SaveGoesToTheSubjectsOwnFolderAndIntoItsHistory) {
    // The subject is created in the dialog, as a user would.
    chooser.onChoose = [](SubjectStore& database) { return database.add(named("Anna Nováková", 17)); };
    // Folders are named id_name. The first subject of a new database gets id 1, so the path can be
    // written down before the subject exists, and sessionsOf(1) below means the same subject.
    const fs::path expectedFolder = data / "1_Anna Nováková";
    prompt.fileAnswers = {(expectedFolder / "a.vrn").string()};
    ASSERT_TRUE(files.save());
    EXPECT_EQ(prompt.fileDialogs.at(0).initialFolder, expectedFolder.string());
    EXPECT_TRUE(fs::is_directory(expectedFolder));
    EXPECT_TRUE(prompt.messages.empty()) << prompt.messages.front();

    files::SessionData written;
    ASSERT_TRUE(files::ReadDataFile((expectedFolder / "a.vrn").string(), written).ok());
    EXPECT_EQ(written.subject.name, "Anna Nováková");
    EXPECT_EQ(written.subject.age, 17);

    const auto sessions = library->database().sessionsOf(1);
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].path, (expectedFolder / "a.vrn").string());
    EXPECT_EQ(sessions[0].startTime, 1700000000);
    EXPECT_EQ(sessions[0].setupName, "Custom");
    EXPECT_EQ(sessions[0].series, 1);
    EXPECT_EQ(sessions[0].tests, 2);
    // Only the 250 ms lunge enters the mean, although the entry counts 2 tests.
    EXPECT_EQ(sessions[0].meanReactionMs, 250.0);

    // With a current subject the next save asks nothing about the subject.
    context->session.store.saved = false;
    prompt.fileAnswers = {(expectedFolder / "b.vrn").string()};
    ASSERT_TRUE(files.save());
    EXPECT_EQ(chooser.dialogs, 1);
    // The entry follows the session, not the path: the second save moves it from a.vrn to b.vrn
    // instead of adding another.
    ASSERT_EQ(library->database().sessionsOf(1).size(), 1u) << "the same session, saved under another name";
    EXPECT_EQ(library->database().sessionsOf(1)[0].path, (expectedFolder / "b.vrn").string());

    // A new session is a new entry.
    context->session.forgetSessionOnScreen();
    prompt.fileAnswers = {(expectedFolder / "c.vrn").string()};
    ASSERT_TRUE(files.save());
    EXPECT_EQ(library->database().sessionsOf(1).size(), 2u);
}

// Follows one entry through save, restart, open, a further serie and a save under a new name. The
// entry has to be found again from the opened file, otherwise the last save would add a second one
// and the shared tests would count twice.
TEST_F(SubjectLibraryFlows, AnOpenedSessionContinuedAndSavedUnderAnotherNameIsCountedOnce) {
    const std::int64_t anna = add("Anna");
    chooses(anna);
    // Makes Anna current before the save, so saving goes straight to the file dialog.
    files.subjectInfo();
    const std::string first = (data / "1_Anna" / "monday.vrn").string();
    const std::string continued = (data / "1_Anna" / "monday-more.vrn").string();
    prompt.fileAnswers = {first};
    ASSERT_TRUE(files.save());

    context->session.forgetSessionOnScreen();  // as after a restart
    prompt.fileAnswers = {first};
    // Opening ties the session on screen to the entry recorded for this path, which the next save
    // then updates.
    ASSERT_TRUE(files.open());
    EXPECT_EQ(prompt.fileDialogs.back().initialFolder, (data / "1_Anna").string());
    engine::SessionStore& store = context->session.store;
    store.currentSerie = 1;  // "Continue with same subject": one more serie
    store.series[1].tests[0] = {300, 480, 7, 1, 0};
    store.series[1].testCount = 1;
    store.saved = false;
    prompt.fileAnswers = {continued};
    ASSERT_TRUE(files.save());

    auto sessions = library->database().sessionsOf(anna);
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].path, continued);
    EXPECT_EQ(sessions[0].series, 2);
    // The mean runs over the timed tests of both series: (250 + 300) / 2 = 275. The untimed test
    // of the first serie is left out here too.
    EXPECT_EQ(sessions[0].meanReactionMs, 275.0);

    // The first file opened again is an older copy of the same session.
    prompt.fileAnswers = {first};
    // No entry has the path monday.vrn any more, as it moved to monday-more.vrn. The file must
    // still be recognised as the same session, and the entry must keep pointing to the newer,
    // longer file.
    ASSERT_TRUE(files.open());
    sessions = library->database().sessionsOf(anna);
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].path, continued);
    EXPECT_TRUE(prompt.messages.empty()) << prompt.messages.front();
}

TEST_F(SubjectLibraryFlows, TheCurrentSubjectWinsOverTheNameInTheFile) {
    const std::int64_t anna = add("Anna");
    const std::int64_t bea = add("Bea");
    chooses(bea);
    files.subjectInfo();
    const std::string annas = fileOf("Anna", "annas.vrn");
    // Entered by hand, since fileOf leaves the database alone. Anna now owns the file both by its
    // stored name and by its entry, while Bea is current.
    ASSERT_TRUE(library->database().recordSession(IndexEntryOf(anna, annas, files::SessionOf(context->session.store))));

    // This answer decides who keeps the entry. Picked by way of the data folder, the file stays
    // Anna's; with SubjectFolder the entry would move to the current subject, as
    // AFileFromOutsideTheSubjectsFolderJoinsItsSessions shows.
    chooser.loadAnswer = SubjectChooser::LoadSource::DataFolder;
    prompt.fileAnswers = {annas};
    ASSERT_TRUE(files.open());
    EXPECT_EQ(chooser.loadShownWith, "Bea");
    EXPECT_EQ(prompt.fileDialogs.at(0).initialFolder, data.string());
    EXPECT_EQ(context->session.store.subject.name, "Bea");
    // Opening does not take a file away from the subject it was saved for.
    EXPECT_EQ(library->database().sessionsOf(anna).size(), 1u);
    EXPECT_TRUE(library->database().sessionsOf(bea).empty());
}

TEST_F(SubjectLibraryFlows, WithoutACurrentSubjectTheFilesSubjectBecomesCurrent) {
    const std::int64_t anna = add("Anna");
    struct Case {
        std::string storedName;
        bool known;
    };
    // Anna is in the database already and has to be matched by name; the other name has to be
    // added. Its quotes, semicolon and dashes mean something in SQL, yet must come back unchanged
    // from the file, the record and the search.
    for (const Case& c : {Case{"Anna", true}, Case{"Cyril \"Cy\" O'Neil; --", false}}) {
        SCOPED_TRACE(c.storedName);
        control::ZvarneContext& ctx = *context;
        // Four characters give Anna.vrn and Cyri.vrn, which keeps the punctuation of the second
        // name out of the path.
        const std::string path = fileOf(c.storedName, c.storedName.substr(0, 4) + ".vrn");
        chooser.loadAnswer = SubjectChooser::LoadSource::DataFolder;
        // A library just started: nothing current.
        ctx.session.subjects = std::make_unique<SqliteSubjectLibrary>(data.string(), &chooser);
        // The assignment above destroyed the fixture's library, so the member `library` must not
        // be used from here on; `current` takes its place.
        auto* current = static_cast<SqliteSubjectLibrary*>(ctx.session.subjects.get());
        current->KelsaInicA(data.string(), "VARNE");
        prompt.fileAnswers = {path};
        ASSERT_TRUE(files.open());
        EXPECT_EQ(ctx.session.store.subject.name, c.storedName);
        const auto subject = current->currentSubject();
        ASSERT_TRUE(subject);
        EXPECT_EQ(subject->record.name, c.storedName);
        if (c.known) {
            EXPECT_EQ(subject->id, anna) << "found by name, not added again";
        }
        EXPECT_EQ(current->database().list(c.storedName).size(), 1u);
        // With nobody current, opening also records the file for its own subject, even though it
        // was picked by way of the data folder.
        ASSERT_EQ(current->database().sessionsOf(subject->id).size(), 1u);
        EXPECT_EQ(current->database().sessionsOf(subject->id)[0].path, path);
    }
}

// An empty name can't identify anyone, so the file opens but no subject is added and none becomes
// current.
TEST_F(SubjectLibraryFlows, AFileWithoutANameMakesUpNoSubject) {
    const std::string path = fileOf("", "nameless.vrn");
    chooser.loadAnswer = SubjectChooser::LoadSource::DataFolder;
    prompt.fileAnswers = {path};
    ASSERT_TRUE(files.open());
    EXPECT_FALSE(library->KelsaPlatny());
    EXPECT_TRUE(library->database().list().empty());
}

TEST_F(SubjectLibraryFlows, AFileFromOutsideTheSubjectsFolderJoinsItsSessions) {
    const std::int64_t anna = add("Anna");
    const std::int64_t bea = add("Bea");
    chooses(anna);
    files.subjectInfo();
    // Three subjects compete here: the file names Someone, the entry belongs to Bea, and Anna is
    // current. Anna wins both the name on screen and the entry.
    const std::string elsewhere = fileOf("Someone", "elsewhere.vrn");
    ASSERT_TRUE(
        library->database().recordSession(IndexEntryOf(bea, elsewhere, files::SessionOf(context->session.store))));
    chooser.loadAnswer = SubjectChooser::LoadSource::SubjectFolder;
    prompt.fileAnswers = {elsewhere};
    ASSERT_TRUE(files.open());
    EXPECT_EQ(prompt.fileDialogs.at(0).initialFolder, (data / "1_Anna").string());
    EXPECT_EQ(context->session.store.subject.name, "Anna");
    ASSERT_EQ(library->database().sessionsOf(anna).size(), 1u);
    EXPECT_EQ(library->database().sessionsOf(anna)[0].path, elsewhere);
    EXPECT_TRUE(library->database().sessionsOf(bea).empty()) << "picked for Anna, so Anna's now";
}

// The folder keeps the name it was first given. Were it derived from the present name, a rename
// would part the subject from the files already saved there.
TEST_F(SubjectLibraryFlows, ARenamedSubjectKeepsItsFolder) {
    const std::int64_t anna = add("Anna");
    chooses(anna);
    files.subjectInfo();
    std::string before;
    library->KelsaDataNameA(before);
    // Goes straight to the database without telling the library, so the new name below shows that
    // the library reads the record afresh. The folder is asked for through two different calls,
    // which must agree.
    ASSERT_TRUE(library->database().update(anna, named("Anna Nováková")));
    std::string after;
    library->KelsaDirA(after);
    EXPECT_EQ(after, before);
    EXPECT_EQ(library->currentSubjectName(), "Anna Nováková");
}

// The dialog's answer reaches the caller as a number: 0 for Cancel, and separate values for the
// two folders.
TEST_F(SubjectLibraryFlows, LoadDialogAnswers) {
    struct Case {
        SubjectChooser::LoadSource answer;
        int expected;
    };
    for (const Case& c :
         {Case{SubjectChooser::LoadSource::Cancel, 0},
          Case{SubjectChooser::LoadSource::SubjectFolder, subject_library::SubjectLibrary::kLoadFromSubjectFolder},
          Case{SubjectChooser::LoadSource::DataFolder, 1}}) {
        chooser.loadAnswer = c.answer;
        EXPECT_EQ(library->KLoadDialog(), c.expected);
    }
    EXPECT_EQ(chooser.loadShownWith, "") << "no current subject";
}

// The store holds its own copy of the record, replaced only when the dialog is confirmed. Changes
// made in the database during a cancelled dialog therefore don't reach the session on screen, not
// even a removal.
TEST_F(SubjectLibraryFlows, SubjectInfoCancelledOrDeletedLeavesTheRecord) {
    const std::int64_t anna = add("Anna");
    chooses(anna);
    files.subjectInfo();
    EXPECT_EQ(context->session.store.subject.name, "Anna");

    // Edited in the dialog, then cancelled: the record stays as it was.
    chooser.onChoose = [anna](SubjectStore& database) {
        EXPECT_TRUE(database.update(anna, named("Anna B.")));
        return std::nullopt;
    };
    files.subjectInfo();
    EXPECT_EQ(chooser.shownWith, anna) << "the dialog opens on the current subject";
    EXPECT_EQ(context->session.store.subject.name, "Anna");
    EXPECT_TRUE(library->KelsaPlatny());

    // Deleted in the dialog: no current subject any more, the next Save asks again.
    chooser.onChoose = [anna](SubjectStore& database) {
        EXPECT_TRUE(database.remove(anna));
        return std::nullopt;
    };
    files.subjectInfo();
    EXPECT_FALSE(library->KelsaPlatny());
    EXPECT_EQ(context->session.store.subject.name, "Anna");
    chooser.onChoose = nullptr;
    EXPECT_FALSE(files.save());
    // Three dialogs came from subjectInfo and the fourth from the save, which found no current
    // subject.
    EXPECT_EQ(chooser.dialogs, 4);
}

TEST_F(SubjectLibraryFlows, ASubjectRemovedByAnotherProgramIsNoLongerCurrent) {
    const std::int64_t anna = add("Anna");
    chooses(anna);
    files.subjectInfo();
    // A second connection to the same database file plays the other program. The library has to
    // look the subject up when asked; a remembered id alone would still count as current.
    SubjectDatabase other;
    ASSERT_TRUE(other.open((data / kDatabaseFileName).string()));
    ASSERT_TRUE(other.remove(anna));
    EXPECT_FALSE(library->KelsaPlatny());
    std::string folderAsked;
    library->KelsaDirA(folderAsked);
    EXPECT_EQ(folderAsked, data.string()) << "the data folder, not a removed subject's";
}

// Each name becomes part of a folder name, and some hold separators, parent steps or control
// characters. Whatever is made of them, the result must be one existing folder directly inside the
// data folder.
TEST_F(SubjectLibraryFlows, NoNameLeadsOutOfTheDataFolder) {
    for (const char* name : {"../../etc", "/", "..", "a/../../b", "\x01\x7f"}) {
        SCOPED_TRACE(name);
        chooses(add(name));
        files.subjectInfo();
        std::string subjectFolder;
        library->KelsaDataNameA(subjectFolder);
        // Both sides are resolved before they are compared, so a leftover ".." or a symbolic link
        // in the temporary path can't distort the result.
        const fs::path made = fs::weakly_canonical(subjectFolder);
        EXPECT_EQ(made.parent_path(), fs::weakly_canonical(data));
        EXPECT_TRUE(fs::is_directory(made));
    }
}

// Stands outside the fixture, whose SetUp requires a database that opens.
TEST(SubjectLibraryOpen, ADatabaseThatCannotBeOpenedIsReported) {
    const fs::path blocker = fs::temp_directory_path() / ("zvarne-blocker-" + std::to_string(::getpid()));
    { std::ofstream(blocker) << "a file where the data folder should be"; }
    // The data folder's path is taken by a plain file, so no database can be created below it. The
    // failure must show in isOpen and openError, and the later calls must simply answer false.
    SqliteSubjectLibrary library(blocker.string());
    library.KelsaInicA("/unused", "VARNE");
    EXPECT_FALSE(library.isOpen());
    EXPECT_FALSE(library.openError().empty());
    EXPECT_FALSE(library.KSubjectDialog());
    EXPECT_FALSE(library.KelsaPlatny());
    fs::remove(blocker);
}

}  // namespace
}  // namespace zvarne::subjects

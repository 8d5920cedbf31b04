/*
 * Checks how SessionFiles saves and opens sessions, using real files in a temporary folder, an
 * in-memory subject library and scripted dialogs. Saving takes the subject, then the file name,
 * writes the data file with its traces beside it, and removes the journal last. Opening first
 * settles what happens to unsaved results and replaces the session only once the file has been
 * read. Throughout, a step that is cancelled or fails must leave the results in memory, marked
 * unsaved and still in the journal.
 */
#include "control/session/session_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "control/zvarne_context.h"
#include "files/data_file.h"
#include "files/session_journal.h"
#include "files/session_traces.h"
#include "subject_library/in_memory_subject_library.h"
#include "tests/support/scripted_prompt.h"
#include "tests/support/temporary_folder.h"

namespace zvarne::control {
namespace {

namespace fs = std::filesystem;

// Every test starts from an unsaved session of one serie with its journal on disk, and a library
// that confirms "Fencer A" whenever it is asked for a subject.
class SessionFilesFixture : public testing::TemporaryFolder {
protected:
    void SetUp() override {
        // Comes first because the paths below are built on the base's folder.
        TemporaryFolder::SetUp();
        fs::create_directories(folder / "subjects");
        context->paths.dataFolder = (folder / "DATA").string();
        // This folder is the one that Save and Open propose and that Save compares the chosen path
        // with.
        library().KelsaInicA((folder / "subjects").string(), "VARNE");
        // The return value plays the dialog's button: true confirms the subject, false cancels.
        library().setChooser([](engine::SubjectRecord& subject) {
            subject.name = "Fencer A";
            return true;
        });
        // One serie of two tests, unsaved.
        engine::SessionStore& store = context->session.store;
        store.setupName = "Custom";
        store.currentSerie = 0;
        store.series[0].assignment = "T1";
        // Only the first test gets values; the second keeps its defaults and still counts, as
        // testCount is 2.
        store.series[0].tests[0] = {250, 410, 7, 1, 0};
        store.series[0].testCount = 2;
        store.startTime = 1700000000;
        store.saved = false;
        fs::create_directories(folder / "DATA");
        context->session.journal.setPath((folder / "DATA" / "session.journal").string());
        // Writes the journal once. A test that changes the store afterwards and relies on the
        // journal has to call this again.
        context->session.journal.sessionChanged(store);
    }
    // Must name the same file as the path set in SetUp.
    bool journalExists() const { return fs::exists(folder / "DATA" / "session.journal"); }
    // A trace for each of the two tests, kept with its result; returns them.
    std::vector<files::PackedTrace> keepTraces() {
        // Onset and sample count differ between the two traces (20 and 40 for the first, 21 and 41
        // for the second), so swapped traces would not compare equal.
        for (std::int32_t test = 0; test < 2; ++test) {
            const engine::TestRecord& result = context->session.store.series[0].tests[static_cast<std::size_t>(test)];
            context->session.traces.keep(
                files::Pack(0, test, 20 + test, false, files::ResultCheck(result),
                            std::vector<std::uint8_t>(static_cast<std::size_t>(40 + test), 0xFE)));
        }
        return context->session.traces.all();
    }
    subject_library::InMemorySubjectLibrary& library() {
        // An unchecked cast: it relies on the context holding an in-memory library.
        return static_cast<subject_library::InMemorySubjectLibrary&>(*context->session.subjects);
    }
    std::string subjectFile(const char* name) const { return (folder / "subjects" / name).string(); }

    std::unique_ptr<ZvarneContext> context = std::make_unique<ZvarneContext>();
    testing::ScriptedPrompt prompt;
    // Built last, since it takes the context's parts and the prompt declared above it.
    SessionFiles files{context->session, context->setup.protocol, context->paths, prompt};
};

TEST_F(SessionFilesFixture, SaveAsksForTheSubjectThenTheFileInTheSubjectsFolder) {
    // The answer the file dialog will give. With none scripted, the dialog counts as cancelled.
    prompt.fileAnswers = {subjectFile("a.vrn")};
    ASSERT_TRUE(files.save());
    EXPECT_EQ(prompt.fileDialogs[0].initialFolder, (folder / "subjects").string());
    EXPECT_EQ(prompt.fileDialogs[0].filter, "Zvarne Files (*.vrn)");
    EXPECT_TRUE(prompt.fileDialogs[0].confirmOverwrite);
    // The space in the subject's name becomes an underscore; what follows the name is left open.
    EXPECT_EQ(prompt.fileDialogs[0].initialName.rfind("Fencer_A_", 0), 0u) << prompt.fileDialogs[0].initialName;
    EXPECT_TRUE(context->session.store.saved);
    EXPECT_EQ(context->session.dataFileTitle, "a");
    EXPECT_FALSE(journalExists()) << "saved results need no journal";
    // Read back from disk, so that the check covers what was written and not what is in memory.
    files::SessionData written;
    ASSERT_TRUE(files::ReadDataFile(subjectFile("a.vrn"), written).ok());
    EXPECT_EQ(written.subject.name, "Fencer A");
    EXPECT_EQ(written.series.at(0).tests.size(), 2u);
    EXPECT_TRUE(prompt.messages.empty());
}

// A session saved or opened before is proposed back to its file, not under a new name beside it.
TEST_F(SessionFilesFixture, SaveProposesTheFileTheSessionCameFrom) {
    prompt.fileAnswers = {subjectFile("a.vrn")};
    ASSERT_TRUE(files.save());
    // A folder other than the subject's, so that the proposal shows which of the two was used.
    fs::create_directories(folder / "elsewhere");
    const std::string opened = (folder / "elsewhere" / "b.vrn").string();
    fs::copy_file(subjectFile("a.vrn"), opened);
    ASSERT_TRUE(files.openFile(opened, {}));
    context->session.store.saved = false;  // a serie more, as after Continue with same subject
    prompt.fileAnswers = {opened};
    ASSERT_TRUE(files.save());
    EXPECT_EQ(prompt.fileDialogs.back().initialFolder, (folder / "elsewhere").string());
    EXPECT_EQ(prompt.fileDialogs.back().initialName, "b.vrn");
}

// After a longer session on screen, an opened file shows one of its own series: its last.
TEST_F(SessionFilesFixture, OpenShowsASerieTheFileHolds) {
    prompt.fileAnswers = {subjectFile("one.vrn")};
    ASSERT_TRUE(files.save());
    engine::SessionStore& store = context->session.store;
    // As if five series were on screen. The file holds one, so index 4 kept after opening would
    // point at a serie the file does not have.
    store.currentSerie = 4;
    store.shownSerie = 4;
    ASSERT_TRUE(files.openFile(subjectFile("one.vrn"), {}));
    EXPECT_EQ(store.currentSerie.load(), 0);
    EXPECT_EQ(store.shownSerie, 0);
}

TEST_F(SessionFilesFixture, ProposedFileNameKeepsTheNamesLetters) {
    struct Case {
        const char* subject;
        const char* expectedStart;
    };
    // Accented letters stay, spaces and the apostrophe become underscores, and leading dots and
    // slashes go, so "../x" gives "x_". A name with nothing usable falls back to "session_".
    for (const Case& c : {Case{"Anna Nováková", "Anna_Nováková_"}, Case{"Bea O'Neil; --", "Bea_O_Neil_"},
                          Case{"../x", "x_"}, Case{"", "session_"}, Case{"  ", "session_"}}) {
        context->session.store.subject.name = c.subject;
        const std::string proposed = files.proposedFileName();
        EXPECT_EQ(proposed.rfind(c.expectedStart, 0), 0u) << proposed;
        // A slash in the proposal would make part of the subject's name a folder.
        EXPECT_EQ(proposed.find('/'), std::string::npos) << proposed;
        EXPECT_EQ(proposed.substr(proposed.size() - 4), ".vrn");
    }
}

// "Subject Info": a confirmed subject fills the record, a cancelled dialog leaves it; neither makes
// the session unsaved.
TEST_F(SessionFilesFixture, SubjectInfoChangesOnlyTheSubject) {
    // Starts from saved, so that a dialog which wrongly marked the session unsaved would show.
    context->session.store.saved = true;
    library().setChooser([](engine::SubjectRecord& subject) {
        subject.name = "Fencer B";
        subject.age = 19;
        return true;
    });
    files.subjectInfo();
    EXPECT_EQ(context->session.store.subject.name, "Fencer B");
    EXPECT_EQ(context->session.store.subject.age, 19);
    library().setChooser([](engine::SubjectRecord& subject) {
        // Changes the record and then cancels: whatever the dialog wrote before that must not
        // reach the session.
        subject.name = "never";
        return false;
    });
    files.subjectInfo();
    EXPECT_EQ(context->session.store.subject.name, "Fencer B");
    EXPECT_TRUE(context->session.store.saved);
}

// With a current subject, Save writes the record as it stands in memory.
TEST_F(SessionFilesFixture, SaveWithACurrentSubjectKeepsTheRecordAsItIs) {
    prompt.fileAnswers = {subjectFile("a.vrn")};
    ASSERT_TRUE(files.save());  // the dialog makes "Fencer A" current
    // Changed in memory only. A Save that took the record from the library again would lose this
    // text.
    context->session.store.subject.comment1 = "edited since";
    context->session.store.saved = false;
    prompt.fileAnswers = {subjectFile("b.vrn")};
    ASSERT_TRUE(files.save());
    files::SessionData written;
    ASSERT_TRUE(files::ReadDataFile(subjectFile("b.vrn"), written).ok());
    EXPECT_EQ(written.subject.comment1, "edited since");
}

TEST_F(SessionFilesFixture, SaveOutsideTheSubjectsFolderWarnsAndWrites) {
    // Directly in the temporary folder, one level above the subject's. The warning informs and
    // does not stop the save.
    prompt.fileAnswers = {(folder / "elsewhere.vrn").string()};
    ASSERT_TRUE(files.save());
    EXPECT_EQ(prompt.messages,
              std::vector<std::string>{"You are about to store data outside of predefined directory."});
    EXPECT_TRUE(fs::exists(folder / "elsewhere.vrn"));
}

TEST(IsInFolder, ComparesWholeFolderNames) {
    // A path is inside when the folder's whole name is followed by a separator, ignoring case.
    // Comparing beginnings alone would accept "1_Ann_old" for "1_Ann". The folder itself is not
    // inside, and an empty folder name contains nothing.
    const struct {
        const char* path;
        const char* folder;
        bool inside;
    } cases[] = {
        {"/d/DATA/1_Ann/x.vrn", "/d/DATA/1_Ann", true},
        {"/d/DATA/1_Ann/x.vrn", "/d/DATA/1_Ann/", true},
        {"/d/data/1_ann/x.vrn", "/d/DATA/1_Ann", true},  // as the file dialogs compare
        {"/d/DATA/1_Ann/deeper/x.vrn", "/d/DATA/1_Ann", true},
        {"/d/DATA/1_Ann_old/x.vrn", "/d/DATA/1_Ann", false},
        {"/d/DATA/1_Annx.vrn", "/d/DATA/1_Ann", false},
        {"/d/DATA/1_Ann", "/d/DATA/1_Ann", false},
        {"/x.vrn", "/", true},
        {"/d/x.vrn", "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsInFolder(c.path, c.folder), c.inside) << c.path << " in " << c.folder;
}

TEST_F(SessionFilesFixture, SaveBesideTheSubjectsFolderUnderALongerNameWarns) {
    // "subjects_old" begins with the text "subjects", so only a comparison of whole names notices
    // that it is another folder.
    prompt.fileAnswers = {(folder / "subjects_old" / "b.vrn").string()};
    // Save does not create missing folders, so this one must exist for the write to succeed.
    fs::create_directories(folder / "subjects_old");
    ASSERT_TRUE(files.save());
    EXPECT_EQ(prompt.messages,
              std::vector<std::string>{"You are about to store data outside of predefined directory."});
}

// What a copy for elsewhere (a club's outbox) sees of the save, step by step.
struct CopyWitness : files::SessionCopy {
    // Called at the moment of confirmation, so that the test can look at the disk right then.
    std::function<void()> atConfirm;
    // Points at flags owned by the test: the copy is gone by the time they are read.
    bool* confirmed;
    bool* dropped;
    CopyWitness(std::function<void()> check, bool* c, bool* d)
        : atConfirm(std::move(check)), confirmed(c), dropped(d) {}
    // Being destroyed without a confirmation is how a copy learns that the save failed.
    ~CopyWitness() override {
        if (!*confirmed) *dropped = true;
    }
    std::optional<std::string> confirm() override {
        atConfirm();
        *confirmed = true;
        // No message to report; the save then counts as successful.
        return std::nullopt;
    }
};

// No moment of a save may leave the file written and the journal gone with the
// copy unconfirmed: the copy is prepared before the file, while the journal
// already knows the file and the session's identity, and confirmed once the
// file is whole, while the journal still holds the session.
TEST_F(SessionFilesFixture, TheCopyIsPreparedBeforeTheFileAndConfirmedBeforeTheJournalGoes) {
    const std::string path = subjectFile("c.vrn");
    const std::string journal = (folder / "DATA" / "session.journal").string();
    bool confirmed = false, dropped = false;
    std::string copiedIdentity;
    // Kept apart from path because the hook below serves two saves with different targets.
    std::string expectedPath = path;
    // Called during each save, after the journal has been told of the new file and before the file
    // is written. The expectations inside therefore describe the disk at that moment, not at the
    // end of the save.
    context->session.copySavedSession =
        [&](const files::SessionData& session, const std::vector<std::uint8_t>&, const std::string& identity,
            const std::string& dataFilePath) -> Result<std::unique_ptr<files::SessionCopy>> {
        copiedIdentity = identity;
        EXPECT_EQ(session.series.size(), 1u);
        EXPECT_EQ(dataFilePath, expectedPath);
        EXPECT_FALSE(fs::exists(dataFilePath)) << "prepared before the file";
        const files::RecoveredJournal journaled = files::RecoverJournal(journal);
        EXPECT_EQ(journaled.origin, (files::SessionOrigin{dataFilePath, identity}))
            << "a kill now recovers the same session";
        return std::unique_ptr<files::SessionCopy>(std::make_unique<CopyWitness>(
            [&] {
                EXPECT_TRUE(fs::exists(path));
                EXPECT_TRUE(journalExists()) << "the journal goes last";
            },
            &confirmed, &dropped));
    };
    prompt.fileAnswers = {path};
    ASSERT_TRUE(files.save());
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(copiedIdentity.size(), 32u);
    // The session keeps its identity after the save, so that saving it again does not make it
    // another session.
    EXPECT_EQ(context->session.sessionIdentity, copiedIdentity);

    EXPECT_FALSE(journalExists());

    // A save that fails drops its copy unconfirmed, and the results stay unsaved.
    context->session.store.saved = false;
    // The successful save removed the journal, so it is written again to give the failing save
    // something to protect.
    context->session.journal.sessionChanged(context->session.store);
    // Reset for the second copy. The flag dropped is still false here, since the first copy was
    // confirmed.
    confirmed = false;
    // The folder does not exist, so the copy is prepared and then the write fails.
    expectedPath = (folder / "no such folder" / "d.vrn").string();
    const auto failed = files.saveTo(expectedPath);
    EXPECT_FALSE(failed.ok());
    EXPECT_FALSE(confirmed);
    EXPECT_TRUE(dropped);
    EXPECT_FALSE(context->session.store.saved);
    // During the attempt the journal named d.vrn, as the hook checked; after the failure it must
    // name c.vrn again.
    EXPECT_EQ(files::RecoverJournal(journal).origin, (files::SessionOrigin{path, copiedIdentity}))
        << "the journal names the file the session is in, not the one that failed";
}

TEST_F(SessionFilesFixture, SaveThatDoesNotHappenKeepsTheResultsUnsaved) {
    // The three refusals follow the order of a save: choosing the subject, choosing the file,
    // writing it.
    library().setChooser([](engine::SubjectRecord&) { return false; });
    EXPECT_FALSE(files.save()) << "no subject chosen";
    library().setChooser([](engine::SubjectRecord&) { return true; });
    EXPECT_FALSE(files.save()) << "file dialog cancelled";
    // The folder "missing" was never created.
    prompt.fileAnswers = {subjectFile("missing/a.vrn")};
    EXPECT_FALSE(files.save()) << "cannot be written";
    // Exactly one message for three attempts: cancelling is the user's own doing and is not
    // reported, a failed write is.
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].rfind("File Save Error\n", 0), 0u) << prompt.messages[0];
    EXPECT_FALSE(context->session.store.saved);
    EXPECT_TRUE(journalExists()) << "unsaved results stay journaled";
    EXPECT_EQ(context->session.dataFileTitle, "");
}

TEST_F(SessionFilesFixture, OfferToSaveLetsTheCallerGoOnOnlyWhenNothingIsLost) {
    // A case without a file plays a cancelled file dialog. Answering No counts as settled: the
    // results are marked saved and the journal goes, although nothing was written.
    const struct {
        const char* name;
        bool answer;
        std::optional<std::string> file;
        bool goOn;
        bool saved;
    } cases[] = {{"No lets them go", false, std::nullopt, true, true},
                 {"Yes, then cancel", true, std::nullopt, false, false},
                 {"Yes, then saved", true, std::string("b.vrn"), true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        context->session.store.saved = false;
        prompt.yesNoAnswers = {c.answer};
        prompt.fileAnswers = {c.file ? std::optional<std::string>(subjectFile(c.file->c_str())) : std::nullopt};
        EXPECT_EQ(files.offerToSave(), c.goOn);
        EXPECT_EQ(context->session.store.saved, c.saved);
        // The journal exists exactly as long as the results are unsaved.
        EXPECT_EQ(journalExists(), !c.saved);
        // Gives the next case a journal to start from, since this one may have removed it.
        context->session.journal.sessionChanged(context->session.store);
    }
    // The last case left the session saved, so the number of questions must not grow any more.
    const std::size_t asked = prompt.questions.size();
    EXPECT_TRUE(files.offerToSave());
    EXPECT_EQ(prompt.questions.size(), asked) << "saved results: nothing to ask";
}

// A box closed without an answer (Esc, its close button) is no No: whatever
// would have let the results go stops, and the results and their journal stay.
TEST_F(SessionFilesFixture, ClosingTheSaveQuestionLetsNoResultsGo) {
    // Puts a.vrn on disk, so that the commands below have a file they could open.
    prompt.fileAnswers = {subjectFile("a.vrn")};
    ASSERT_TRUE(files.save());
    const struct {
        const char* name;
        std::function<bool()> command;
    } commands[] = {
        {"closing the window or a new session", [&] { return files.offerToSave(); }},
        {"Open", [&] { return files.open(); }},
        {"a recent file", [&] { return files.openNamedFile(subjectFile("a.vrn")); }},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        // Differs from the "T1" in a.vrn: a command that opened the file after all would bring
        // "T1" back and be noticed.
        context->session.store.series[0].assignment = "measured since";
        context->session.store.saved = false;
        context->session.journal.sessionChanged(context->session.store);
        prompt.replies = {control::Prompt::Reply::Closed};
        // A file is ready even though no dialog should appear, so a command that wrongly went on
        // would succeed and fail the checks.
        prompt.fileAnswers = {subjectFile("a.vrn")};
        // The prompt collects questions over the whole test, so each round compares with the
        // number at its own start.
        const std::size_t asked = prompt.questions.size();

        EXPECT_FALSE(c.command());
        EXPECT_EQ(prompt.questions.size(), asked + 1);
        EXPECT_EQ(prompt.questions.back(), "Data not saved. Save?");
        EXPECT_FALSE(context->session.store.saved);
        EXPECT_EQ(context->session.store.series[0].assignment, "measured since");
        EXPECT_TRUE(journalExists());
    }
}

TEST_F(SessionFilesFixture, OpenReplacesTheSessionAndTitleOnlyWhenTheFileIsRead) {
    prompt.fileAnswers = {subjectFile("a.vrn")};
    ASSERT_TRUE(files.save());
    // Makes memory differ from a.vrn, which still says "T1". The text then tells which of the two
    // is on screen.
    context->session.store.series[0].assignment = "changed";
    context->session.store.saved = false;

    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // file is opened.
    std::ofstream(subjectFile("broken.vrn")) << "not a data file";
    prompt.yesNoAnswers = {false};
    prompt.fileAnswers = {subjectFile("broken.vrn")};
    EXPECT_FALSE(files.open());
    EXPECT_EQ(context->session.store.series[0].assignment, "changed") << "a failed read changes nothing";
    EXPECT_EQ(context->session.dataFileTitle, "a");
    ASSERT_FALSE(prompt.messages.empty());
    EXPECT_EQ(prompt.messages.back().rfind("Incompatible data\n", 0), 0u);

    prompt.fileAnswers = {subjectFile("a.vrn")};
    ASSERT_TRUE(files.open());
    EXPECT_EQ(prompt.fileDialogs.back().initialFolder, (folder / "subjects").string());
    EXPECT_EQ(context->session.store.series[0].assignment, "T1");
    EXPECT_TRUE(context->session.store.saved);
    EXPECT_TRUE(context->session.store.headerValid);
    EXPECT_EQ(context->session.dataFileTitle, "a");
}

TEST_F(SessionFilesFixture, ResultsLetGoForAFileStayWhenNoFileIsOpened) {
    prompt.yesNoAnswers = {false};  // No: let them go for the file about to be chosen...
    EXPECT_FALSE(files.open());     // ...but the file dialog is cancelled
    // Answering No takes effect only once another session has been read; until then there is
    // nothing to replace the results.
    EXPECT_FALSE(context->session.store.saved) << "still unsaved";
    EXPECT_TRUE(journalExists()) << "and still journaled";
}

TEST_F(SessionFilesFixture, OpenStopsWhenTheUnsavedResultsWereNotKept) {
    prompt.yesNoAnswers = {true};  // Yes, then the save dialog is cancelled
    EXPECT_FALSE(files.open());
    EXPECT_EQ(prompt.fileDialogs.size(), 1u) << "only the save dialog was shown";
    EXPECT_FALSE(context->session.store.saved);
}

TEST_F(SessionFilesFixture, TheTracesAreSavedBesideTheFileAndOpenedWithIt) {
    const std::vector<files::PackedTrace> kept = keepTraces();
    ASSERT_TRUE(files.saveTo(subjectFile("a.vrn")).ok());
    // The trace file's name is the data file's with "trace" appended.
    EXPECT_TRUE(fs::exists(subjectFile("a.vrntrace")));
    // Emptied so that the traces compared below can only have come from the file.
    context->session.traces.clear();
    ASSERT_TRUE(files.openFile(subjectFile("a.vrn"), {}));
    EXPECT_EQ(context->session.traces.all(), kept);
    EXPECT_TRUE(prompt.messages.empty());
}

// Saved again under another name, the session's traces go to the new file too.
TEST_F(SessionFilesFixture, SavedUnderANewNameTheTracesGoAlong) {
    const std::vector<files::PackedTrace> kept = keepTraces();
    ASSERT_TRUE(files.saveTo(subjectFile("a.vrn")).ok());
    // From here on the session's traces are those read from a file, no longer the ones kept during
    // measuring.
    ASSERT_TRUE(files.openFile(subjectFile("a.vrn"), {}));
    prompt.fileAnswers = {subjectFile("b.vrn")};
    ASSERT_TRUE(files.save());
    EXPECT_EQ(context->session.dataFileTitle, "b");
    EXPECT_TRUE(fs::exists(subjectFile("b.vrntrace")));
    // With the first pair gone, opening b.vrn cannot fall back on the old trace file.
    fs::remove(subjectFile("a.vrn"));
    fs::remove(subjectFile("a.vrntrace"));
    context->session.traces.clear();
    ASSERT_TRUE(files.openFile(subjectFile("b.vrn"), {}));
    EXPECT_EQ(context->session.traces.all(), kept);
}

TEST_F(SessionFilesFixture, AFileWithoutTracesOpensWithNone) {
    // These traces stay in memory on purpose, so that opening a file without any has something to
    // clear.
    keepTraces();
    ASSERT_TRUE(files.saveTo(subjectFile("a.vrn")).ok());
    // Copies the data file alone; there is no c.vrntrace.
    fs::copy_file(subjectFile("a.vrn"), subjectFile("c.vrn"));
    ASSERT_TRUE(files.openFile(subjectFile("c.vrn"), {}));
    EXPECT_TRUE(context->session.traces.empty()) << "the traces of the session before are not this file's";
    EXPECT_TRUE(prompt.messages.empty()) << "a session without traces is whole";
}

// The results count: a file opens without traces it cannot read, and saves without traces it cannot write.
TEST_F(SessionFilesFixture, TracesThatCannotBeReadOrWrittenAreSaidAndTheResultsStay) {
    keepTraces();
    ASSERT_TRUE(files.saveTo(subjectFile("a.vrn")).ok());
    // Spoils the trace file and leaves the data file beside it intact.
    std::ofstream(subjectFile("a.vrntrace"), std::ios::trunc) << "not a trace file";
    ASSERT_TRUE(files.openFile(subjectFile("a.vrn"), {}));
    EXPECT_TRUE(context->session.traces.empty());
    EXPECT_EQ(prompt.messages, std::vector<std::string>{"The traces in " + subjectFile("a.vrntrace") +
                                                        " are left out: no trace file (its first bytes are not "
                                                        "those of one)."});

    // A save that cannot keep the traces fails whole: no data file, the results unsaved and in the journal.
    prompt.messages.clear();
    // The open above left the session without traces, so they are kept again to give the save
    // something to write.
    keepTraces();
    context->session.store.saved = false;
    context->session.journal.sessionChanged(context->session.store);
    // A folder that has the trace file's name makes writing the traces fail while the data file's
    // own name is free.
    fs::create_directory(subjectFile("b.vrntrace"));  // in the way of the trace file
    const Status saved = files.saveTo(subjectFile("b.vrn"));
    EXPECT_EQ(saved.error().rfind("File Save Error\n\n" + subjectFile("b.vrntrace") + ": ", 0), 0u) << saved.error();
    // A data file left here would look like a finished save whose traces are missing.
    EXPECT_FALSE(fs::exists(subjectFile("b.vrn")));
    EXPECT_FALSE(context->session.store.saved);
    EXPECT_TRUE(fs::exists(context->session.journal.path()));
}

// Save and Open tell the windows, and only when the file was written or read.
TEST_F(SessionFilesFixture, SaveAndOpenTellTheSessionsEventsOnlyWhenTheyHappen) {
    std::vector<SessionEvent> heard;
    const SessionEvents::Subscription listening = context->session.events.subscribe(
        {SessionEvent::SessionReplaced, SessionEvent::Saved, SessionEvent::SessionEdited},
        [&](SessionEvent e) { heard.push_back(e); });

    // A folder under the data file's own name makes the write fail.
    std::filesystem::create_directories(folder / "taken.vrn");  // a folder where the file would go
    EXPECT_FALSE(files.saveTo((folder / "taken.vrn").string()).ok());
    std::ofstream(subjectFile("broken.vrn")) << "not a data file";
    EXPECT_FALSE(files.openFile(subjectFile("broken.vrn")));
    // Neither the failed save nor the failed open may announce anything, or the windows would
    // refresh for a change that did not happen.
    EXPECT_TRUE(heard.empty());

    ASSERT_TRUE(files.saveTo(subjectFile("a.vrn")).ok());
    ASSERT_TRUE(files.openFile(subjectFile("a.vrn")));
    EXPECT_EQ(heard, (std::vector<SessionEvent>{SessionEvent::Saved, SessionEvent::SessionReplaced}));
}

}  // namespace
}  // namespace zvarne::control

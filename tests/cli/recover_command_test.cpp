#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/data_commands.h"
#include "command_outcome.h"
#include "files/atomic_file.h"
#include "files/data_file.h"
#include "files/session_journal.h"
#include "subjects/subject_database.h"
#include "tests/support/temporary_folder.h"

namespace zvarne::cli {
namespace {

namespace fs = std::filesystem;

engine::TestRecord test(std::int32_t i) { return {200 + i, 300 + i, 5, 1, 0}; }

// A data folder whose journal holds a session and three tests, one frame each.
class RecoverCommand : public testing::TemporaryFolder {
protected:
    void SetUp() override {
        TemporaryFolder::SetUp();
        session.setupName = "Custom";
        session.subject.name = "Fencer A";
        session.series.push_back({"Serie 1", {}});
        files::SessionJournal journal(journalPath());
        ASSERT_TRUE(journal.writeSession(session));
        for (std::int32_t i = 0; i < 3; ++i) {
            frameAt.push_back(static_cast<std::size_t>(fs::file_size(journalPath())));
            const engine::TestRecord one[] = {test(i)};
            ASSERT_TRUE(journal.appendTests(0, i, one));
        }
    }
    std::string journalPath() const { return path("session.journal"); }
    std::string output() const { return path("recovered.vrn"); }

    Outcome recover(std::vector<std::string> arguments = {}) const {
        arguments.insert(arguments.end(), {"--data-dir", folder.string(), "-o", output()});
        std::ostringstream out, err;
        const int status = RunRecoverCommand(arguments, out, err);
        return {status, out.str(), err.str()};
    }
    void damageByte(std::size_t at) const {
        std::fstream file(journalPath(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(at));
        file.put('\x7F');
    }
    // The tests of serie 1 in a data file, or nothing when it cannot be read.
    static std::optional<std::vector<engine::TestRecord>> testsIn(const std::string& path) {
        files::SessionData read;
        if (!files::ReadDataFile(path, read).ok() || read.series.empty()) return std::nullopt;
        return read.series[0].tests;
    }
    static std::string contentOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static constexpr std::size_t kSessionFrameAt = 8;  // after the tag
    files::SessionData session;
    std::vector<std::size_t> frameAt;  // where each test's frame begins
};

bool oneLine(const std::string& text) { return !text.empty() && text.find('\n') == text.size() - 1; }

// A journal with nothing to keep leaves the data folder as it was: no subject database is made.
TEST_F(RecoverCommand, NothingRecoveredMakesNoDatabase) {
    {
        std::ofstream damaged(journalPath(), std::ios::binary | std::ios::trunc);
        damaged << "not a journal";
    }
    EXPECT_EQ(recover().status, 2);
    EXPECT_FALSE(fs::exists(path(subjects::kDatabaseFileName)));
}

// Recovered from the command line, the session joins its subject's history
// as in the window: the subject the journal names, the session counted once
// even when it came from a file already in the history.
TEST_F(RecoverCommand, TheRecoveredSessionJoinsItsSubjectsHistoryOnce) {
    subjects::SubjectDatabase database;
    ASSERT_TRUE(database.open(path(subjects::kDatabaseFileName)));
    const auto fencer = database.add([] {
        engine::SubjectRecord record;
        record.name = "Fencer A";
        return record;
    }());
    ASSERT_TRUE(fencer);
    const auto earlier = database.recordSession({*fencer, path("monday.vrn"), 1700000000, "Custom", 1, 2, 250.0, {}});
    ASSERT_TRUE(earlier);
    {
        files::SessionJournal journal(journalPath());  // the session was opened from monday.vrn, then continued
        ASSERT_TRUE(journal.writeSession(session, {path("monday.vrn"), *earlier}));
    }

    const Outcome outcome = recover();
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const auto sessions = database.sessionsOf(*fencer);
    ASSERT_EQ(sessions.size(), 1u) << "one session, one entry";
    EXPECT_EQ(sessions[0].path, output());
    EXPECT_EQ(sessions[0].identity, *earlier);
}

TEST_F(RecoverCommand, TheStatusSaysHowMuchWasRecovered) {
    constexpr std::size_t kPayload = 16;  // a frame's marker, length and two checks come first
    const struct {
        const char* name;
        std::function<void()> prepare;
        int status;
        std::vector<std::int32_t> written;  // the reaction times of the written tests; none written when empty
        const char* said;                   // on standard error
    } cases[] = {
        {"a whole journal", [] {}, 0, {200, 201, 202}, ""},
        {"a damaged test",
         [&] { damageByte(frameAt[1] + kPayload + 14); },
         3,
         {200, 202},
         "zvarne-cli recover: 1 frame of the journal could not be read and was skipped; "},
        {"two damaged tests",
         [&] {
             damageByte(frameAt[0]);
             damageByte(frameAt[2] + 5);
         },
         3,
         {201},
         "zvarne-cli recover: 2 frames of the journal could not be read and were skipped; "},
        {"a journal cut short",
         [&] { fs::resize_file(journalPath(), frameAt[2] + 9); },
         3,
         {200, 201},
         "zvarne-cli recover: 1 frame of the journal could not be read and was skipped; "},
        {"no journal",
         [&] { fs::remove(journalPath()); },
         1,
         {},
         "zvarne-cli recover: there is no unfinished session ("},
        {"a journal without a session",
         [&] { std::ofstream(journalPath(), std::ios::trunc) << "ZVJOURN2"; },
         1,
         {},
         "zvarne-cli recover: the journal holds no session ("},
        {"no journal but another file",
         [&] { std::ofstream(journalPath(), std::ios::trunc) << "a note"; },
         2,
         {},
         "zvarne-cli recover: it is not a Zvarne journal ("},
        {"the only session damaged",
         [&] { damageByte(kSessionFrameAt + kPayload + 3); },
         2,
         {},
         "zvarne-cli recover: no session in the journal can be read ("},
        {"a folder in the journal's place",
         [&] {
             fs::remove(journalPath());
             fs::create_directory(journalPath());
         },
         2,
         {},
         "zvarne-cli recover: the journal cannot be read ("},
    };
    const std::string whole = path("whole.journal");
    fs::copy_file(journalPath(), whole);
    for (const auto& journal : cases) {
        SCOPED_TRACE(journal.name);
        fs::remove_all(journalPath());
        fs::remove(output());
        fs::copy_file(whole, journalPath());
        journal.prepare();
        const std::string before = fs::is_regular_file(journalPath()) ? contentOf(journalPath()) : "";

        const Outcome outcome = recover();
        EXPECT_EQ(outcome.status, journal.status);
        if (journal.status == 0) {
            EXPECT_EQ(outcome.err, "");
        } else {
            EXPECT_EQ(outcome.err.rfind(journal.said, 0), 0u) << outcome.err;
            EXPECT_TRUE(oneLine(outcome.err)) << outcome.err;
        }
        if (journal.written.empty()) {
            EXPECT_EQ(outcome.out, "");
            EXPECT_FALSE(fs::exists(output()));
        } else {
            EXPECT_EQ(outcome.out,
                      "recovered 1 series, " + std::to_string(journal.written.size()) + " tests to " + output() + "\n");
            const auto tests = testsIn(output());
            ASSERT_TRUE(tests);
            std::vector<std::int32_t> reactionTimes;
            for (const engine::TestRecord& record : *tests) reactionTimes.push_back(record.reactionTime);
            EXPECT_EQ(reactionTimes, journal.written);
        }
        // Written whole: the journal goes. Written in part: the journal as it was stays aside under the file's name.
        std::vector<std::string> aside;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().rfind("session.journal.recovered-to-recovered_vrn-", 0) == 0)
                aside.push_back(entry.path().string());
        if (journal.status == 0 || journal.status == 3) {
            EXPECT_FALSE(fs::exists(journalPath())) << "a second recover would write the session again";
        } else if (fs::is_regular_file(journalPath())) {
            EXPECT_EQ(contentOf(journalPath()), before) << "the journal stays as it was";
        }
        if (journal.status == 3) {
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(contentOf(aside[0]), before);
            EXPECT_NE(outcome.err.find("the journal is kept as " + aside[0]), std::string::npos) << outcome.err;
        } else {
            EXPECT_TRUE(aside.empty());
        }
        for (const std::string& file : aside) fs::remove(file);
    }
}

// A saved session of 60 tests, or a link, where the recovered one would go:
// nothing replaces it unless --force says so.
TEST_F(RecoverCommand, AnExistingFileIsReplacedOnlyWithForce) {
    files::SessionData saved = session;
    for (std::int32_t i = 0; i < 60; ++i) saved.series[0].tests.push_back(test(100 + i));
    const std::string savedFile = path("saved.vrn");
    ASSERT_TRUE(files::WriteDataFile(savedFile, saved).ok());
    const std::string savedBytes = contentOf(savedFile);

    const struct {
        const char* name;
        std::function<void()> place;
    } existing[] = {
        {"a saved file", [&] { fs::copy_file(savedFile, output()); }},
        {"a link to a saved file", [&] { fs::create_symlink(savedFile, output()); }},
        {"a link to nothing", [&] { fs::create_symlink(path("nothing.vrn"), output()); }},
        {"an empty file", [&] { std::ofstream(output()).flush(); }},
    };
    for (const auto& thing : existing) {
        SCOPED_TRACE(thing.name);
        fs::remove(output());
        thing.place();
        const fs::file_status before = fs::symlink_status(output());
        const std::string content = fs::exists(output()) ? contentOf(output()) : "";

        const Outcome refused = recover();
        EXPECT_EQ(refused.status, 2);
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(refused.err, "zvarne-cli recover: '" + output() + "' exists; give --force to replace it\n");
        EXPECT_EQ(fs::symlink_status(output()).type(), before.type());
        EXPECT_EQ(fs::exists(output()) ? contentOf(output()) : "", content);
        EXPECT_FALSE(fs::exists(path("nothing.vrn")));
        EXPECT_EQ(contentOf(savedFile), savedBytes);
    }

    fs::remove(output());
    fs::copy_file(savedFile, output());
    const Outcome forced = recover({"--force"});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_EQ(forced.err, "");
    const auto tests = testsIn(output());
    ASSERT_TRUE(tests);
    EXPECT_EQ(*tests, (std::vector<engine::TestRecord>{test(0), test(1), test(2)}));
}

}  // namespace
}  // namespace zvarne::cli

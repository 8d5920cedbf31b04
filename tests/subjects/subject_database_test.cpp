#include "subjects/subject_database.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "tests/support/temporary_folder.h"

namespace zvarne::subjects {
namespace {

engine::SubjectRecord named(const std::string& name, std::int32_t age = 20) {
    engine::SubjectRecord record;
    record.name = name;
    record.age = age;
    record.weight = 70;
    return record;
}

class Subjects : public testing::TemporaryFolder {
protected:
    void SetUp() override {
        TemporaryFolder::SetUp();
        ASSERT_TRUE(database.open(file())) << database.lastError();
    }
    std::string file() const { return path(kDatabaseFileName); }

    SubjectDatabase database;
};

TEST_F(Subjects, NamesAreKeptExactlyAsTypedAndListedByName) {
    const std::vector<std::string> names = {"Zoé Ångström", "O'Brien; DROP TABLE subjects;--", "\"Quoted\"",
                                            "100% _fast_", "Anna"};
    for (const std::string& name : names) ASSERT_TRUE(database.add(named(name))) << database.lastError();
    std::vector<std::string> listed;
    for (const StoredSubject& s : database.list()) listed.push_back(s.record.name);
    EXPECT_EQ(listed, (std::vector<std::string>{"\"Quoted\"", "100% _fast_", "Anna", "O'Brien; DROP TABLE subjects;--",
                                                "Zoé Ångström"}));
    // Search text is matched as typed: its wildcards are plain characters.
    ASSERT_EQ(database.list("% _").size(), 1u);
    EXPECT_EQ(database.list("% _")[0].record.name, "100% _fast_");
    EXPECT_EQ(database.list("ångström").size(), 0u) << "case folding stops at ASCII, as SQLite's LIKE does";
    EXPECT_EQ(database.list("obrien").size(), 0u);
    EXPECT_EQ(database.list("o'b").size(), 1u);
}

TEST_F(Subjects, EditRemoveAndTheSessionIndex) {
    const auto id = database.add(named("Anna", 19));
    ASSERT_TRUE(id);
    engine::SubjectRecord changed = named("Anna K.", 20);
    changed.libraryValue = 7;
    changed.libraryText = "club";
    ASSERT_TRUE(database.update(*id, changed));
    EXPECT_EQ(database.find(*id)->record, changed);
    EXPECT_FALSE(database.update(*id + 100, changed)) << "no such subject";

    ASSERT_TRUE(database.recordSession({*id, "/d/a.vrn", 1700000000, "Custom", 2, 20, 245.5, {}}));
    ASSERT_TRUE(database.recordSession({*id, "/d/b.vrn", 1700003600, "Protocol", 1, 5, std::nullopt, {}}));
    ASSERT_TRUE(database.recordSession({*id, "/d/a.vrn", 1700000000, "Custom", 3, 30, 250.0, {}})) << "saved again";
    const auto sessions = database.sessionsOf(*id);
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(sessions[0].tests, 30);
    EXPECT_EQ(sessions[0].meanReactionMs, 250.0);
    EXPECT_FALSE(sessions[1].meanReactionMs);
    EXPECT_EQ(database.find(*id)->sessions, 2);
    EXPECT_EQ(database.find(*id)->lastSessionStart, 1700003600);

    EXPECT_TRUE(database.remove(*id));
    EXPECT_FALSE(database.find(*id));
    EXPECT_TRUE(database.sessionsOf(*id).empty());
    EXPECT_FALSE(database.remove(*id));
}

// One session is one entry in the history, whatever file it was saved to and
// whichever of its copies is opened again: the progress chart counts it once.
TEST_F(Subjects, ASessionKeepsOneEntryWhateverFileItIsSavedTo) {
    const auto id = database.add(named("Anna"));
    ASSERT_TRUE(id);
    const auto entry = [&](const std::string& path, std::int64_t series, const std::string& identity = {}) {
        SessionEntry e{*id, path, 1700000000 + series, "Custom", series, series * 10, 250.0, {}};
        e.identity = identity;
        return e;
    };
    const auto paths = [&] {
        std::vector<std::string> listed;
        for (const SessionEntry& s : database.sessionsOf(*id)) listed.push_back(s.path);
        return listed;
    };

    const auto first = database.recordSession(entry("/d/a.vrn", 1));
    ASSERT_TRUE(first) << database.lastError();
    // Opened again, continued and saved under another name: the entry moves with it.
    EXPECT_EQ(database.recordOpenedSession(entry("/d/a.vrn", 1), SubjectDatabase::Owner::Keep), first);
    EXPECT_EQ(database.recordSession(entry("/d/b.vrn", 2, *first)), first);
    EXPECT_EQ(paths(), (std::vector<std::string>{"/d/b.vrn"}));
    // The older copy opened again is the same session: nothing is added, its figures do not win.
    EXPECT_EQ(database.recordOpenedSession(entry("/d/a.vrn", 1), SubjectDatabase::Owner::Take), first);
    ASSERT_EQ(paths(), (std::vector<std::string>{"/d/b.vrn"}));
    EXPECT_EQ(database.sessionsOf(*id)[0].series, 2);

    // A file the history has not seen joins it; another session saved over b.vrn replaces what b.vrn held.
    const auto other = database.recordOpenedSession(entry("/d/c.vrn", 3), SubjectDatabase::Owner::Keep);
    ASSERT_TRUE(other);
    const auto overwriting = database.recordSession(entry("/d/b.vrn", 4));
    ASSERT_TRUE(overwriting);
    EXPECT_NE(overwriting, first);
    EXPECT_EQ(paths(), (std::vector<std::string>{"/d/c.vrn", "/d/b.vrn"}));
    EXPECT_EQ(database.find(*id)->sessions, 2);
    // The first session's entry went with b.vrn; a.vrn still holds that session and speaks for it again.
    const auto again = database.recordOpenedSession(entry("/d/a.vrn", 1), SubjectDatabase::Owner::Keep);
    ASSERT_TRUE(again);
    EXPECT_NE(again, first);
    EXPECT_EQ(paths(), (std::vector<std::string>{"/d/a.vrn", "/d/c.vrn", "/d/b.vrn"}));

    // c.vrn written over by something that recorded nothing (zvarne-cli run --save without a subject):
    // the session its entry named is gone from it, and what it holds now is a session of its own.
    const auto replacedOutside = database.recordOpenedSession(entry("/d/c.vrn", 5), SubjectDatabase::Owner::Keep);
    ASSERT_TRUE(replacedOutside);
    EXPECT_NE(replacedOutside, other);
    ASSERT_EQ(paths(), (std::vector<std::string>{"/d/a.vrn", "/d/b.vrn", "/d/c.vrn"}));
    EXPECT_EQ(database.sessionsOf(*id)[2].series, 5);
}

// A database of the first version: every session it indexed keeps its entry,
// gets an identity, and is not counted again when it is saved once more.
TEST_F(Subjects, SessionsIndexedByTheFirstVersionGetAnIdentity) {
    const std::string old = path("old.sqlite");
    {
        Database raw;
        ASSERT_TRUE(raw.open(old));
        ASSERT_TRUE(raw.execute(
            "CREATE TABLE subjects (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, sex INTEGER NOT NULL "
            "DEFAULT 0, age INTEGER NOT NULL DEFAULT 0, library_value INTEGER NOT NULL DEFAULT 0, weight INTEGER NOT "
            "NULL DEFAULT 0, comment1 TEXT NOT NULL DEFAULT '', comment2 TEXT NOT NULL DEFAULT '', library_text TEXT "
            "NOT NULL DEFAULT '', created_at INTEGER NOT NULL, changed_at INTEGER NOT NULL);"
            "CREATE TABLE sessions (id INTEGER PRIMARY KEY AUTOINCREMENT, subject_id INTEGER NOT NULL REFERENCES "
            "subjects(id) ON DELETE CASCADE, path TEXT NOT NULL UNIQUE, start_time INTEGER NOT NULL, setup_name TEXT "
            "NOT NULL, series INTEGER NOT NULL, tests INTEGER NOT NULL, mean_reaction_ms REAL);"
            "INSERT INTO subjects (name, created_at, changed_at) VALUES ('Anna', 1, 1);"
            "INSERT INTO sessions (subject_id, path, start_time, setup_name, series, tests) VALUES "
            "(1, '/d/a.vrn', 1700000000, 'Custom', 1, 10), (1, '/d/b.vrn', 1700000100, 'Custom', 2, 20);"
            "PRAGMA user_version = 1;"));
    }
    SubjectDatabase upgraded;
    ASSERT_TRUE(upgraded.open(old)) << upgraded.lastError();
    const auto sessions = upgraded.sessionsOf(1);
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(sessions[0].identity.size(), 32u);
    EXPECT_NE(sessions[0].identity, sessions[1].identity);

    SessionEntry reopened{1, "/d/a.vrn", 1700000000, "Custom", 1, 10, std::nullopt, {}};
    const auto identity = upgraded.recordOpenedSession(reopened, SubjectDatabase::Owner::Keep);
    EXPECT_EQ(identity, sessions[0].identity);
    reopened.path = "/d/a-continued.vrn";
    reopened.identity = identity.value_or("");
    ASSERT_TRUE(upgraded.recordSession(reopened));
    EXPECT_EQ(upgraded.sessionsOf(1).size(), 2u);
    EXPECT_EQ(upgraded.find(1)->sessions, 2);

    // Removing the subject takes every file of its sessions out of the history.
    ASSERT_TRUE(upgraded.remove(1));
    Database raw;
    ASSERT_TRUE(raw.open(old));
    Statement files = raw.prepare("SELECT COUNT(*) FROM session_files");
    ASSERT_EQ(files.step(), Statement::Step::Row);
    EXPECT_EQ(files.integer(0), 0);
}

// The window and zvarne-cli write at the same time: nobody gets an error, no row is lost.
TEST_F(Subjects, TwoWritersAtOnceLoseNothing) {
    constexpr int kEach = 150;
    const auto writer = [this](const char* prefix, int& failures) {
        SubjectDatabase own;
        if (!own.open(file())) {
            failures = kEach;
            return;
        }
        for (int i = 0; i < kEach; ++i)
            if (!own.add(named(prefix + std::to_string(i)))) ++failures;
    };
    int failuresA = 0;
    int failuresB = 0;
    std::thread a(writer, "window ", std::ref(failuresA));
    std::thread b(writer, "cli ", std::ref(failuresB));
    a.join();
    b.join();
    EXPECT_EQ(failuresA + failuresB, 0);
    EXPECT_EQ(database.list().size(), 2u * kEach);
}

// A writer killed in the middle: the file stays sound and keeps every row it had acknowledged.
TEST_F(Subjects, AWriterKilledMidwayKeepsEveryAcknowledgedRow) {
    int acks[2];
    ASSERT_EQ(::pipe(acks), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(acks[0]);
        SubjectDatabase own;
        if (!own.open(file())) ::_exit(1);
        for (int i = 0;; ++i) {
            if (!own.add(named("row " + std::to_string(i)))) ::_exit(2);
            const char ack = 1;
            if (::write(acks[1], &ack, 1) != 1) ::_exit(3);
        }
    }
    ::close(acks[1]);
    int acknowledged = 0;
    char ack = 0;
    while (acknowledged < 300 && ::read(acks[0], &ack, 1) == 1) ++acknowledged;
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(acks[0]);
    ASSERT_EQ(acknowledged, 300);

    SubjectDatabase reopened;
    ASSERT_TRUE(reopened.open(file())) << reopened.lastError();
    EXPECT_GE(reopened.list().size(), 300u);
    Database raw;
    ASSERT_TRUE(raw.open(file()));
    Statement check = raw.prepare("PRAGMA integrity_check");
    ASSERT_EQ(check.step(), Statement::Step::Row);
    EXPECT_EQ(check.text(0), "ok");
}

TEST(SubjectFolders, NoNameReachesOutsideTheDataFolder) {
    const struct {
        std::string name;
        std::string folder;
    } cases[] = {
        {"Anna Kovacs", "7_Anna Kovacs"},
        {"../../etc/passwd", "7_etcpasswd"},
        {"..", "7"},
        {"", "7"},
        {"a/b\\c:d", "7_abcd"},
        {std::string("tab\there\nnew") + '\x7f', "7_tabherenew"},
        {" .hidden. ", "7_hidden"},
        {std::string(60, 'x'), "7_" + std::string(48, 'x')},
        {std::string(47, 'x') + "é", "7_" + std::string(47, 'x') + "é"},  // never half a character
    };
    for (const auto& c : cases) EXPECT_EQ(SubjectFolderName(7, c.name), c.folder) << c.name;
}

}  // namespace
}  // namespace zvarne::subjects

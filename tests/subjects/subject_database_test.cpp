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

    ASSERT_TRUE(database.recordSession({*id, "/d/a.vrn", 1700000000, "Custom", 2, 20, 245.5}));
    ASSERT_TRUE(database.recordSession({*id, "/d/b.vrn", 1700003600, "Protocol", 1, 5, std::nullopt}));
    ASSERT_TRUE(database.recordSession({*id, "/d/a.vrn", 1700000000, "Custom", 3, 30, 250.0})) << "saved again";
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

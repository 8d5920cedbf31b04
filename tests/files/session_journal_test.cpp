#include "files/session_journal.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/support/temporary_folder.h"

namespace zvarne::files {
namespace {

namespace fs = std::filesystem;

class Journal : public testing::TemporaryFolder {
protected:
    void SetUp() override {
        TemporaryFolder::SetUp();
        session.setupName = "Custom";
        session.series.push_back({"Serie 1", {}});
        session.subject.name = "Fencer A";
    }
    std::string path() const { return TemporaryFolder::path("session.journal"); }
    static engine::TestRecord test(std::int32_t i) { return {200 + i, 300 + i, 5, 1, 0}; }

    SessionData session;
};

TEST_F(Journal, RecoversTheLastSessionWithEveryTestAppendedAfterIt) {
    SessionJournal journal(path());
    ASSERT_TRUE(journal.writeSession(session));
    const engine::TestRecord first[] = {test(0), test(1)};
    ASSERT_TRUE(journal.appendTests(0, 0, first));
    const engine::TestRecord third[] = {test(2)};
    ASSERT_TRUE(journal.appendTests(0, 2, third));
    session.series.push_back({"Serie 2", {}});  // the next serie starts
    session.series[0].tests = {test(0), test(1), test(2)};
    ASSERT_TRUE(journal.writeSession(session));
    const engine::TestRecord next[] = {test(7)};
    ASSERT_TRUE(journal.appendTests(1, 0, next));

    std::string problem;
    const auto recovered = RecoverJournal(path(), problem);
    ASSERT_TRUE(recovered) << problem;
    session.series[1].tests = {test(7)};
    EXPECT_EQ(*recovered, session);
}

// A crash in the middle of an append leaves the last frame cut short or
// wrong: the recovery ends before it and keeps everything written until then.
TEST_F(Journal, AFrameDamagedByACrashEndsTheRecoveryBeforeIt) {
    std::uintmax_t beforeLast = 0;
    {
        SessionJournal journal(path());
        ASSERT_TRUE(journal.writeSession(session));
        const engine::TestRecord kept[] = {test(0)};
        ASSERT_TRUE(journal.appendTests(0, 0, kept));
        beforeLast = fs::file_size(path());
        const engine::TestRecord lost[] = {test(1)};
        ASSERT_TRUE(journal.appendTests(0, 1, lost));
    }
    const std::uintmax_t whole = fs::file_size(path());
    const struct {
        const char* name;
        std::function<void(const std::string&)> damage;
    } crashes[] = {
        {"cut inside the frame", [&](const std::string& p) { fs::resize_file(p, whole - 3); }},
        {"cut inside the length", [&](const std::string& p) { fs::resize_file(p, beforeLast + 2); }},
        {"garbage in the payload",
         [&](const std::string& p) {
             std::fstream file(p, std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(static_cast<std::streamoff>(whole - 5));
             file.put('\x7F');
         }},
    };
    for (const auto& crash : crashes) {
        SCOPED_TRACE(crash.name);
        const std::string copy = path() + ".copy";
        fs::copy_file(path(), copy, fs::copy_options::overwrite_existing);
        crash.damage(copy);
        std::string problem;
        const auto recovered = RecoverJournal(copy, problem);
        ASSERT_TRUE(recovered) << problem;
        EXPECT_EQ(recovered->series.at(0).tests, std::vector<engine::TestRecord>{test(0)});
    }
}

TEST_F(Journal, TestsFrameAtTheTopOfInt32EndsTheRecovery) {
    SessionJournal journal(path());
    ASSERT_TRUE(journal.writeSession(session));
    const engine::TestRecord one[] = {test(0)};
    ASSERT_TRUE(journal.appendTests(0, 2147483647, one)) << "written as asked; refused on reading";
    std::string problem;
    const auto recovered = RecoverJournal(path(), problem);
    ASSERT_TRUE(recovered);
    EXPECT_TRUE(recovered->series.at(0).tests.empty());
}

TEST_F(Journal, NoJournalOrNoSessionIsSaidSo) {
    std::string problem;
    EXPECT_FALSE(RecoverJournal(path(), problem));
    EXPECT_EQ(problem, "there is no unfinished session");
    std::ofstream(path()) << "ZVJOURN1";
    EXPECT_FALSE(RecoverJournal(path(), problem));
    EXPECT_EQ(problem, "the journal holds no session");
}

TEST_F(Journal, RemovedWhenKeptAndKeptAsideWhenDeclined) {
    SessionJournal journal(path());
    ASSERT_TRUE(journal.writeSession(session));
    const auto aside = journal.keepAside("declined-1");
    ASSERT_TRUE(aside);
    EXPECT_FALSE(fs::exists(path()));
    std::string problem;
    EXPECT_TRUE(RecoverJournal(*aside, problem)) << "nothing of it is lost";

    SessionJournal again(path());
    ASSERT_TRUE(again.writeSession(session));
    again.remove();
    EXPECT_FALSE(fs::exists(path()));
}

}  // namespace
}  // namespace zvarne::files

// A server that accepted the connection and then stopped answering (a frozen
// machine, a proxy that stalls): every wait ends at the connection's deadline,
// or at once when the interrupt flag is set, and counts as the server being
// away. The server's processes are held still with SIGSTOP for the test.

#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "club/club_database.h"
#include "club/club_ranking.h"
#include "club/club_subject_store.h"
#include "club_fixture.h"
#include "subjects/subject_database.h"
#include "tests/support/process_parent.h"

namespace zvarne::club {
namespace {

using namespace std::chrono_literals;

constexpr auto kShort = 300ms;

// One of the server's processes, stopped until the end of the test.
class Held {
public:
    explicit Held(pid_t pid) : pid_(pid), held_(pid > 1 && ::kill(pid, SIGSTOP) == 0) {}
    ~Held() {
        if (held_) ::kill(pid_, SIGCONT);
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    [[nodiscard]] bool held() const { return held_; }

private:
    pid_t pid_;
    bool held_;
};

pid_t BackendOf(PgConnection& connection) {
    PgResult pid = connection.query("SELECT pg_backend_pid()");
    return pid.ok() && pid.rows() == 1 ? static_cast<pid_t>(pid.integer(0, 0)) : 0;
}

using testing::ParentOf;

// The newest backend of a station's login: the connection a test cannot reach otherwise.
pid_t NewestStationBackend() {
    PgConnection coach;
    if (!coach.open(ClubFixture::server().coachUrl())) return 0;
    PgResult pid =
        coach.query("SELECT pid FROM pg_stat_activity WHERE usename = 'station' ORDER BY backend_start DESC LIMIT 1");
    return pid.ok() && pid.rows() == 1 ? static_cast<pid_t>(pid.integer(0, 0)) : 0;
}

std::string Answered(const std::string& prefix) { return prefix + "the server did not answer within 300 ms"; }

using ClubDeadlineTest = ClubFixture;

TEST_F(ClubDeadlineTest, AStatementTheServerDoesNotAnswerEndsAtTheDeadline) {
    struct Case {
        const char* what;
        std::string sql;
        std::vector<PgParam> params;
    };
    const std::vector<Case> cases = {
        {"a read", "SELECT count(*) FROM subjects", {}},
        // More than the socket's buffers hold: the send itself waits for the server.
        {"a large send", "SELECT length($1)", {PgParam::bytes(std::vector<std::uint8_t>(16 << 20, 0x5a))}},
    };
    for (const Case& c : cases) {
        PgConnection connection;
        ASSERT_TRUE(connection.open(url())) << connection.lastError();
        connection.setDeadline(kShort);
        const Held backend(BackendOf(connection));
        ASSERT_TRUE(backend.held()) << c.what;
        const PgResult result = connection.query(c.sql, c.params);
        EXPECT_FALSE(result.ok()) << c.what;
        EXPECT_EQ(connection.lastError(), Answered("")) << c.what;
        EXPECT_TRUE(connection.lastFailureWasUnreachable()) << c.what;
        EXPECT_TRUE(connection.lastFailureWasTimeout()) << c.what;
        EXPECT_FALSE(connection.lastFailureWasInterrupt()) << c.what;
        EXPECT_FALSE(connection.isOpen()) << c.what << ": a connection given up on mid-statement is closed";
        // What follows on the closed connection fails at once, as the server being away.
        EXPECT_FALSE(connection.execute("SELECT 1")) << c.what;
        EXPECT_TRUE(connection.lastFailureWasUnreachable()) << c.what;
    }
}

TEST_F(ClubDeadlineTest, TheServerEndsAStatementItselfAtTheLimitTheConnectionAskedFor) {
    // A shorter limit the URL sets stays; a statement waiting for a lock is ended by the server at it.
    PgConnection station;
    ASSERT_TRUE(station.open(url() + "&options=-c%20statement_timeout%3D200")) << station.lastError();
    PgConnection coach;
    ASSERT_TRUE(coach.open(server().coachUrl())) << coach.lastError();
    ASSERT_TRUE(coach.execute("BEGIN"));
    ASSERT_TRUE(coach.execute("LOCK TABLE subjects IN ACCESS EXCLUSIVE MODE")) << coach.lastError();
    const PgResult waited = station.query("SELECT count(*) FROM subjects");
    ASSERT_TRUE(coach.execute("ROLLBACK"));
    EXPECT_FALSE(waited.ok());
    EXPECT_EQ(waited.sqlState(), "57014");
    EXPECT_EQ(station.lastError(), "the server did not answer within 200 ms");
    EXPECT_TRUE(station.lastFailureWasUnreachable());
    EXPECT_TRUE(station.lastFailureWasTimeout());
    // The server answered in the end: the connection goes on.
    EXPECT_TRUE(station.isOpen());
    EXPECT_TRUE(station.execute("SELECT count(*) FROM subjects")) << station.lastError();

    // Without a limit of its own, the server ends a statement a little before the client's deadline.
    PgConnection plain;
    plain.setDeadline(10s);
    ASSERT_TRUE(plain.open(url())) << plain.lastError();
    PgResult limit = plain.query("SELECT setting FROM pg_settings WHERE name = 'statement_timeout'");
    ASSERT_EQ(limit.rows(), 1) << plain.lastError();
    EXPECT_EQ(limit.text(0, 0), "9000");
}

TEST_F(ClubDeadlineTest, ConnectingToAServerThatDoesNotAnswerEndsAtTheDeadline) {
    PgConnection probe;
    ASSERT_TRUE(probe.open(url())) << probe.lastError();
    const Held postmaster(ParentOf(BackendOf(probe)));
    ASSERT_TRUE(postmaster.held());

    PgConnection connection;
    connection.setDeadline(kShort);
    EXPECT_FALSE(connection.open(url()));
    EXPECT_EQ(connection.lastError(), Answered(""));
    EXPECT_TRUE(connection.lastFailureWasUnreachable());
    EXPECT_TRUE(connection.lastFailureWasTimeout());

    ClubDatabase database;
    database.setDeadline(kShort);
    const Status opened = database.open(url());
    EXPECT_FALSE(opened);
    EXPECT_TRUE(database.unreachable());
    EXPECT_EQ(opened.error(), Answered("the club database cannot be reached: "));
}

TEST_F(ClubDeadlineTest, TheInterruptFlagEndsAWaitAtOnce) {
    // The deadline is far: only the flag can end these waits before it.
    struct Case {
        const char* what;
        std::function<bool(PgConnection&)> wait;  // true when it succeeded
    };
    const std::vector<Case> cases = {
        {"connecting", [](PgConnection& c) { return c.open(url()); }},
        {"a statement", [](PgConnection& c) { return c.execute("SELECT count(*) FROM subjects"); }},
    };
    for (const Case& c : cases) {
        PgConnection connection;
        ASSERT_TRUE(connection.open(url())) << connection.lastError();
        const pid_t backend = BackendOf(connection);
        // Connecting waits on the server's main process, a statement on the connection's own.
        const Held held(std::string(c.what) == "connecting" ? ParentOf(backend) : backend);
        ASSERT_TRUE(held.held()) << c.what;
        std::atomic<bool> interrupt{false};
        connection.setDeadline(120s);
        connection.setInterrupt(&interrupt);
        std::thread signal([&interrupt] {
            std::this_thread::sleep_for(200ms);
            interrupt.store(true);
        });
        const bool succeeded = c.wait(connection);
        signal.join();
        EXPECT_FALSE(succeeded) << c.what;
        EXPECT_EQ(connection.lastError(), "interrupted") << c.what;
        EXPECT_TRUE(connection.lastFailureWasInterrupt()) << c.what;
        EXPECT_TRUE(connection.lastFailureWasUnreachable()) << c.what;
        EXPECT_FALSE(connection.lastFailureWasTimeout()) << c.what;
        EXPECT_FALSE(connection.isOpen()) << c.what;
    }
}

TEST_F(ClubDeadlineTest, EveryReadAndSendOfTheClubGivesUpAsTheServerAway) {
    ClubDatabase writer;
    ASSERT_TRUE(testing::Succeeded(writer.open(url())));
    const std::int64_t anna = addSubject(writer, "Anna");
    ASSERT_GT(anna, 0);
    struct Case {
        const char* what;
        std::function<std::string(ClubDatabase&)> failure;  // empty when it succeeded
    };
    const std::vector<Case> cases = {
        {"the ranking", [](ClubDatabase& d) { return ReadRanking(d, {}).error(); }},
        {"the subjects", [](ClubDatabase& d) { return d.subjects().error(); }},
        {"the sessions", [](ClubDatabase& d) { return d.sessions().error(); }},
        {"the counts", [](ClubDatabase& d) { return d.counts().error(); }},
        {"a session sent",
         [anna](ClubDatabase& d) {
             return d.sendSession(clubSession(makeSession(3, 1, 4, 1000), "s-1", anna)).error();
         }},
    };
    for (const Case& c : cases) {
        ClubDatabase database;
        database.setDeadline(kShort);
        ASSERT_TRUE(testing::Succeeded(database.open(url())));
        const Held backend(BackendOf(database.connection()));
        ASSERT_TRUE(backend.held()) << c.what;
        const std::string failure = c.failure(database);
        EXPECT_FALSE(failure.empty()) << c.what;
        EXPECT_TRUE(database.unreachable()) << c.what;
        EXPECT_NE(failure.find(Answered(": ")), std::string::npos) << c.what << ": " << failure;
    }
    EXPECT_EQ(coachQuery("SELECT count(*) FROM sessions"), "0");
}

TEST_F(ClubDeadlineTest, TheSubjectDialogListsTheCopyWhenTheServerStopsAnswering) {
    subjects::SubjectDatabase copy;
    ASSERT_TRUE(copy.open(path("copy.sqlite")));
    ClubSubjectStore store(url(), folder.string(), copy);
    store.setDeadline(kShort);
    engine::SubjectRecord anna;
    anna.name = "Anna";
    ASSERT_TRUE(store.add(anna)) << store.lastError();
    ASSERT_EQ(store.list().size(), 1u) << store.lastError();

    const Held backend(NewestStationBackend());
    ASSERT_TRUE(backend.held());
    engine::SubjectRecord bo;
    bo.name = "Bo";
    EXPECT_FALSE(store.add(bo));
    EXPECT_NE(store.lastError().find(Answered(": ")), std::string::npos) << store.lastError();
    const auto listed = store.list();
    EXPECT_FALSE(store.lastQueryFailed()) << store.lastError();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].record.name, "Anna");
    EXPECT_EQ(coachQuery("SELECT count(*) FROM subjects"), "1");
}

}  // namespace
}  // namespace zvarne::club

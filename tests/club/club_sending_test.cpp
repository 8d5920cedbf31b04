// Saved sessions reach the club's server exactly once: retries, a server
// that stops during a save or while sessions wait, a station killed while
// it sends.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "club/club_station.h"
#include "club_fixture.h"

// These tests put sessions into the club's database, either straight through
// ClubDatabase::sendSession or through a ClubStation, whose outbox in the fixture's folder holds
// them until push() sends them. What arrived is then read back over the coach's connection, so the
// sender's own account of it is not what decides. Repeated sends are tied together by the identity
// handed to clubSession. Tests that stop the server collect their results in locals and start it
// again before checking them. The last test runs a separate process, which is what environ is
// needed for.
extern char** environ;

namespace zvarne::club {
namespace {

using ClubSending = ClubFixture;

// Every session once, with each of its tests.
void ExpectEachOnce(const std::vector<std::pair<std::string, int>>& identityAndTests) {
    // A failed ASSERT in this helper returns from the helper alone: the test is marked as failed,
    // but its caller goes on.
    PgConnection coach;
    ASSERT_TRUE(coach.open(ClubFixture::server().coachUrl()));
    for (const auto& [identity, tests] : identityAndTests) {
        // An aggregate without GROUP BY gives one row even when nothing matches, so rows() == 1
        // checks that the query worked and the count in column 0 checks the session. A lost
        // session shows there as "0", a doubled one as "2". The inner count takes the tests of the
        // current save, so a half-stored session shows as too few.
        PgResult rows = coach.query(
            "SELECT count(*), (SELECT count(*) FROM tests t JOIN current_sessions c ON c.id = t.session_id"
            " WHERE c.identity = $1) FROM current_sessions WHERE identity = $1",
            {PgParam::text(identity)});
        ASSERT_EQ(rows.rows(), 1) << coach.lastError();
        EXPECT_EQ(rows.text(0, 0), "1") << identity;
        EXPECT_EQ(rows.integer(0, 1), tests) << identity;
    }
}

TEST_F(ClubSending, ASaveSentAgainIsStoredOnceAndAGrownSessionReplacesItsOlderSave) {
    ClubDatabase database;
    ASSERT_TRUE(database.open(url()));
    const std::int64_t id = addSubject(database, "Anna");
    // The arguments after the first are the number of series, the tests in each serie and the
    // start time: here 1 x 10 tests starting at 1000.
    files::SessionData session = makeSession(3, 1, 10, 1000);
    EXPECT_EQ(database.sendSession(clubSession(session, "s-3", id)), ClubDatabase::Sent::Stored);
    // Sending the identical save again must not fail, because a station that lost the answer to
    // its first try has no other way to find out whether it arrived.
    EXPECT_EQ(database.sendSession(clubSession(session, "s-3", id)), ClubDatabase::Sent::AlreadyThere);
    ExpectEachOnce({{"s-3", 10}});

    // Continued with a second serie and saved again: the newest save is the session.
    const files::SessionData grown = makeSession(3, 2, 10, 2000);
    // The identity is the same but the save is another one, so it is Stored, not AlreadyThere. The
    // session then counts 2 x 10 = 20 tests; 30 would mean that the older save's 10 were still
    // counted.
    EXPECT_EQ(database.sendSession(clubSession(grown, "s-3", id, "piste-1", 1'700'000'100'000)),
              ClubDatabase::Sent::Stored);
    ExpectEachOnce({{"s-3", 20}});
    const auto sessions = database.sessions();
    ASSERT_TRUE(sessions);
    ASSERT_EQ(sessions->size(), 1u);
    EXPECT_EQ((*sessions)[0].series, 2);
    EXPECT_EQ((*sessions)[0].startTime, 2000);
}

TEST_F(ClubSending, EachSeriesStartIsKeptWithItsSave) {
    ClubDatabase database;
    ASSERT_TRUE(database.open(url()));
    const std::int64_t id = addSubject(database, "Anna");
    // Turns the stored starts into one line of text: a NULL column reads "none", a NULL element
    // "unknown", the others as epoch seconds. Without the coalesce, array_to_string would leave
    // NULL elements out, and {1000, 0} would read "1000" instead of "1000 unknown".
    const auto startsOf = [](const std::string& identity) {
        return coachQuery(
            "SELECT CASE WHEN serie_starts IS NULL THEN 'none' ELSE array_to_string(ARRAY(SELECT"
            " coalesce(extract(epoch FROM t)::bigint::text, 'unknown') FROM unnest(serie_starts) t), ' ')"
            " END FROM sessions WHERE identity = '" +
            identity + "'");
    };
    // Sent with them; one serie's start is not known.
    ClubSession both = clubSession(makeSession(5, 2, 4, 2000), "s-5", id);
    // A start of 0 stands for one that is not known and comes back as a NULL element, which keeps
    // the other starts at the place of their serie.
    both.serieStarts = {1000, 0};
    EXPECT_EQ(database.sendSession(both), ClubDatabase::Sent::Stored);
    EXPECT_EQ(startsOf("s-5"), "1000 unknown");

    // Sent first from an outbox item without them, then again with them: the same save takes them.
    ClubSession later = clubSession(makeSession(6, 2, 4, 2000), "s-6", id);
    EXPECT_EQ(database.sendSession(later), ClubDatabase::Sent::Stored);
    EXPECT_EQ(startsOf("s-6"), "none");
    later.serieStarts = {1500, 2000};
    EXPECT_EQ(database.sendSession(later), ClubDatabase::Sent::AlreadyThere);
    EXPECT_EQ(startsOf("s-6"), "1500 2000");
    // Starts fill a gap but do not overwrite: the send is accepted as before, and the values
    // already there stay.
    later.serieStarts = {1, 2};
    EXPECT_EQ(database.sendSession(later), ClubDatabase::Sent::AlreadyThere);
    EXPECT_EQ(startsOf("s-6"), "1500 2000") << "a save's starts are kept as they first arrived";

    // Starts for another number of series are not the save's.
    ClubSession odd = clubSession(makeSession(7, 2, 4, 2000), "s-7", id);
    // One start for two series cannot be matched to them, so the save is stored without starts
    // instead of being refused.
    odd.serieStarts = {1000};
    EXPECT_EQ(database.sendSession(odd), ClubDatabase::Sent::Stored);
    EXPECT_EQ(startsOf("s-7"), "none");
}

TEST_F(ClubSending, SessionsWaitWhileTheServerIsAwayAndArriveOnceWhenPushedTwice) {
    ClubStation station(url(), folder.string());
    ASSERT_TRUE(testing::Succeeded(station.connect()));
    const std::int64_t id = addSubject(station.database(), "Anna");

    // Stopped while the station holds an open connection: the save in progress finds it gone.
    server().stop();
    // Both saves and the push run while the server is down and are checked only after it is up
    // again. A fatal ASSERT in between would leave the test with the server still stopped.
    const ClubStation::Saved duringSave = station.sessionSaved(makeSession(4, 2, 12, 1000), "s-4", id);
    const ClubStation::Saved whileAway = station.sessionSaved(makeSession(5, 1, 7, 2000), "s-5", id);
    const ClubOutbox::Sent status = station.push();
    ASSERT_TRUE(server().start()) << server().problem();

    EXPECT_TRUE(duringSave.kept);
    EXPECT_TRUE(duringSave.sent.unreachable);
    // The count covers the earlier save too: s-4 from the line before and s-5 make 2.
    EXPECT_EQ(whileAway.message, "the club database is not reachable: 2 sessions waiting to be sent");
    EXPECT_TRUE(status.unreachable);
    EXPECT_EQ(status.waiting, 2);

    // Another station process (a restart) finds the outbox as it was.
    ClubStation restarted(url(), folder.string());
    // What waits lives in the folder, not in the station object, so a second object on the same
    // folder counts both sessions.
    EXPECT_EQ(restarted.outbox().count(), 2u);
    const ClubOutbox::Sent first = restarted.push();
    EXPECT_EQ(first.sent, 2);
    EXPECT_EQ(first.waiting, 0);
    const ClubOutbox::Sent second = restarted.push();
    EXPECT_EQ(second.sent, 0);
    EXPECT_EQ(second.waiting, 0);
    // 2 series of 12 tests make 24, 1 serie of 7 makes 7.
    ExpectEachOnce({{"s-4", 24}, {"s-5", 7}});
}

TEST_F(ClubSending, AStationsFolderNeverSendsToAnotherClub) {
    // Remembered so that the real id can be put back below.
    const std::string ours = coachQuery("SELECT club_id FROM zvarne_schema");
    ClubStation station(url(), folder.string());
    ASSERT_TRUE(testing::Succeeded(station.connect()));
    const std::int64_t id = addSubject(station.database(), "Anna");
    std::string why;
    // Added to the outbox without a push, so the session is still waiting when the database
    // changes its club.
    ASSERT_TRUE(testing::Succeeded(station.outbox().add(clubSession(makeSession(10, 1, 5, 1000), "c-1", id))));

    // The same URL now leads to another club's database (say a server replaced by another club's).
    ASSERT_EQ(coachQuery("UPDATE zvarne_schema SET club_id = 'another-club'"), "");
    ClubStation later(url(), folder.string());
    const ClubOutbox::Sent sent = later.push();
    // Put back before the expectations, so that a failing one cannot leave the database with the
    // foreign id.
    ASSERT_EQ(coachQuery("UPDATE zvarne_schema SET club_id = '" + ours + "'"), "");

    EXPECT_EQ(sent.sent, 0);
    EXPECT_EQ(sent.waiting, 1);
    // The server did answer, so this is not the unreachable case: the session is held back by a
    // problem that is reported, and it goes on waiting.
    EXPECT_FALSE(sent.unreachable);
    ASSERT_EQ(sent.problems.size(), 1u);
    EXPECT_NE(sent.problems[0].find("another club's"), std::string::npos) << sent.problems[0];
    EXPECT_EQ(coachQuery("SELECT count(*) FROM sessions"), "0");
}

TEST_F(ClubSending, ADamagedWaitingSaveStaysAndTheOthersAreSent) {
    ClubStation station(url(), folder.string());
    ASSERT_TRUE(station.connect());
    const std::int64_t id = addSubject(station.database(), "Anna");
    std::string why;
    ASSERT_TRUE(testing::Succeeded(station.outbox().add(clubSession(makeSession(6, 1, 5, 1000), "s-6", id))));
    // The last argument sets this save apart from s-6, which is expected at the front of the
    // outbox; the check at the end relies on s-7 being the undamaged one.
    ASSERT_TRUE(testing::Succeeded(
        station.outbox().add(clubSession(makeSession(7, 1, 5, 1000), "s-7", id, "piste-1", 1'700'000'000'001))));
    const std::string damaged = station.outbox().waiting().front();
    // Cutting off the last three bytes leaves a file that begins correctly but is not whole, as an
    // interrupted write might.
    std::filesystem::resize_file(damaged, std::filesystem::file_size(damaged) - 3);

    const ClubOutbox::Sent sent = station.push();
    EXPECT_EQ(sent.sent, 1);
    EXPECT_EQ(sent.waiting, 1);
    ASSERT_EQ(sent.problems.size(), 1u);
    EXPECT_NE(sent.problems[0].find("no whole waiting session"), std::string::npos);
    // The damaged file is reported but not deleted, and it does not stop the push from reaching
    // the session behind it.
    EXPECT_TRUE(std::filesystem::exists(damaged));
    ExpectEachOnce({{"s-7", 5}});
}

TEST_F(ClubSending, AStationKilledWhileSendingSendsEachSessionOnceAfterwards) {
    // Each session has 2 x 1200 = 2400 tests, 96,000 over the 40 of them, so that sending takes
    // long enough to be interrupted. Should the child finish first, the checks below still hold,
    // since they look at the final state alone.
    constexpr int kSessions = 40, kTests = 1200;
    std::vector<std::pair<std::string, int>> expected;
    {
        // The block ends this station before the child process opens the same folder.
        ClubStation station(url(), folder.string());
        ASSERT_TRUE(station.connect());
        const std::int64_t id = addSubject(station.database(), "Anna");
        for (int k = 0; k < kSessions; ++k) {
            const std::string identity = "k-" + std::to_string(k);
            ASSERT_TRUE(testing::Succeeded(
                station.outbox().add(clubSession(makeSession(static_cast<std::uint32_t>(k), 2, kTests, 1000 + k),
                                                 identity, id, "piste-1", 1'700'000'000'000 + k))));
            expected.emplace_back(identity, 2 * kTests);
        }
    }
    // A real station process, killed with SIGKILL once it has sent some and before it could send all.
    const std::string folderText = folder.string();
    std::vector<std::string> words = {ZVARNE_CLI, "club", "push", "--database", url(), "--data-dir", folderText};
    std::vector<char*> argv;
    // argv points into the strings of words, so words must stay unchanged until the spawn;
    // posix_spawn needs the closing null pointer to find the end.
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawn returns the error number itself instead of setting errno, so 0 means that the
    // child was started.
    ASSERT_EQ(posix_spawn(&child, ZVARNE_CLI, nullptr, nullptr, argv.data(), environ), 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (coachQuery("SELECT count(*) FROM sessions") == "0" && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // If the child has already ended, its pid stays reserved until waitpid, so the signal cannot
    // hit another process. Waiting also makes sure that the child is gone before the next station
    // opens the folder.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    // Whatever it had sent, a push now leaves each session there once, whole.
    ClubStation again(url(), folder.string());
    // sent.sent is not checked, because how many sessions the child delivered differs from run to
    // run.
    const ClubOutbox::Sent sent = again.push();
    EXPECT_EQ(sent.waiting, 0);
    EXPECT_TRUE(sent.problems.empty());
    EXPECT_EQ(again.outbox().count(), 0u);
    // Counted in sessions, not in current_sessions: a second save of the same session would show
    // here even though the newest one hides it there.
    EXPECT_EQ(coachQuery("SELECT count(*) FROM sessions"), std::to_string(kSessions));
    ExpectEachOnce(expected);
}

}  // namespace
}  // namespace zvarne::club

// The club database against a real PostgreSQL server: its schema, its
// subjects edited by several stations, and sessions stored once.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "club/club_ranking.h"
#include "club/club_schema.h"
#include "club/club_station.h"
#include "club_fixture.h"

namespace zvarne::club {
namespace {

using ClubSchema = ClubFixture;

TEST_F(ClubSchema, InitAgainKeepsWhatTheClubHolds) {
    ClubDatabase database;
    ASSERT_TRUE(testing::Succeeded(database.open(url())));
    const std::int64_t id = addSubject(database, "Anna");
    PgConnection coach;
    ASSERT_TRUE(coach.open(server().coachUrl()));
    const SchemaInit again = InitClubSchema(coach);
    EXPECT_TRUE(again.ok()) << again.problem;
    EXPECT_EQ(again.fromVersion, kClubSchemaVersion);
    EXPECT_TRUE(database.findSubject(id).value().has_value());
}

TEST_F(ClubSchema, ASchemaNewerThanTheProgramIsRefusedAndNothingIsWritten) {
    ASSERT_EQ(coachQuery("UPDATE zvarne_schema SET version = " + std::to_string(kClubSchemaVersion + 1)), "");
    ClubDatabase database;
    EXPECT_TRUE(testing::FailedWith(database.open(url()), "newer than this program's"));
    EXPECT_FALSE(database.unreachable());

    PgConnection coach;
    ASSERT_TRUE(coach.open(server().coachUrl()));
    const SchemaInit init = InitClubSchema(coach);
    EXPECT_NE(init.problem.find("update Zvarne on this station"), std::string::npos) << init.problem;

    // A station with a session waiting keeps it: nothing reaches a schema it does not know.
    ClubStation station(url(), folder.string());
    std::string why;
    ASSERT_TRUE(testing::Succeeded(station.outbox().add(clubSession(makeSession(1, 1, 5, 1000), "s-1", 1))));
    const ClubOutbox::Sent sent = station.push();
    EXPECT_EQ(sent.sent, 0);
    EXPECT_EQ(sent.waiting, 1);
    EXPECT_EQ(coachQuery("SELECT count(*) FROM sessions"), "0");
    ASSERT_EQ(coachQuery("UPDATE zvarne_schema SET version = " + std::to_string(kClubSchemaVersion)), "");
}

TEST_F(ClubSchema, AServerThatAnswersAndRefusesIsNotCalledAway) {
    std::string stranger = url();
    stranger.replace(stranger.find("station@"), 8, "nobody@");
    ClubDatabase refused;
    EXPECT_TRUE(testing::FailedWith(refused.open(stranger), "nobody"));
    EXPECT_FALSE(refused.unreachable());

    std::string nowhere = url();
    nowhere.replace(nowhere.find("host="), 5, "host=/nonexistent-");
    ClubDatabase away;
    EXPECT_FALSE(away.open(nowhere));
    EXPECT_TRUE(away.unreachable());
}

using ClubSubjects = ClubFixture;

TEST_F(ClubSubjects, AnEditOverANewerEditIsRefused) {
    ClubDatabase first, second;
    ASSERT_TRUE(first.open(url()));
    ASSERT_TRUE(second.open(url()));
    const std::int64_t id = addSubject(first, "Anna");
    const auto readByFirst = first.findSubject(id).value();
    auto readBySecond = second.findSubject(id).value();
    ASSERT_TRUE(readByFirst && readBySecond);

    readBySecond->record.age = 31;
    EXPECT_TRUE(testing::Succeeded(second.updateSubject(id, readBySecond->revision, readBySecond->record)));
    engine::SubjectRecord stale = readByFirst->record;
    stale.weight = 60;
    EXPECT_TRUE(
        testing::FailedWith(first.updateSubject(id, readByFirst->revision, stale), "changed by another station"));

    const auto now = first.findSubject(id).value();
    ASSERT_TRUE(now);
    EXPECT_EQ(now->record.age, 31);
    EXPECT_EQ(now->record.weight, 0) << "the stale edit wrote nothing";
    EXPECT_TRUE(testing::FailedWith(first.updateSubject(id + 99, 1, stale), "is not in the club database"));
}

TEST_F(ClubSubjects, HostileNamesAreKeptAsTextNeverAsSql) {
    ClubDatabase database;
    ASSERT_TRUE(database.open(url()));
    const struct {
        std::string given;
        std::string kept;
    } cases[] = {
        {"O'Brien", "O'Brien"},
        {"Robert'); DROP TABLE subjects;--", "Robert'); DROP TABLE subjects;--"},
        {"$1 \\' \" %s", "$1 \\' \" %s"},
        {"Zo\xc3\xab \xc4\xb9ubica", "Zo\xc3\xab \xc4\xb9ubica"},
        {"line\nbreak\ttab", "line\nbreak\ttab"},
        {std::string("nul\0inside", 10), "nulinside"},
        {"old \xe8 code page", "old \xef\xbf\xbd code page"},
    };
    for (const auto& c : cases) {
        const std::int64_t id = addSubject(database, c.given);
        ASSERT_NE(id, 0);
        const auto read = database.findSubject(id).value();
        ASSERT_TRUE(read);
        EXPECT_EQ(read->record.name, c.kept);
        const auto found = database.subjects(c.kept);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->size(), 1u) << c.kept;
    }
    EXPECT_EQ(coachQuery("SELECT count(*) FROM subjects"), std::to_string(std::size(cases)));
}

TEST_F(ClubSubjects, ASubjectWithSessionsOnTheServerStays) {
    ClubDatabase database;
    ASSERT_TRUE(database.open(url()));
    const std::int64_t kept = addSubject(database, "Measured");
    const std::int64_t gone = addSubject(database, "Never measured");
    ASSERT_EQ(database.sendSession(clubSession(makeSession(2, 1, 4, 1000), "s-2", kept)), ClubDatabase::Sent::Stored);
    EXPECT_TRUE(testing::FailedWith(database.removeSubject(kept, 1), "has sessions"));
    EXPECT_TRUE(testing::FailedWith(database.removeSubject(gone, 2), "changed by another station"))
        << "a removal over a newer edit";
    EXPECT_TRUE(testing::Succeeded(database.removeSubject(gone, 1)));
    EXPECT_TRUE(testing::FailedWith(database.removeSubject(gone, 2), "is not in the club database"));
    const auto listed = database.subjects();
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), 1u);
    EXPECT_EQ((*listed)[0].id, kept);
}

TEST_F(ClubSubjects, ASessionSavedBeforeItsSubjectWasRemovedStillArrives) {
    ClubDatabase database;
    ASSERT_TRUE(database.open(url()));
    const std::int64_t id = addSubject(database, "Leaving");
    ClubStation away(url(), folder.string());
    std::string why;
    ASSERT_TRUE(testing::Succeeded(away.outbox().add(clubSession(makeSession(3, 1, 5, 1000), "late-1", id))));
    ASSERT_TRUE(testing::Succeeded(database.removeSubject(id, 1)));

    const ClubOutbox::Sent sent = away.push();
    EXPECT_EQ(sent.sent, 1);
    EXPECT_TRUE(sent.problems.empty()) << sent.problems.front();
    EXPECT_EQ(coachQuery("SELECT count(*) FROM tests"), "5");
    const auto ranking = ReadRanking(database, {});
    ASSERT_TRUE(ranking);
    EXPECT_TRUE(ranking->empty()) << "a removed subject is not ranked";
}

TEST_F(ClubSubjects, ThreeStationsAddingAndSavingAtOnceLoseNothing) {
    constexpr int kStations = 3, kSubjectsEach = 10, kSessionsEach = 5, kTests = 30;
    std::vector<std::thread> stations;
    std::vector<std::string> problems(kStations);
    for (int s = 0; s < kStations; ++s) {
        stations.emplace_back([&, s] {
            const std::string dataFolder = path("station" + std::to_string(s));
            std::filesystem::create_directories(dataFolder + "/club");
            std::ofstream(dataFolder + "/club/station") << "piste-" << s << '\n';
            ClubStation station(url(), dataFolder);
            if (const Status connected = station.connect(); !connected) {
                problems[static_cast<std::size_t>(s)] = connected.error();
                return;
            }
            std::vector<std::int64_t> ids;
            for (int k = 0; k < kSubjectsEach; ++k)
                ids.push_back(addSubject(station.database(), "S" + std::to_string(s) + "-" + std::to_string(k)));
            for (int k = 0; k < kSessionsEach; ++k) {
                const files::SessionData session =
                    makeSession(static_cast<std::uint32_t>(s * 100 + k), 2, kTests, 1000 + k);
                const ClubStation::Saved saved = station.sessionSaved(
                    session, "st" + std::to_string(s) + "-" + std::to_string(k), ids[static_cast<std::size_t>(k)]);
                if (!saved.kept || saved.sent.waiting != 0)
                    problems[static_cast<std::size_t>(s)] += saved.message + "; ";
            }
        });
    }
    for (std::thread& t : stations) t.join();
    for (const std::string& problem : problems) EXPECT_EQ(problem, "");
    EXPECT_EQ(coachQuery("SELECT count(*) FROM subjects"), std::to_string(kStations * kSubjectsEach));
    EXPECT_EQ(coachQuery("SELECT count(DISTINCT name) FROM subjects"), std::to_string(kStations * kSubjectsEach));
    EXPECT_EQ(coachQuery("SELECT count(*) FROM current_sessions"), std::to_string(kStations * kSessionsEach));
    EXPECT_EQ(coachQuery("SELECT count(*) FROM tests"), std::to_string(kStations * kSessionsEach * 2 * kTests));
    EXPECT_EQ(coachQuery("SELECT count(DISTINCT station) FROM sessions"), std::to_string(kStations));
}

TEST(ClubUrl, APasswordInTheUrlIsFound) {
    const struct {
        const char* url;
        bool password;
    } cases[] = {
        {"postgresql://station@club.example.org/zvarne", false},
        {"postgresql://station:secret@club.example.org/zvarne", true},
        {"postgresql://station@/zvarne?host=/run/zvarne&password=secret", true},
        {"host=club.example.org dbname=zvarne user=station password=secret", true},
        {"service=zvarne", false},
        {"postgresql://[not a url", false},
        {"postgresql://station:secret@club.example.org/zvarne?unknown=1", true},  // unreadable, still a password
    };
    for (const auto& c : cases) EXPECT_EQ(UrlHasPassword(c.url), c.password) << c.url;
}

}  // namespace
}  // namespace zvarne::club

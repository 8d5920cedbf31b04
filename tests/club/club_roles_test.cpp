// What the server itself lets each login do, whatever program it runs: a
// station adds only whole sessions of its own, with the tests and sums read
// from their data by the server, and keeps a measured subject; a coach may
// write every table. Also the migration of a version-1 club database.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "club/club_ranking.h"
#include "club/club_schema.h"
#include "club_fixture.h"
#include "files/data_file.h"

namespace zvarne::club {
namespace {

// The second station's login that scripts/club-server.sh makes beside "station".
std::string OtherStationUrl() {
    std::string other = ClubFixture::url();
    other.replace(other.find("station@"), 8, "station2@");
    return other;
}

// Every row of the club's tables, as one text: equal before and after means nothing changed.
constexpr const char* kEverything =
    "SELECT string_agg(x, E'\\n' ORDER BY x) FROM ("
    " SELECT 'subject ' || s::text AS x FROM subjects s UNION ALL SELECT 'session ' || s::text FROM sessions s"
    " UNION ALL SELECT 'test ' || t::text FROM tests t UNION ALL SELECT 'answers ' || a::text FROM serie_answers a"
    " UNION ALL SELECT 'owner ' || o::text FROM session_owners o) rows";

// The statements a hostile station tried, and what each does when a coach runs it.
struct Statement {
    const char* sql;
    const char* coachSees;  // a query showing the coach's statement took effect
    const char* expected;
};
constexpr Statement kStatements[] = {
    // The ranking's sums of a serie the session does not have.
    {"INSERT INTO serie_answers VALUES (1, 99, 1000, 1000, 1000, 0, 0, 0)",
     "SELECT lunge_reaction_sum FROM serie_answers WHERE serie = 99", "1000"},
    // An empty session put over the other station's session under its name.
    {"INSERT INTO sessions (identity, station, subject_id, subject_name, start_time, saved_at, series, tests, data)"
     " SELECT identity, station, subject_id, subject_name, start_time, saved_at + '1s', 1, 0, '\\x00'"
     " FROM current_sessions WHERE id = 1",
     "SELECT station || ' ' || tests FROM current_sessions WHERE identity = 'theirs'", "piste-2 0"},
    // A measured subject hidden.
    {"UPDATE subjects SET removed = true WHERE id = 1", "SELECT removed FROM subjects WHERE id = 1", "t"},
    {"UPDATE subjects SET removed = true, revision = revision + 1, changed_at = now() WHERE id = 1 AND NOT removed",
     "SELECT revision FROM subjects WHERE id = 1", "2"},
    // A subject deleted, even one without sessions.
    {"DELETE FROM subjects WHERE id = 2", "SELECT count(*) FROM subjects", "1"},
    {"INSERT INTO tests VALUES (1, 1, 99, 1, 1, 1, 1, 0)", "SELECT count(*) FROM tests", "51"},
    {"UPDATE tests SET reaction_ms = 1 WHERE session_id = 1", "SELECT max(reaction_ms) FROM tests", "1"},
    {"UPDATE serie_answers SET lunge_reaction_sum = 0", "SELECT max(lunge_reaction_sum) FROM serie_answers", "0"},
    {"DELETE FROM sessions WHERE id = 1", "SELECT count(*) FROM sessions", "0"},
    // The other station's session claimed as this login's.
    {"UPDATE session_owners SET login = current_user WHERE identity = 'theirs'",
     "SELECT login FROM session_owners WHERE identity = 'theirs'", "coach"},
};

class ClubRoles : public ClubFixture {
protected:
    // Anna (1) with the other station's 50-test session "theirs", Bo (2) without sessions.
    static void MeasureAnna(std::int64_t& anna, std::int64_t& bo);
    static files::SessionData WithSteps();
};

void ClubRoles::MeasureAnna(std::int64_t& anna, std::int64_t& bo) {
    ClubDatabase other;
    ASSERT_TRUE(testing::Succeeded(other.open(OtherStationUrl())));
    engine::SubjectRecord record;
    record.name = "Anna";
    const auto added = other.addSubject(record);
    record.name = "Bo";
    const auto second = other.addSubject(record);
    ASSERT_TRUE(testing::Succeeded(added));
    ASSERT_TRUE(testing::Succeeded(second));
    anna = added->id;
    bo = second->id;
    ASSERT_EQ(other.sendSession(clubSession(makeSession(5, 2, 25, 1000), "theirs", anna, "piste-2")),
              ClubDatabase::Sent::Stored);
}

TEST_F(ClubRoles, AStationsOwnStatementsChangeNothingWhileACoachsTakeEffect) {
    for (const Statement& statement : kStatements) {
        SCOPED_TRACE(statement.sql);
        ASSERT_EQ(coachQuery("TRUNCATE subjects, sessions, tests, session_owners RESTART IDENTITY CASCADE"), "");
        std::int64_t anna = 0, bo = 0;
        MeasureAnna(anna, bo);
        ASSERT_EQ(anna, 1);
        ASSERT_EQ(bo, 2);
        ClubDatabase reader;
        ASSERT_TRUE(reader.open(url()));
        const auto rankingBefore = ReadRanking(reader, {});
        ASSERT_TRUE(rankingBefore);
        ASSERT_EQ(rankingBefore->size(), 1u);
        const std::string before = coachQuery(kEverything);

        PgConnection station;
        ASSERT_TRUE(station.open(url()));
        EXPECT_FALSE(station.execute(statement.sql)) << "a station's statement ran";
        EXPECT_EQ(coachQuery(kEverything), before);
        const auto rankingAfter = ReadRanking(reader, {});
        ASSERT_TRUE(rankingAfter);
        ASSERT_EQ(rankingAfter->size(), 1u);
        EXPECT_EQ((*rankingAfter)[0].meanReactionMs, (*rankingBefore)[0].meanReactionMs);
        EXPECT_EQ((*rankingAfter)[0].bestSerieMeanMs, (*rankingBefore)[0].bestSerieMeanMs);

        PgConnection coach;
        ASSERT_TRUE(coach.open(server().coachUrl()));
        EXPECT_TRUE(coach.execute(statement.sql)) << coach.lastError();
        EXPECT_EQ(coachQuery(statement.coachSees), statement.expected);
    }
}

TEST_F(ClubRoles, ASessionBelongsToTheLoginThatSentItFirst) {
    std::int64_t anna = 0, bo = 0;
    MeasureAnna(anna, bo);
    const std::string before = coachQuery(kEverything);

    // Another login's newer save of "theirs", empty or whole, or the very bytes it sent, under any station name.
    ClubDatabase station;
    ASSERT_TRUE(station.open(url()));
    const struct {
        files::SessionData session;
        const char* stationName;
        std::int64_t savedAtMs;
    } saves[] = {
        {makeSession(6, 0, 0, 1000), "piste-2", 1'800'000'000'000},
        {makeSession(7, 1, 50, 1000), "piste-1", 1'800'000'000'000},
        {makeSession(5, 2, 25, 1000), "piste-2", 1'700'000'000'000},
    };
    for (const auto& save : saves) {
        const auto sent =
            station.sendSession(clubSession(save.session, "theirs", anna, save.stationName, save.savedAtMs));
        EXPECT_TRUE(testing::FailedWith(sent, "belongs to the login station2"));
        EXPECT_FALSE(station.unreachable());
    }
    // Nor by calling the server's send itself with another session's bytes, or with bytes that are no data file.
    PgConnection raw;
    ASSERT_TRUE(raw.open(url()));
    EXPECT_FALSE(
        raw.execute("SELECT zvarne_send_session(identity, station, subject_id, subject_name, 1800000000000,"
                    " data) FROM sessions WHERE id = 1"));
    EXPECT_FALSE(raw.execute("SELECT zvarne_send_session('mine', 'piste-1', 1, 'Anna', 1800000000000, '\\x00')"));
    EXPECT_EQ(coachQuery(kEverything), before);

    // The login that sent it sends its newer saves; this station its own sessions, under the name it gives.
    ClubDatabase other;
    ASSERT_TRUE(other.open(OtherStationUrl()));
    EXPECT_EQ(other.sendSession(clubSession(makeSession(5, 3, 25, 2000), "theirs", anna, "piste-2", 1'800'000'000'000)),
              ClubDatabase::Sent::Stored);
    EXPECT_EQ(station.sendSession(clubSession(makeSession(8, 1, 10, 3000), "mine", bo, "piste-2")),
              ClubDatabase::Sent::Stored);
    EXPECT_EQ(coachQuery("SELECT string_agg(identity || ' ' || login, ', ' ORDER BY identity) FROM session_owners"),
              "mine station, theirs station2");
    EXPECT_EQ(coachQuery("SELECT string_agg(identity || ' ' || station || ' ' || tests, ', ' ORDER BY identity)"
                         " FROM current_sessions"),
              "mine piste-2 10, theirs piste-2 75");
}

TEST_F(ClubRoles, AStationHidesOnlyASubjectWithoutSessions) {
    std::int64_t anna = 0, bo = 0;
    MeasureAnna(anna, bo);
    PgConnection station;
    ASSERT_TRUE(station.open(url()));
    // Edits stay a station's, also of a measured subject.
    EXPECT_TRUE(station.execute("UPDATE subjects SET age = 30, revision = revision + 1 WHERE id = $1",
                                {PgParam::integer(anna)}));
    EXPECT_FALSE(station.execute("UPDATE subjects SET removed = true WHERE id = $1", {PgParam::integer(anna)}));
    EXPECT_NE(station.lastError().find("has sessions"), std::string::npos) << station.lastError();
    EXPECT_TRUE(station.execute("UPDATE subjects SET removed = true WHERE id = $1", {PgParam::integer(bo)}));
    EXPECT_EQ(coachQuery("SELECT string_agg(name || ' ' || age || ' ' || removed, ', ' ORDER BY id) FROM subjects"),
              "Anna 30 false, Bo 0 true");
}

// A data file with each kind of test and a protocol's steps after its start time.
files::SessionData ClubRoles::WithSteps() {
    files::SessionData session = makeSession(11, 3, 3, 1234567);
    session.setupName = "Protocol";
    session.activeProtocol.stepCount = 3;
    session.steps.emplace(std::vector<engine::ProtocolStep>{{1500, 1}, {2000, 2}, {900, 0}});
    session.series[1].tests.clear();  // a serie stopped before its first test
    const std::int32_t codes[] = {-11, 0, 1, 2, 5, 11, 12, 21, 22, 32767};
    for (std::size_t i = 0; i < std::size(codes); ++i) {
        engine::TestRecord r{100 + static_cast<std::int32_t>(i), 300 + static_cast<std::int32_t>(i),
                             static_cast<std::int32_t>(i), codes[i], -1};
        session.series[2].tests.push_back(r);
    }
    return session;
}

// The same bytes with the tag's length written long, or the tag as wide text.
std::vector<std::uint8_t> RetaggedFile(const files::SessionData& session, bool wide) {
    std::vector<std::uint8_t> bytes = files::EncodeDataFile(session);
    const std::string tag = files::kDataFileTag;
    std::vector<std::uint8_t> head;
    if (wide) {
        head = {0xFF, 0xFE, 0xFF, static_cast<std::uint8_t>(tag.size())};
        for (char c : tag) head.insert(head.end(), {static_cast<std::uint8_t>(c), 0});
    } else {
        head = {0xFF, static_cast<std::uint8_t>(tag.size()), 0};
        head.insert(head.end(), tag.begin(), tag.end());
    }
    bytes.erase(bytes.begin(), bytes.begin() + 1 + static_cast<std::ptrdiff_t>(tag.size()));
    bytes.insert(bytes.begin(), head.begin(), head.end());
    return bytes;
}

// What the server reads from each of the bytes, as "start {tests per serie}"; "none" when it refuses them.
// One statement for them all: the bytes one after another, with where each starts and its size.
std::vector<std::string> ServerReads(PgConnection& coach, const std::vector<std::vector<std::uint8_t>>& files) {
    std::vector<std::uint8_t> all;
    std::string starts = "{", sizes = "{";
    for (const std::vector<std::uint8_t>& bytes : files) {
        starts += (starts.size() > 1 ? "," : "") + std::to_string(all.size());
        sizes += (sizes.size() > 1 ? "," : "") + std::to_string(bytes.size());
        all.insert(all.end(), bytes.begin(), bytes.end());
    }
    PgResult read = coach.query(
        "SELECT r.start_time, r.serie_tests FROM unnest($2::integer[], $3::integer[]) WITH ORDINALITY AS f (at, size, "
        "n)"
        " CROSS JOIN LATERAL zvarne_data_file(substring($1::bytea FROM f.at + 1 FOR f.size)) r ORDER BY f.n",
        {PgParam::bytes(all), PgParam::text(starts + "}"), PgParam::text(sizes + "}")});
    std::vector<std::string> reads;
    if (!read.ok()) return {"failed: " + coach.lastError()};
    for (int row = 0; row < read.rows(); ++row)
        reads.push_back(read.isNull(row, 0) ? "none" : read.text(row, 0) + " " + read.text(row, 1));
    return reads;
}

std::string ProgramReads(const std::vector<std::uint8_t>& bytes) {
    const auto session = files::DecodeDataFile(bytes);
    if (!session) return "none";
    std::string counts;
    for (const files::SerieData& serie : session->series)
        counts += (counts.empty() ? "" : ",") + std::to_string(serie.tests.size());
    return std::to_string(session->startTime) + " {" + counts + "}";
}

TEST_F(ClubRoles, TheServerReadsEachDataFileAsTheProgramDoesAndStoresItsOwnTests) {
    files::SessionData longName = makeSession(12, 2, 4, 99);
    longName.subject.name = std::string(300, 'n');
    files::SessionData longAssignment = makeSession(14, 1, 3, 77);
    longAssignment.series[0].assignment = std::string(70000, 'a');
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::size_t checked;  // how many of its first bytes are cut at and changed
    } cases[] = {
        {"tests of every kind and steps", files::EncodeDataFile(WithSteps()), SIZE_MAX},
        {"steps announced but not carried",
         [] {
             files::SessionData s = WithSteps();
             std::vector<std::uint8_t> b = files::EncodeDataFile(s);
             b.resize(b.size() - 3 * sizeof(engine::ProtocolStep));
             return b;
         }(),
         SIZE_MAX},
        {"no series", files::EncodeDataFile(makeSession(13, 0, 0, -5)), SIZE_MAX},
        {"a name of 300 bytes", files::EncodeDataFile(longName), SIZE_MAX},
        {"the tag's length written long", RetaggedFile(WithSteps(), false), SIZE_MAX},
        {"the tag as wide text", RetaggedFile(WithSteps(), true), SIZE_MAX},
        // Where its assignment's long length is, and its end.
        {"an assignment of 70000 bytes", files::EncodeDataFile(longAssignment), 120},
    };
    PgConnection coach;
    ASSERT_TRUE(coach.open(server().coachUrl()));
    ClubDatabase station;
    ASSERT_TRUE(station.open(url()));
    const std::int64_t subject = addSubject(station, "Anna");
    int sent = 0;
    for (const auto& file : cases) {
        SCOPED_TRACE(file.what);
        const auto session = files::DecodeDataFile(file.bytes);
        ASSERT_TRUE(session) << session.error();

        // Whole, cut short anywhere, or any byte changed: read alike, or refused alike.
        std::vector<std::vector<std::uint8_t>> variants = {file.bytes};
        std::vector<std::string> how = {"whole"};
        const std::size_t checked = std::min(file.checked, file.bytes.size());
        for (std::size_t length = 0; length < checked; ++length) {
            variants.emplace_back(file.bytes.begin(), file.bytes.begin() + static_cast<std::ptrdiff_t>(length));
            how.push_back("cut to " + std::to_string(length) + " bytes");
        }
        variants.emplace_back(file.bytes.begin(), file.bytes.end() - 1);
        how.push_back("its last byte cut");
        if (checked == file.bytes.size()) {
            for (std::size_t at = 0; at < checked; ++at) {
                for (const std::uint8_t value : std::initializer_list<std::uint8_t>{0x00, 0x01, 0x7F, 0xFE, 0xFF}) {
                    if (file.bytes[at] == value) continue;
                    variants.push_back(file.bytes);
                    variants.back()[at] = value;
                    how.push_back("byte " + std::to_string(at) + " set to " + std::to_string(value));
                }
            }
        }
        const std::vector<std::string> server = ServerReads(coach, variants);
        ASSERT_EQ(server.size(), variants.size()) << server.front();
        std::size_t accepted = 0;
        for (std::size_t v = 0; v < variants.size(); ++v) {
            ASSERT_EQ(server[v], ProgramReads(variants[v])) << how[v];
            if (server[v] != "none") ++accepted;
        }
        if (checked == file.bytes.size()) {
            EXPECT_GT(accepted, checked) << "changed tests are still whole files";
        }

        // Sent, the server stores the file's own tests and the sums of its correct Lunge and Bounce-and-Lunge answers.
        ++sent;
        const ClubSession save{
            "file-" + std::to_string(sent), "piste-1", subject, "Anna", 1'700'000'000'000, file.bytes, {}, {}};
        ASSERT_EQ(station.sendSession(save), ClubDatabase::Sent::Stored);
        std::string tests, answers;
        std::int64_t count = 0;
        for (std::size_t s = 0; s < session->series.size(); ++s) {
            std::int64_t sums[2][3] = {};
            for (std::size_t t = 0; t < session->series[s].tests.size(); ++t) {
                const engine::TestRecord& r = session->series[s].tests[t];
                tests += std::to_string(s + 1) + " " + std::to_string(t + 1) + " " + std::to_string(r.actionCode % 10) +
                         " " + std::to_string(r.actionCode) + " " + std::to_string(r.reactionTime) + " " +
                         std::to_string(r.totalTime) + " " + std::to_string(r.hitValue) + "\n";
                ++count;
                if (r.actionCode == 1 || r.actionCode == 2) {
                    std::int64_t* sum = sums[r.actionCode - 1];
                    ++sum[0];
                    sum[1] += r.reactionTime;
                    sum[2] += r.totalTime;
                }
            }
            if (sums[0][0] + sums[1][0] > 0)
                answers += std::to_string(s + 1) + " " + std::to_string(sums[0][0]) + " " + std::to_string(sums[0][1]) +
                           " " + std::to_string(sums[0][2]) + " " + std::to_string(sums[1][0]) + " " +
                           std::to_string(sums[1][1]) + " " + std::to_string(sums[1][2]) + "\n";
        }
        const std::string id =
            coachQuery("SELECT id FROM sessions WHERE identity = 'file-" + std::to_string(sent) + "'");
        EXPECT_EQ(coachQuery("SELECT extract(epoch FROM start_time)::bigint || ' ' || series || ' ' || tests"
                             " FROM sessions WHERE id = " +
                             id),
                  std::to_string(session->startTime) + " " + std::to_string(session->series.size()) + " " +
                      std::to_string(count));
        EXPECT_EQ(coachQuery("SELECT coalesce(string_agg(concat_ws(' ', serie, test, expected, action, reaction_ms,"
                             " total_ms, hit_value) || E'\\n', '' ORDER BY serie, test), '') FROM tests"
                             " WHERE session_id = " +
                             id),
                  tests);
        EXPECT_EQ(coachQuery("SELECT coalesce(string_agg(concat_ws(' ', serie, lunges, lunge_reaction_sum,"
                             " lunge_total_sum, bounces, bounce_reaction_sum, bounce_total_sum) || E'\\n', ''"
                             " ORDER BY serie), '') FROM serie_answers WHERE session_id = " +
                             id),
                  answers);
    }
}

using ClubMigration = ClubFixture;

TEST_F(ClubMigration, AVersion1DatabaseKeepsEverythingAndItsStationsLoseTheirDirectWrites) {
    // A version-1 club database in place of the test's own, with what a version-1 station sent.
    PgConnection coach;
    ASSERT_TRUE(coach.open(server().coachUrl()));
    ASSERT_TRUE(coach.execute("DROP OWNED BY CURRENT_USER")) << coach.lastError();
    const SchemaInit v1 = InitClubSchema(coach, 1);
    ASSERT_TRUE(v1.ok()) << v1.problem;
    PgConnection oldStation;
    ASSERT_TRUE(oldStation.open(url()));
    const std::vector<std::uint8_t> data = files::EncodeDataFile(makeSession(21, 1, 3, 1000));
    ASSERT_TRUE(oldStation.execute("INSERT INTO subjects (name) VALUES ('Anna'), ('Bo')"));
    ASSERT_TRUE(oldStation.execute(
        "INSERT INTO sessions (identity, station, subject_id, subject_name, start_time, saved_at, series, tests, data)"
        " VALUES ('old-1', 'piste-1', 1, 'Anna', to_timestamp(1000), to_timestamp(1700000000), 1, 3, $1)",
        {PgParam::bytes(data)}))
        << oldStation.lastError();
    ASSERT_TRUE(
        oldStation.execute("INSERT INTO tests VALUES (1, 1, 1, 1, 1, 200, 300, 1),"
                           " (1, 1, 2, 2, 2, 250, 400, 0), (1, 1, 3, 0, 0, 0, 0, 0)"));
    ASSERT_TRUE(oldStation.execute("INSERT INTO serie_answers VALUES (1, 1, 1, 200, 300, 1, 250, 400)"));
    const std::string kept =
        "SELECT string_agg(x, E'\\n' ORDER BY x) FROM (SELECT s::text AS x FROM subjects s UNION ALL"
        " SELECT (s.id, s.identity, s.station, s.subject_id, s.subject_name, s.start_time, s.saved_at, s.series,"
        " s.tests, s.data, s.received_at)::text FROM sessions s UNION ALL SELECT t::text FROM tests t UNION ALL"
        " SELECT a::text FROM serie_answers a UNION ALL SELECT club_id FROM zvarne_schema) rows";
    const std::string before = coachQuery(kept);

    // A migration that fails midway changes nothing: its one transaction is rolled back.
    ASSERT_EQ(coachQuery("CREATE TABLE session_owners (in_the_way integer)"), "");
    const SchemaInit blocked = InitClubSchema(coach);
    EXPECT_FALSE(blocked.ok());
    EXPECT_EQ(coachQuery("SELECT max(version) FROM zvarne_schema"), "1");
    EXPECT_EQ(coachQuery("SELECT to_regprocedure('zvarne_send_session(text, text, bigint, text, bigint, bytea)')"
                         " IS NULL"),
              "t");
    EXPECT_EQ(coachQuery("SELECT has_table_privilege('zvarne_station', 'serie_answers', 'INSERT')"), "t");
    ASSERT_EQ(coachQuery("DROP TABLE session_owners"), "");

    const SchemaInit migrated = InitClubSchema(coach);
    ASSERT_TRUE(migrated.ok()) << migrated.problem;
    EXPECT_EQ(migrated.fromVersion, 1);
    EXPECT_EQ(coachQuery("SELECT max(version) FROM zvarne_schema"), std::to_string(kClubSchemaVersion));
    EXPECT_EQ(coachQuery("SELECT count(*) FROM sessions WHERE serie_starts IS NOT NULL"), "0")
        << "starts the old stations never sent are not made up";
    EXPECT_EQ(coachQuery(kept), before);
    // The ranking's sums are made from what was there: Anna's Lunge at 200 ms and Bounce and Lunge at 250 ms.
    ClubDatabase reader;
    ASSERT_TRUE(testing::Succeeded(reader.open(url())));
    const auto ranked = ReadRanking(reader, {});
    ASSERT_TRUE(testing::Succeeded(ranked));
    ASSERT_EQ(ranked->size(), 1u);
    EXPECT_EQ((*ranked)[0].subjectId, 1);
    EXPECT_EQ((*ranked)[0].tests, 2);
    EXPECT_DOUBLE_EQ((*ranked)[0].meanReactionMs, 225.0);
    EXPECT_DOUBLE_EQ((*ranked)[0].bestSerieMeanMs, 225.0);

    // The old station's login now writes none of the session tables itself.
    for (const Statement& statement : kStatements) {
        SCOPED_TRACE(statement.sql);
        EXPECT_FALSE(oldStation.execute(statement.sql)) << "a station's statement ran";
    }
    EXPECT_EQ(coachQuery(kept), before);

    // A session stored before belongs to no login until a coach names one, whatever station name is given
    // (every station can read them all); new ones to their sender.
    ClubDatabase station;
    ASSERT_TRUE(testing::Succeeded(station.open(url())));
    const ClubSession newer = clubSession(makeSession(21, 2, 3, 2000), "old-1", 1, "piste-1", 1'800'000'000'000);
    EXPECT_TRUE(testing::FailedWith(station.sendSession(newer), "no login yet"));
    EXPECT_FALSE(station.unreachable());
    ASSERT_EQ(coachQuery("UPDATE session_owners SET login = 'station' WHERE identity = 'old-1'"), "");
    EXPECT_EQ(station.sendSession(newer), ClubDatabase::Sent::Stored);
    EXPECT_EQ(station.sendSession(clubSession(makeSession(22, 1, 4, 3000), "new-1", 2)), ClubDatabase::Sent::Stored);
    EXPECT_EQ(coachQuery("SELECT string_agg(identity || ' ' || tests, ', ' ORDER BY identity) FROM current_sessions"),
              "new-1 4, old-1 6");
}

}  // namespace
}  // namespace zvarne::club

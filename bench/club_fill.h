#pragma once
// A club of N sessions made on a benchmark's own PostgreSQL server in one go:
// what the ranking, the subject pages and the web view's load are timed on.

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "club/pg_connection.h"
#include "files/data_file.h"
#include "tests/support/club_server.h"

namespace zvarne::bench {

// Three series of 20 tests with answers of every kind.
inline files::SessionData SmallSession() {
    files::SessionData session;
    session.setupName = "Custom";
    session.startTime = 1780000000;
    session.subject.name = "Subject";
    constexpr std::int32_t kCodes[] = {0, 1, 2, 1, 2, 11, 12, 21};
    for (int s = 0; s < 3; ++s) {
        files::SerieData serie;
        serie.assignment = "Serie " + std::to_string(s + 1);
        for (int t = 0; t < 20; ++t) {
            engine::TestRecord r;
            r.actionCode = kCodes[(s + t) % 8];
            r.reactionTime = r.actionCode == 0 ? 0 : 150 + (t * 37 + s * 11) % 250;
            r.totalTime = r.actionCode == 0 ? 0 : r.reactionTime + 120 + t % 90;
            r.hitValue = t % 4;
            serie.tests.push_back(r);
        }
        session.series.push_back(serie);
    }
    return session;
}

// N / 50 subjects with 50 sessions each over one year, made on the server with
// answers of every kind in three series a session. Up to 20 000 sessions each
// also gets its 60 tests (the ranking reads only the series' sums), each
// session's together as a station's send stores them. The sums
// the server keeps as sessions arrive are made in one pass at the end.
inline bool FillClub(testing::ClubServer& server, long gSessions, std::string& why) {
    club::PgConnection coach;
    coach.setDeadline(std::chrono::minutes(20));  // a federation's year takes minutes to make
    if (!coach.open(server.coachUrl())) {
        why = coach.lastError();
        return false;
    }
    const std::string n = std::to_string(gSessions);
    const std::string subjects = std::to_string(std::max(1L, gSessions / 50));
    const std::string step = std::to_string(std::max(1L, 31536000 / gSessions));
    std::vector<std::string> steps = {
        "ALTER TABLE sessions DISABLE TRIGGER sessions_keep_sums",
        "INSERT INTO subjects (name) SELECT 'Subject ' || g FROM generate_series(1, " + subjects + ") g",
        "INSERT INTO sessions (identity, station, subject_id, subject_name, start_time, saved_at, series, tests, data)"
        " SELECT 'bench-' || g, 'piste-' || g % 3, 1 + g % " +
            subjects + ", 'Subject ' || (1 + g % " + subjects + "), to_timestamp(1780000000 + g * " + step +
            "), to_timestamp(1780000000 + g * " + step + "), 3, 60, $1::bytea FROM generate_series(0, " + n + " - 1) g",
    };
    if (gSessions <= 20000) {
        steps.push_back(
            "INSERT INTO tests (session_id, serie, test, expected, action, reaction_ms, total_ms, hit_value)"
            " SELECT s.id, 1 + (t - 1) / 20, t, a % 10, a, 150 + (s.id * 7 + t * 13) % 250,"
            " 300 + (s.id + t * 31) % 200, t % 4 FROM sessions s, generate_series(1, 60) t,"
            " LATERAL (SELECT (ARRAY[0, 1, 2, 1, 2, 11, 12, 21])[1 + (s.id + t) % 8] AS a) code ORDER BY s.id, t");
        steps.push_back(
            "INSERT INTO serie_answers SELECT session_id, serie,"
            " count(*) FILTER (WHERE action = 1), coalesce(sum(reaction_ms) FILTER (WHERE action = 1), 0),"
            " coalesce(sum(total_ms) FILTER (WHERE action = 1), 0), count(*) FILTER (WHERE action = 2),"
            " coalesce(sum(reaction_ms) FILTER (WHERE action = 2), 0),"
            " coalesce(sum(total_ms) FILTER (WHERE action = 2), 0)"
            " FROM tests WHERE action IN (1, 2) GROUP BY session_id, serie");
    } else {
        steps.push_back(
            "INSERT INTO serie_answers SELECT s.id, r.serie, 5 + (s.id + r.serie) % 4, "
            " (5 + (s.id + r.serie) % 4) * (200 + (s.id * 7 + r.serie * 13) % 150),"
            " (5 + (s.id + r.serie) % 4) * (420 + (s.id + r.serie * 31) % 120), 3 + (s.id * 3 + r.serie) % 4,"
            " (3 + (s.id * 3 + r.serie) % 4) * (240 + (s.id * 11 + r.serie) % 160),"
            " (3 + (s.id * 3 + r.serie) % 4) * (480 + (s.id + r.serie * 17) % 140)"
            " FROM sessions s, generate_series(1, 3) r (serie)");
    }
    steps.push_back("SELECT zvarne_sum_everything()");
    steps.push_back("ALTER TABLE sessions ENABLE TRIGGER sessions_keep_sums");
    steps.push_back("ANALYZE");
    // Each session holds one real data file (three series of 20 tests), so that its page can be shown.
    const std::vector<std::uint8_t> data = files::EncodeDataFile(SmallSession());
    for (const std::string& statement : steps) {
        const bool takesData = statement.find("$1") != std::string::npos;
        if (!coach.execute(statement,
                           takesData ? std::vector{club::PgParam::bytes(data)} : std::vector<club::PgParam>{})) {
            why = coach.lastError();
            return false;
        }
    }
    return true;
}

}  // namespace zvarne::bench

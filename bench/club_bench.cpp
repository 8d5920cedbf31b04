// The club database on a local PostgreSQL server of the benchmark's own
// (scripts/club-server.sh, a Unix socket): the ranking over a club of 10 000
// sessions (200 subjects, 600 000 test rows), or of --club-sessions=N, for all
// time and for one month; and sending one full session (20 series of 1200
// tests) as a station does at Save.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "club/club_database.h"
#include "club/club_ranking.h"
#include "files/data_file.h"
#include "full_session.h"
#include "tests/support/club_server.h"

namespace {

using namespace zvarne;

constexpr std::int64_t kDecember = 1796083200;  // 2026-12-01 00:00 UTC

testing::ClubServer* server = nullptr;

// The club's size: 10 000 sessions unless --club-sessions=N says otherwise
// (520 000 is a federation's year).
long gSessions = 10000;

// N / 50 subjects with 50 sessions each over one year, made on the server with
// answers of every kind in three series a session. Up to 20 000 sessions each
// also gets its 60 tests (the ranking reads only the series' sums). The sums
// the server keeps as sessions arrive are made in one pass at the end.
bool FillClub(std::string& why) {
    club::PgConnection coach;
    coach.setDeadline(std::chrono::minutes(20));  // a federation's year takes minutes to make
    if (!coach.open(server->coachUrl())) {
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
            "), to_timestamp(1780000000 + g * " + step + "), 3, 60, '\\x00'::bytea FROM generate_series(0, " + n +
            " - 1) g",
    };
    if (gSessions <= 20000) {
        steps.push_back(
            "INSERT INTO tests (session_id, serie, test, expected, action, reaction_ms, total_ms, hit_value)"
            " SELECT s.id, 1 + (t - 1) / 20, t, a % 10, a, 150 + (s.id * 7 + t * 13) % 250,"
            " 300 + (s.id + t * 31) % 200, t % 4 FROM sessions s, generate_series(1, 60) t,"
            " LATERAL (SELECT (ARRAY[0, 1, 2, 1, 2, 11, 12, 21])[1 + (s.id + t) % 8] AS a) code");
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
    for (const std::string& statement : steps) {
        if (!coach.execute(statement)) {
            why = coach.lastError();
            return false;
        }
    }
    return true;
}

void BM_Ranking(benchmark::State& state) {
    club::ClubDatabase database;
    if (const Status opened = database.open(server->stationUrl()); !opened)
        return state.SkipWithError(opened.error().c_str());
    club::RankingFilter filter;
    if (state.range(0) == 1) {
        filter.since = kDecember;
        filter.until = kDecember + 31 * 86400;
    }
    std::size_t rows = 0;
    for (auto _ : state) {
        const auto ranking = club::ReadRanking(database, filter);
        if (!ranking) return state.SkipWithError(ranking.error().c_str());
        rows = ranking->size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["subjects"] = static_cast<double>(rows);
    state.counters["sessions"] = static_cast<double>(gSessions);
}
BENCHMARK(BM_Ranking)->Arg(0)->Arg(1)->ArgNames({"month"})->Unit(benchmark::kMillisecond);

void BM_SendFullSession(benchmark::State& state) {
    club::ClubDatabase database;
    if (const Status opened = database.open(server->stationUrl()); !opened)
        return state.SkipWithError(opened.error().c_str());
    const auto store = bench::fullSession();
    store->subject.name = "Subject 1";
    store->startTime = static_cast<std::int32_t>(kDecember);
    club::ClubSession session{
        "", "piste-1", 1, "Subject 1", 1'800'000'000'000, files::EncodeDataFile(files::SessionOf(*store)), {}, {}};
    int sent = 0;
    for (auto _ : state) {
        session.identity = "full-" + std::to_string(sent++);
        const auto result = database.sendSession(session);
        if (!result || *result != club::ClubDatabase::Sent::Stored)
            return state.SkipWithError(result ? "the session was there already" : result.error().c_str());
    }
    state.counters["tests"] = static_cast<double>(engine::kMaxSeries * engine::kMaxTests);
}
BENCHMARK(BM_SendFullSession)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    // --club-sessions=N is this benchmark's own; the rest are Google Benchmark's.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind("--club-sessions=", 0) == 0) {
            gSessions = std::max(1L, std::atol(argument.c_str() + 16));
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    testing::ClubServer local;
    if (!local.problem().empty()) {
        std::fprintf(stderr, "club_bench: %s\n", local.problem().c_str());
        return 1;
    }
    server = &local;
    std::string why;
    if (!FillClub(why)) {
        std::fprintf(stderr, "club_bench: cannot fill the club: %s\n", why.c_str());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

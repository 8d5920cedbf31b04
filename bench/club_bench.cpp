// The club database on a local PostgreSQL server of the benchmark's own
// (scripts/club-server.sh, a Unix socket): the ranking over a club of 200
// subjects with 50 sessions of 60 tests each (600 000 test rows), for all
// time and for one month; and sending one full session (20 series of 1200
// tests) as a station does at Save.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "club/club_database.h"
#include "club/club_ranking.h"
#include "files/data_file.h"
#include "full_session.h"
#include "tests/support/club_server.h"

namespace {

using namespace zvarne;

constexpr std::int64_t kDecember = 1796083200;  // 2026-12-01 00:00 UTC

testing::ClubServer* server = nullptr;

// 200 subjects x 50 sessions x 60 tests, made on the server; answers of every kind.
bool FillClub(std::string& why) {
    club::PgConnection coach;
    if (!coach.open(server->coachUrl())) {
        why = coach.lastError();
        return false;
    }
    const char* steps[] = {
        "INSERT INTO subjects (name) SELECT 'Subject ' || g FROM generate_series(1, 200) g",
        "INSERT INTO sessions (identity, station, subject_id, subject_name, start_time, saved_at, series, tests, data)"
        " SELECT 'bench-' || g, 'piste-' || g % 3, 1 + g % 200, 'Subject ' || (1 + g % 200),"
        " to_timestamp(1780000000 + g * 2400), to_timestamp(1780000000 + g * 2400), 3, 60, '\\x00'::bytea"
        " FROM generate_series(0, 9999) g",
        "INSERT INTO tests (session_id, serie, test, expected, action, reaction_ms, total_ms, hit_value)"
        " SELECT s.id, 1 + (t - 1) / 20, t, a % 10, a, 150 + (s.id * 7 + t * 13) % 250, 300 + (s.id + t * 31) % 200,"
        " t % 4 FROM sessions s, generate_series(1, 60) t,"
        " LATERAL (SELECT (ARRAY[0, 1, 2, 1, 2, 11, 12, 21])[1 + (s.id + t) % 8] AS a) code",
        "INSERT INTO serie_answers SELECT session_id, serie,"
        " count(*) FILTER (WHERE action = 1), coalesce(sum(reaction_ms) FILTER (WHERE action = 1), 0),"
        " coalesce(sum(total_ms) FILTER (WHERE action = 1), 0), count(*) FILTER (WHERE action = 2),"
        " coalesce(sum(reaction_ms) FILTER (WHERE action = 2), 0), coalesce(sum(total_ms) FILTER (WHERE action = 2), 0)"
        " FROM tests WHERE action IN (1, 2) GROUP BY session_id, serie",
        "ANALYZE subjects, sessions, tests, serie_answers",
    };
    for (const char* step : steps) {
        if (!coach.execute(step)) {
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
        "", "piste-1", 1, "Subject 1", 1'800'000'000'000, files::EncodeDataFile(files::SessionOf(*store)), {}};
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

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
#include "club/club_results.h"
#include "club_fill.h"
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

// What a subject's web page reads: its sessions with their figures, and its best series.
void BM_SubjectPage(benchmark::State& state) {
    club::ClubDatabase database;
    if (const Status opened = database.open(server->stationUrl()); !opened)
        return state.SkipWithError(opened.error().c_str());
    std::int64_t subject = 0;
    std::size_t rows = 0;
    const std::int64_t subjects = std::max(1L, gSessions / 50);
    for (auto _ : state) {
        subject = subject % subjects + 1;
        const auto sessions = club::ReadSubjectSessions(database, subject);
        const auto best = club::ReadBestSeries(database, subject, 5);
        if (!sessions || !best) return state.SkipWithError("the subject's page could not be read");
        rows = sessions->size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["sessions_of_subject"] = static_cast<double>(rows);
    state.counters["sessions"] = static_cast<double>(gSessions);
}
BENCHMARK(BM_SubjectPage)->Unit(benchmark::kMillisecond);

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
    if (!bench::FillClub(*server, gSessions, why)) {
        std::fprintf(stderr, "club_bench: cannot fill the club: %s\n", why.c_str());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

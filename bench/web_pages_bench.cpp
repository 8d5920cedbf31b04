// What zvarne-web spends on a page besides the database: the HTML of a
// ranking of 200 subjects, of a subject's page with 50 sessions and of a
// session of three series of 20 tests, each inside the layout.

#include <benchmark/benchmark.h>

#include <memory>

#include "club_fill.h"
#include "files/data_file.h"
#include "setup/protocol.h"
#include "web/pages.h"

namespace {

using namespace zvarne;

const web::Viewer kCoach{"coach", std::nullopt, std::string(64, 'a')};

void BM_RankingPage(benchmark::State& state) {
    std::vector<club::RankingRow> rows;
    for (int i = 0; i < 200; ++i)
        rows.push_back({i + 1, i + 1, "Subject " + std::to_string(i + 1), 50, 1500, 250.5 + i, 400.25, 200.75});
    const auto query = web::ReadRankingQuery(std::nullopt, std::nullopt, std::nullopt).query;
    for (auto _ : state) benchmark::DoNotOptimize(web::PageHtml("Ranking", web::RankingBody(*query, rows), &kCoach));
}
BENCHMARK(BM_RankingPage)->Unit(benchmark::kMicrosecond);

void BM_SubjectPage(benchmark::State& state) {
    std::vector<club::SubjectSession> sessions;
    for (int i = 0; i < 50; ++i) {
        club::SubjectSession s;
        s.id = i + 1;
        s.station = "piste-1";
        s.startTime = 1780000000 + i * 86400;
        s.series = 3;
        s.tests = 60;
        s.lunge = {20, 250.0 + i, 30.0};
        s.bounceAndLunge = {10, 280.0 - i, 25.0};
        s.meanReactionMs = 260.0;
        s.meanTotalMs = 420.0;
        sessions.push_back(s);
    }
    const std::vector<club::BestSerie> best(5, club::BestSerie{1, 1780000000, 1, 20, 210.5});
    for (auto _ : state)
        benchmark::DoNotOptimize(
            web::PageHtml("Subject 1", web::SubjectBody({"Subject 1", false}, sessions, best), &kCoach));
}
BENCHMARK(BM_SubjectPage)->Unit(benchmark::kMicrosecond);

void BM_SessionPage(benchmark::State& state) {
    const files::SessionData data = bench::SmallSession();
    club::StoredSession stored;
    stored.id = 1;
    stored.subjectName = "Subject 1";
    stored.station = "piste-1";
    stored.data = files::EncodeDataFile(data);
    for (auto _ : state) {
        // As a request does it: the data decoded, then the page.
        const auto decoded = files::DecodeDataFile(stored.data);
        auto store = std::make_unique<engine::SessionStore>();
        const setup::Protocol protocol;
        files::ApplySession(*decoded, *store, protocol);
        benchmark::DoNotOptimize(web::PageHtml("Session", web::SessionBody(stored, *store), &kCoach));
    }
}
BENCHMARK(BM_SessionPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

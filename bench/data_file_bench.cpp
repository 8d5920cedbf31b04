// The cost of keeping a session: encoding and decoding a full session (20
// series of 1200 tests), saving it (temporary file, flush to disk, rename),
// and journaling one finished test (append and flush), with its p99.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "control/session/unsaved_journal.h"
#include "files/data_file.h"

namespace {

using namespace zvarne;

files::SessionData fullSession() {
    files::SessionData session;
    session.setupName = "Custom";
    session.subject.name = "Fencer A";
    for (int s = 0; s < engine::kMaxSeries; ++s) {
        files::SerieData serie;
        serie.assignment = "Serie " + std::to_string(s + 1);
        for (int t = 0; t < engine::kMaxTests; ++t) serie.tests.push_back({200 + t % 100, 300, 5, 1 + t % 2, 0});
        session.series.push_back(std::move(serie));
    }
    session.steps.emplace();
    return session;
}

std::string scratchFolder() {
    const auto folder = std::filesystem::temp_directory_path() / ("zvarne-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder.string();
}

void BM_EncodeFullSession(benchmark::State& state) {
    const files::SessionData session = fullSession();
    for (auto _ : state) benchmark::DoNotOptimize(files::EncodeDataFile(session));
}
BENCHMARK(BM_EncodeFullSession)->Unit(benchmark::kMillisecond);

void BM_DecodeFullSession(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = files::EncodeDataFile(fullSession());
    for (auto _ : state) benchmark::DoNotOptimize(files::DecodeDataFile(bytes));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DecodeFullSession)->Unit(benchmark::kMillisecond);

void BM_SaveFullSession(benchmark::State& state) {
    const files::SessionData session = fullSession();
    const std::string path = scratchFolder() + "/full.vrn";
    for (auto _ : state) {
        if (!files::WriteDataFile(path, session).ok()) state.SkipWithError("cannot write");
    }
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(BM_SaveFullSession)->Unit(benchmark::kMillisecond)->UseRealTime();

// One finished test reaching the disk, as the display tick journals it.
void BM_JournalOneTest(benchmark::State& state) {
    auto store = std::make_unique<engine::SessionStore>();
    auto protocol = std::make_unique<setup::Protocol>();
    store->currentSerie = 0;
    const std::string folder = scratchFolder();
    control::UnsavedJournal journal;
    journal.setPath(folder + "/session.journal");
    journal.sessionChanged(*store);
    std::vector<double> microseconds;
    std::int32_t finished = 0;
    for (auto _ : state) {
        engine::Serie& serie = store->series[0];
        if (finished == engine::kMaxTests) {  // the next serie starts
            state.PauseTiming();
            finished = 0;
            serie.testCount = 0;
            journal.sessionChanged(*store);
            state.ResumeTiming();
        }
        serie.tests[static_cast<std::size_t>(finished)] = {250, 410, 7, 1, 0};
        serie.testCount.store(++finished, std::memory_order_release);
        const auto start = std::chrono::steady_clock::now();
        journal.testsFinished(*store);
        microseconds.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(microseconds.begin(), microseconds.end());
    state.counters["p50_us"] = microseconds[microseconds.size() / 2];
    state.counters["p99_us"] = microseconds[microseconds.size() * 99 / 100];
    state.counters["max_us"] = microseconds.back();
    journal.sessionKept();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_JournalOneTest)->Iterations(2000)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

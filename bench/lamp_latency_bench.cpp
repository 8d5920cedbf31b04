// The stimulus lamp's latency and the cost of running a serie, measured on
// the simulated trainer through the real device link:
// - lamp latency in samples (ms) from the onset sample to the first sample
//   the trainer produced with the lamp lit, less one (0: lit on the very next
//   sample), with 1 ms and with 16 ms bursts, on the virtual clock and in real time;
// - the CPU the reader thread and the simulated trainer take while a serie
//   runs in real time, in CPU seconds per wall second;
// - each with the tests' traces kept (capture:1) and without (capture:0): the
//   lamp must not notice the capture.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "control/session/unsaved_journal.h"
#include "engine/device_link.h"
#include "engine/lamp_latency.h"
#include "engine/simulated_trainer.h"
#include "engine/trace_capture.h"
#include "files/trace_file.h"

namespace {

using namespace zvarne::engine;

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

struct SerieFigures {
    LatencySummary latency;
    double cpuPerWallSecond = 0;
    double wallSeconds = 0;
    double traces = 0;  // tests whose samples were kept
};

// One serie of `tests` Lunge and Bounce-and-Lunge tests, as the serie run controller would run it.
// With a journal, the tick also writes each finished test to disk, as the application does.
SerieFigures runSerie(SimulationClock clock, bool lowLatency, int tests, bool capture,
                      zvarne::control::UnsavedJournal* journal = nullptr) {
    auto store = std::make_unique<SessionStore>();
    ResponseStateMachine machine(*store);
    TraceCapture traces;
    // The virtual clock runs far ahead of any collector: it waits for one, as the application's does.
    traces.waitForRoom(std::chrono::seconds(2));
    if (capture) machine.captureInto(&traces);
    std::vector<zvarne::files::PackedTrace> kept;
    FencerProfile fencer;
    fencer.seed = 21;
    fencer.earlyStartRate = 0;
    SimulatedTrainer trainer(clock, fencer);
    trainer.followTouchPolarity(&store->hitPolarity);
    trainer.setHonoursLowLatency(lowLatency);
    DeviceLink link(trainer, machine);
    RunStatus status;

    store->currentSerie = 0;
    for (int i = 0; i < tests; ++i)
        store->series[0].tests[static_cast<std::size_t>(i)] = {0, 0, 150 + (i * 37) % 400, 1 + i % 2, 0};
    status.testLimit = tests;
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = processCpuSeconds();
    if (!link.startLink(status)) return {};
    status.arm();
    auto protocol = std::make_unique<zvarne::setup::Protocol>();
    if (journal) journal->sessionChanged(*store);
    // The user-interface thread's share is the 50 ms tick: a few values read, the traces packed, and the journal.
    const auto tick = clock == SimulationClock::Virtual ? std::chrono::milliseconds(1) : std::chrono::milliseconds(50);
    const auto collect = [&] {
        traces.collect([&](const TestTrace& t) {
            kept.push_back(zvarne::files::Pack(t.serie, t.test, t.onset, t.cut, 0, t.samples, t.dropped));
        });
    };
    while (status.done.load() == 0) {
        std::this_thread::sleep_for(tick);
        collect();
        if (journal) journal->testsFinished(*store);
    }
    link.stopLink();
    collect();
    if (journal) journal->sessionKept();

    SerieFigures figures;
    figures.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    figures.cpuPerWallSecond = (processCpuSeconds() - cpuStart) / figures.wallSeconds;
    figures.latency = Summarise(LampLatencies(*store, trainer.truth()));
    figures.traces = static_cast<double>(kept.size());
    return figures;
}

void report(benchmark::State& state, const SerieFigures& figures) {
    state.counters["latency_p50_ms"] = figures.latency.p50;
    state.counters["latency_p99_ms"] = figures.latency.p99;
    state.counters["latency_max_ms"] = figures.latency.max;
    state.counters["stimuli"] = static_cast<double>(figures.latency.count);
    state.counters["cpu_s_per_wall_s"] = figures.cpuPerWallSecond;
    state.counters["traces"] = figures.traces;
}

void BM_LampLatencyVirtualClock(benchmark::State& state) {
    const bool lowLatency = state.range(0) == 1;
    SerieFigures figures;
    for (auto _ : state) figures = runSerie(SimulationClock::Virtual, lowLatency, 400, state.range(1) == 1);
    report(state, figures);
    state.counters.erase("cpu_s_per_wall_s");  // the virtual clock runs as fast as it can
}
BENCHMARK(BM_LampLatencyVirtualClock)
    ->ArgNames({"burst_ms", "capture"})
    ->ArgsProduct({{1, 16}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_LampLatencyWhileJournaling(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("zvarne-latency-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    zvarne::control::UnsavedJournal journal;
    journal.setPath((folder / "session.journal").string());
    SerieFigures figures;
    for (auto _ : state) figures = runSerie(SimulationClock::RealTime, true, 15, state.range(0) == 1, &journal);
    report(state, figures);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LampLatencyWhileJournaling)
    ->ArgName("capture")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

void BM_SerieInRealTime(benchmark::State& state) {
    const bool lowLatency = state.range(0) == 1;
    SerieFigures figures;
    for (auto _ : state) figures = runSerie(SimulationClock::RealTime, lowLatency, 15, state.range(1) == 1);
    report(state, figures);
}
BENCHMARK(BM_SerieInRealTime)
    ->ArgNames({"burst_ms", "capture"})
    ->ArgsProduct({{1, 16}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

// Samples per second through the response state machine over a long serie,
// without and with the tests' traces kept (capture:1); the collector takes
// the finished traces between tests, as the window's tick would.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/response_state_machine.h"

// Every allocation of the process is counted, so the figure shows that
// feeding samples allocates nothing.
namespace {
std::atomic<long> allocationCount{0};
}

void* operator new(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// The replaced new allocates with malloc, so free is the matching release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using namespace zvarne::engine;

// One Lunge test as the trainer sends it: return to the start, stillness,
// delay, a reaction after 220 ms, a lunge of 180 ms, a touch.
std::vector<std::uint8_t> oneTest(int delayMs) {
    std::vector<std::uint8_t> bytes;
    auto add = [&](int n, std::uint8_t b) { bytes.insert(bytes.end(), static_cast<std::size_t>(n), b); };
    add(1 + 1000 + delayMs, 0xFE);
    add(219, 0xFE);
    add(180, 0xFF);
    add(1, 0x3B);
    add(1, 0xFE);
    add(300, 0xFF);  // back to the start position
    return bytes;
}

void BM_FeedSample(benchmark::State& state) {
    auto store = std::make_unique<SessionStore>();
    RunStatus status;
    ResponseStateMachine machine(*store);
    const bool capturing = state.range(0) != 0;
    auto capture = std::make_unique<TraceCapture>();  // reserved before the serie
    std::int64_t traced = 0;
    const std::vector<std::uint8_t> test = oneTest(1500);

    std::int64_t samples = 0;
    long allocationsWhileFeeding = 0;
    for (auto _ : state) {
        state.PauseTiming();
        store->currentSerie = 0;
        Serie& serie = store->series[0];
        for (auto& r : serie.tests) r = TestRecord{0, 0, 1500, 1, 0};
        serie.testCount = 0;
        status.testLimit = kMaxTests;
        status.phase = static_cast<std::int32_t>(Phase::AwaitStart);
        status.done = 0;
        machine.attach(&status);
        machine.captureInto(capturing ? capture.get() : nullptr);
        status.arm();
        const long allocationsBefore = allocationCount.load();
        state.ResumeTiming();

        for (int t = 0; t < kMaxTests; ++t) {
            for (std::uint8_t b : test) machine.feedSample(b);
            if (capturing) traced += capture->collect([](const TestTrace& trace) { benchmark::DoNotOptimize(trace); });
        }

        state.PauseTiming();
        allocationsWhileFeeding += allocationCount.load() - allocationsBefore;
        state.ResumeTiming();
        samples += static_cast<std::int64_t>(test.size()) * kMaxTests;
        benchmark::DoNotOptimize(serie.testCount.load());
    }
    if (store->series[0].testCount.load() != kMaxTests) state.SkipWithError("serie did not complete");
    state.counters["samples_per_second"] =
        benchmark::Counter(static_cast<double>(samples), benchmark::Counter::kIsRate);
    state.counters["allocations_while_feeding"] = static_cast<double>(allocationsWhileFeeding);
    if (capturing) state.counters["traces_kept"] = static_cast<double>(traced);
}
BENCHMARK(BM_FeedSample)->Arg(0)->Arg(1)->ArgName("capture")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

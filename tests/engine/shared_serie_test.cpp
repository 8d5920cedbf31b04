// The state machine on a reader thread while the user-interface thread
// prepares the serie and reads the results as they arrive, as during a real
// serie. Run under ThreadSanitizer as well.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "engine/response_state_machine.h"
#include "tests/support/sample_stream.h"

namespace zvarne::engine {
namespace {

TEST(SharedSerie, ReaderFeedsWhileTheOwnerPreparesAndReads) {
    constexpr int kTests = 20;
    auto store = std::make_unique<SessionStore>();
    RunStatus status;
    ResponseStateMachine machine(*store);

    // The link is started before the serie is prepared: status registered, not armed.
    status.disarm();
    status.phase = static_cast<std::int32_t>(Phase::AwaitStart);
    machine.attach(&status);

    testing::SampleStream test;
    test.toOnset(200).moveAt(120).add(30, test.moving()).add(1, test.touch(7)).raw(1, 0);
    testing::SampleStream idle;
    idle.add(3000, idle.moving());  // away from the start: AwaitStart waits

    std::atomic<bool> prepared{false};
    std::atomic<bool> readerFinished{false};
    std::thread reader([&] {
        // Samples arrive before and during the preparation; they must be ignored.
        while (!prepared.load(std::memory_order_acquire)) {
            for (std::uint8_t b : idle.bytes()) machine.feedSample(b);
        }
        for (int i = 0; i < kTests + 1; ++i) {
            for (std::uint8_t b : test.bytes()) machine.feedSample(b);
        }
        readerFinished.store(true, std::memory_order_release);
    });

    // Preparation on this thread while the reader runs: schedule, count, polarity.
    store->currentSerie = 0;
    Serie& serie = store->series[0];
    for (int i = 0; i < kTests; ++i) serie.tests[static_cast<std::size_t>(i)] = TestRecord{0, 0, 200, 1, 0};
    serie.testCount.store(0, std::memory_order_relaxed);
    store->hitPolarity = 0;
    status.testLimit = kTests;
    status.arm();
    prepared.store(true, std::memory_order_release);

    // Read results the way the live display does, while they are written.
    std::int32_t seen = 0;
    bool last = false;
    while (!last) {
        last = readerFinished.load(std::memory_order_acquire);
        const std::int32_t count = serie.testCount.load(std::memory_order_acquire);
        for (; seen < count; ++seen) {
            const TestRecord& r = serie.tests[static_cast<std::size_t>(seen)];
            EXPECT_EQ(r.reactionTime, 120) << "test " << seen;
            EXPECT_EQ(r.totalTime, 31) << "test " << seen;
            EXPECT_EQ(r.actionCode, 1) << "test " << seen;
        }
        std::this_thread::yield();
    }
    reader.join();
    EXPECT_EQ(seen, kTests);
    EXPECT_EQ(status.done.load(), 1);
}

}  // namespace
}  // namespace zvarne::engine

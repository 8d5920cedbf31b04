// The samples kept with each test: what the response state machine used,
// with the onset where it found it, enough to judge the test again.
#include "engine/trace_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/action_code.h"
#include "engine/response_state_machine.h"
#include "tests/support/sample_stream.h"

namespace zvarne::engine {
namespace {

using testing::SampleStream;

struct KeptTrace {
    std::int32_t serie, test, onset;
    bool cut;
    std::vector<std::uint8_t> samples;
};

// A machine on one serie of the given schedule, keeping its traces.
struct CapturingMachine {
    explicit CapturingMachine(const std::vector<TestRecord>& schedule, bool foil = false) {
        store->currentSerie = 0;
        for (std::size_t i = 0; i < schedule.size(); ++i) store->series[0].tests[i] = schedule[i];
        store->hitPolarity = foil ? 4 : 0;
        status.testLimit = static_cast<std::int32_t>(schedule.size());
        machine.attach(&status);
        machine.captureInto(capture.get());
        status.arm();
    }
    void feed(const std::vector<std::uint8_t>& bytes) {
        for (std::uint8_t b : bytes) machine.feedSample(b);
    }
    std::vector<KeptTrace> collect() {
        std::vector<KeptTrace> kept;
        capture->collect([&kept](const TestTrace& t) {
            kept.push_back({t.serie, t.test, t.onset, t.cut, {t.samples.begin(), t.samples.end()}});
        });
        return kept;
    }
    const TestRecord& record(int i) const { return store->series[0].tests[static_cast<std::size_t>(i)]; }

    std::unique_ptr<SessionStore> store = std::make_unique<SessionStore>();
    std::unique_ptr<TraceCapture> capture = std::make_unique<TraceCapture>();
    RunStatus status;
    ResponseStateMachine machine{*store};
};

struct TraceCase {
    std::string name;
    std::int32_t action;
    bool foil;
    std::function<void(SampleStream&)> test;  // from the start position to the last sample before the closing one
    std::int32_t onset;                       // -1: none
};

class TraceCases : public ::testing::TestWithParam<TraceCase> {};

// Every action code the machine writes: the kept samples, fed again to a fresh
// machine on the same schedule, give the same record.
TEST_P(TraceCases, TheKeptSamplesJudgedAgainGiveTheStoredResult) {
    const TraceCase& c = GetParam();
    const TestRecord scheduled{0, 0, 700, c.action, 0};
    SampleStream stream(c.foil);
    stream.add(40, stream.moving());  // away before the test: not part of it
    c.test(stream);
    stream.raw(1, 0x07);              // the sample that closes the test
    stream.add(25, stream.moving());  // after it: the next test's wait, not this one's

    CapturingMachine first({scheduled}, c.foil);
    first.feed(stream.bytes());
    const std::vector<KeptTrace> kept = first.collect();
    ASSERT_EQ(kept.size(), 1u);
    const KeptTrace& trace = kept[0];
    EXPECT_EQ(trace.serie, 0);
    EXPECT_EQ(trace.test, 0);
    EXPECT_FALSE(trace.cut);
    EXPECT_EQ(trace.onset, c.onset);
    EXPECT_EQ(trace.samples.size(), stream.bytes().size() - 40 - 25)
        << "from the first still sample to the closing one";
    EXPECT_EQ(trace.samples.back(), 0x07);

    CapturingMachine again({scheduled}, c.foil);
    again.feed(trace.samples);
    EXPECT_EQ(again.store->series[0].testCount.load(), 1);
    EXPECT_EQ(again.record(0), first.record(0));
}

INSTANTIATE_TEST_SUITE_P(
    EveryActionCode, TraceCases,
    ::testing::Values(
        TraceCase{"LungeTouched", 1, false,
                  [](SampleStream& s) { s.toOnset(700).moveAt(230).add(150, s.moving()).add(1, s.touch(9)); }, 1700},
        TraceCase{"BounceAndLungeTouchedFoil", 2, true,
                  [](SampleStream& s) {
                      s.toOnset(700).moveAt(260).add(40, s.moving(true)).add(120, s.moving()).add(1, s.touch(4));
                  },
                  1700},
        TraceCase{"NoReactionHeld", 0, false, [](SampleStream& s) { s.toOnset(700).add(2001, s.still()); }, 1700},
        TraceCase{"NoReactionMoved", 0, false, [](SampleStream& s) { s.toOnset(700).moveAt(300); }, 1700},
        TraceCase{"LungeWithABounce", 1, false,
                  [](SampleStream& s) { s.toOnset(700).moveAt(200).add(30, s.moving(true)).add(1, s.touch()); }, 1700},
        TraceCase{"EarlyStart", 1, false, [](SampleStream& s) { s.add(1 + 1000 + 300, s.still()).add(1, s.moving()); },
                  -1}),
    [](const ::testing::TestParamInfo<TraceCase>& p) { return p.param.name; });

TEST(TraceCapture, ATestLongerThanWhatIsKeptKeepsItsLastSamples) {
    constexpr std::int32_t kDelay = 70'000;  // 70 s of waiting for the stimulus
    SampleStream stream;
    stream.toOnset(kDelay).moveAt(200).add(100, stream.moving()).add(1, stream.touch());
    stream.raw(1, 0x07);
    CapturingMachine m({TestRecord{0, 0, kDelay, 1, 0}});
    m.feed(stream.bytes());
    const auto kept = m.collect();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept[0].cut);
    ASSERT_EQ(kept[0].samples.size(), static_cast<std::size_t>(TraceCapture::kMaxTestSamples));
    EXPECT_TRUE(std::equal(kept[0].samples.begin(), kept[0].samples.end(),
                           stream.bytes().end() - TraceCapture::kMaxTestSamples));
    // The onset lies 302 samples before the end: 200 to the move, 100 moving, the touch, the closing sample.
    EXPECT_EQ(kept[0].onset, TraceCapture::kMaxTestSamples - 1 - 302);
    EXPECT_EQ(m.record(0).reactionTime, 200);
}

TEST(TraceCapture, ACollectorFarBehindLosesTracesNotOrder) {
    constexpr int kTests = TraceCapture::kSlots + 3;
    std::vector<TestRecord> schedule(kTests, TestRecord{0, 0, 150, 0, 0});
    CapturingMachine m(schedule);
    SampleStream stream;
    for (int t = 0; t < kTests; ++t) stream.toOnset(150).add(2001, stream.still()).raw(1, 0x06);
    m.feed(stream.bytes());
    EXPECT_EQ(m.store->series[0].testCount.load(), kTests) << "results never wait for traces";
    const auto kept = m.collect();
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(TraceCapture::kSlots));
    for (int i = 0; i < TraceCapture::kSlots; ++i) EXPECT_EQ(kept[static_cast<std::size_t>(i)].test, i);
    EXPECT_EQ(m.capture->dropped(), 3);
}

// The reader feeds on its thread while the collector empties the buffers on another.
TEST(TraceCapture, ReaderAndCollectorOnTwoThreadsKeepEveryTestInOrder) {
    constexpr int kTests = 200;
    std::vector<TestRecord> schedule(kTests, TestRecord{0, 0, 100, 1, 0});
    CapturingMachine m(schedule);
    SampleStream stream;
    for (int t = 0; t < kTests; ++t)
        stream.toOnset(100).moveAt(180 + t % 50).add(90, stream.moving()).add(1, stream.touch()).raw(1, 0x06);
    std::vector<KeptTrace> kept;
    std::atomic<std::int32_t> collected{0};
    std::atomic<bool> fed{false};
    std::thread reader([&] {
        for (std::uint8_t b : stream.bytes()) {
            // Never more tests ahead than there are buffers: this reader waits, as the real one never does.
            while (m.store->series[0].testCount.load(std::memory_order_acquire) - collected.load() >=
                   TraceCapture::kSlots - 1)
                std::this_thread::yield();
            m.machine.feedSample(b);
        }
        fed = true;
    });
    while (true) {
        const bool all = fed.load();  // read before the last collection, so nothing finished is missed
        for (KeptTrace& t : m.collect()) kept.push_back(std::move(t));
        collected = static_cast<std::int32_t>(kept.size());
        if (all) break;
        std::this_thread::yield();
    }
    reader.join();
    EXPECT_EQ(m.capture->dropped(), 0);
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(kTests));
    for (int t = 0; t < kTests; ++t) {
        EXPECT_EQ(kept[static_cast<std::size_t>(t)].test, t);
        EXPECT_EQ(kept[static_cast<std::size_t>(t)].onset, 1100);
        EXPECT_EQ(kept[static_cast<std::size_t>(t)].samples.size(),
                  static_cast<std::size_t>(1101 + 180 + t % 50 + 90 + 2));
    }
}

}  // namespace
}  // namespace zvarne::engine

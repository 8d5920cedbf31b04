// The samples kept with each test: what the response state machine used,
// with the onset where it found it, enough to judge the test again.
#include "engine/trace_capture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/action_code.h"
#include "engine/response_state_machine.h"
#include "engine/sample_bits.h"
#include "engine/trace_judge.h"
#include "tests/support/sample_stream.h"

namespace zvarne::engine {
namespace {

using testing::SampleStream;

struct KeptTrace {
    std::int32_t serie, test, onset;
    bool cut;
    std::vector<std::uint8_t> samples;
    std::int32_t dropped = 0;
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
            kept.push_back({t.serie, t.test, t.onset, t.cut, {t.samples.begin(), t.samples.end()}, t.dropped});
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

void PrintTo(const TraceCase& c, std::ostream* os) { *os << c.name; }

class TraceCases : public ::testing::TestWithParam<TraceCase> {
protected:
    static constexpr std::int32_t kDelay = 700;
    static TestRecord scheduledOf(const TraceCase& c) { return {0, 0, kDelay, c.action, 0}; }
    static SampleStream streamOf(const TraceCase& c) {
        SampleStream stream(c.foil);
        stream.add(40, stream.moving());  // away before the test: not part of it
        c.test(stream);
        stream.raw(1, 0x07);              // the sample that closes the test
        stream.add(25, stream.moving());  // after it: the next test's wait, not this one's
        return stream;
    }
    static std::int32_t polarityOf(const TraceCase& c) { return c.foil ? kFoilPolarity : kEpeePolarity; }
    // A Lunge or Bounce-and-Lunge answered after the onset: the cases that end on a touch.
    static bool touched(const TraceCase& c) { return c.action != 0 && c.onset >= 0; }
};

// Every action code the machine writes: the kept samples, fed again to a fresh
// machine on the same schedule, give the same record.
TEST_P(TraceCases, TheKeptSamplesJudgedAgainGiveTheStoredResult) {
    const TraceCase& c = GetParam();
    const TestRecord scheduled = scheduledOf(c);
    const SampleStream stream = streamOf(c);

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

// Judged again from the trace and the stored result alone, as a saved file has
// them: the schedule is gone, its expected action and delay are in the record
// and the samples.
TEST_P(TraceCases, TheTraceJudgedWithOnlyItsStoredResultGivesThatResult) {
    const TraceCase& c = GetParam();
    CapturingMachine first({scheduledOf(c)}, c.foil);
    first.feed(streamOf(c).bytes());
    const std::vector<KeptTrace> kept = first.collect();
    ASSERT_EQ(kept.size(), 1u);
    const KeptTrace& trace = kept[0];
    const TestRecord stored = first.record(0);

    TraceJudge judge;
    EXPECT_EQ(judge.judge(trace.samples, trace.onset, trace.cut, stored, polarityOf(c)), stored);
    EXPECT_EQ(judge.judge(trace.samples, trace.onset, trace.cut, stored, polarityOf(c)), stored)
        << "a judge used before judges the same";
    if (c.onset >= 0) {
        EXPECT_EQ(judge.delayOf(trace.samples, trace.onset), kDelay);
    } else {
        EXPECT_FALSE(judge.delayOf(trace.samples, trace.onset).has_value());
    }
    // 0 ms where the stimulus began, or where it was due after an early start.
    EXPECT_EQ(judge.zeroOf(trace.samples, trace.onset, trace.cut, stored), 1 + 1000 + kDelay - 1);

    // The other weapon's touch: a test that ended on a touch comes out otherwise, any other the same.
    const auto otherWeapon = judge.judge(trace.samples, trace.onset, trace.cut, stored, polarityOf(c) ^ kFoilPolarity);
    ASSERT_TRUE(otherWeapon.has_value());
    EXPECT_EQ(*otherWeapon != stored, touched(c))
        << "stored: " << stored.reactionTime << " " << stored.totalTime << " " << stored.actionCode
        << ", other weapon: " << otherWeapon->reactionTime << " " << otherWeapon->totalTime << " "
        << otherWeapon->actionCode;
}

// The marks of a stored result sit at the samples the machine used: the first
// one away after the onset, and the touch.
TEST_P(TraceCases, TheMarksSitAtTheMoveAndTheTouch) {
    const TraceCase& c = GetParam();
    CapturingMachine first({scheduledOf(c)}, c.foil);
    first.feed(streamOf(c).bytes());
    const std::vector<KeptTrace> kept = first.collect();
    ASSERT_EQ(kept.size(), 1u);
    const std::vector<std::uint8_t>& samples = kept[0].samples;
    const TraceMarks marks = MarksOf(kept[0].onset, samples.size(), first.record(0));
    EXPECT_EQ(marks.onset, c.onset);
    if (!touched(c)) {
        EXPECT_EQ(marks.move, -1);
        EXPECT_EQ(marks.touch, -1);
        return;
    }
    ASSERT_GT(marks.move, marks.onset);
    ASSERT_GT(marks.touch, marks.move);
    ASSERT_LT(static_cast<std::size_t>(marks.touch), samples.size());
    const auto at = [&samples](std::int32_t i) { return samples[static_cast<std::size_t>(i)]; };
    for (std::int32_t i = marks.onset + 1; i < marks.move; ++i) ASSERT_TRUE(AtStartPosition(at(i))) << i;
    EXPECT_FALSE(AtStartPosition(at(marks.move)));
    for (std::int32_t i = marks.move + 1; i < marks.touch; ++i) ASSERT_FALSE(IsTouch(at(i), polarityOf(c))) << i;
    EXPECT_TRUE(IsTouch(at(marks.touch), polarityOf(c)));
    EXPECT_EQ(static_cast<std::size_t>(marks.touch), samples.size() - 2) << "the touch, then the closing sample";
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
    const auto seen = static_cast<std::int32_t>(stream.bytes().size());
    EXPECT_EQ(kept[0].dropped, seen - TraceCapture::kMaxTestSamples);
    EXPECT_EQ(kept[0].onset, seen - 1 - 302) << "counted among all the test's samples";
    EXPECT_EQ(kept[0].onset - kept[0].dropped, TraceCapture::kMaxTestSamples - 1 - 302);
    EXPECT_EQ(m.record(0).reactionTime, 200);
    EXPECT_FALSE(TraceJudge().judge(kept[0].samples, kept[0].onset, kept[0].cut, m.record(0), kEpeePolarity))
        << "its beginning, and with it the delay, is lost";
}

// A test whose onset lies before its last 60 s still counts its ms from the
// onset: every kept sample comes after it.
TEST(TraceCapture, ACutTestWhoseOnsetWasDroppedStillKnowsWhereItLies) {
    SampleStream stream;
    stream.toOnset(700).moveAt(250).add(65'000, stream.moving()).add(1, stream.touch(9));
    stream.raw(1, 0x07);
    CapturingMachine m({TestRecord{0, 0, 700, 1, 0}});
    m.feed(stream.bytes());
    const auto kept = m.collect();
    ASSERT_EQ(kept.size(), 1u);
    const KeptTrace& trace = kept[0];
    ASSERT_TRUE(trace.cut);
    EXPECT_EQ(trace.onset, 1700);
    const auto size = static_cast<std::int64_t>(trace.samples.size());
    const std::int64_t zero = TraceJudge().zeroOf(trace.samples, trace.onset, trace.cut, m.record(0), trace.dropped);
    EXPECT_LT(zero, 0) << "the onset lies before the first kept sample";
    // The touch, the sample before the closing one, lies 250 + 65 000 + 1 ms after the onset.
    EXPECT_EQ(size - 2 - zero, 250 + 65'000 + 1);
    const TraceMarks marks = MarksOf(trace.onset, trace.samples.size(), m.record(0), trace.dropped);
    EXPECT_EQ(marks.onset, -1);
    EXPECT_EQ(marks.move, -1);
    EXPECT_EQ(marks.touch, size - 2);
}

// Samples that cannot be judged again give no result rather than a wrong one.
TEST(TraceJudge, ATraceThatCannotCloseItsTestIsNotJudged) {
    SampleStream stream;
    stream.toOnset(700).moveAt(230).add(150, stream.moving()).add(1, stream.touch());
    stream.raw(1, 0x07);
    CapturingMachine m({TestRecord{0, 0, 700, 1, 0}});
    m.feed(stream.bytes());
    const auto kept = m.collect();
    ASSERT_EQ(kept.size(), 1u);
    const std::vector<std::uint8_t>& samples = kept[0].samples;
    const TestRecord stored = m.record(0);
    TraceJudge judge;
    ASSERT_EQ(judge.judge(samples, kept[0].onset, false, stored, kEpeePolarity), stored);

    const std::span<const std::uint8_t> all(samples);
    const struct {
        const char* name;
        std::span<const std::uint8_t> samples;
        std::int32_t onset;
        bool cut;
    } cases[] = {
        {"marked cut", all, kept[0].onset, true},
        {"without its closing sample", all.first(all.size() - 1), kept[0].onset, false},
        {"cut off before the touch", all.first(static_cast<std::size_t>(kept[0].onset) + 100), kept[0].onset, false},
        {"an onset after the last sample", all, static_cast<std::int32_t>(all.size()), false},
        {"an onset while the stillness was still counted", all, 500, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(judge.judge(c.samples, c.onset, c.cut, stored, kEpeePolarity).has_value());
    }
}

// The delay the samples show is the one the schedule gave, also when the
// fencer left the start position while the stillness was counted.
TEST(TraceJudge, TheDelayOfATraceIsTheScheduledOne) {
    for (const bool restless : {false, true}) {
        for (const std::int32_t delay : {1, 2, 700, 4321}) {
            SCOPED_TRACE((restless ? "restless, delay " : "delay ") + std::to_string(delay));
            SampleStream stream;
            stream.add(1, stream.still());  // begins the test
            if (restless) stream.add(400, stream.still()).add(1, stream.moving());
            stream.add(1000 + delay, stream.still()).add(2001, stream.still()).raw(1, 0x06);
            CapturingMachine m({TestRecord{0, 0, delay, 0, 0}});
            m.feed(stream.bytes());
            const auto kept = m.collect();
            ASSERT_EQ(kept.size(), 1u);
            ASSERT_EQ(kept[0].onset, (restless ? 401 : 0) + 1000 + delay);
            TraceJudge judge;
            EXPECT_EQ(judge.delayOf(kept[0].samples, kept[0].onset), delay);
            EXPECT_EQ(judge.judge(kept[0].samples, kept[0].onset, false, m.record(0), kEpeePolarity), m.record(0));
        }
    }
}

// Marks lie among the samples or are not there at all.
TEST(TraceMarks, OnlyMarksThatLieAmongTheSamples) {
    const struct {
        const char* name;
        std::int32_t onset;
        std::size_t samples;
        TestRecord stored;
        std::int32_t move, touch;
        std::int32_t expectedOnset;
    } cases[] = {
        {"a touched test", 100, 500, {200, 150, 5, 1, 0}, 300, 450, 100},
        {"the touch on the last sample", 100, 451, {200, 150, 5, 1, 0}, 300, 450, 100},
        {"the touch after the last sample", 100, 450, {200, 150, 5, 1, 0}, 300, -1, 100},
        {"the move after the last sample", 100, 300, {200, 150, 5, 1, 0}, -1, -1, 100},
        {"no reaction", 100, 2200, {0, 0, 0, 0, 0}, -1, -1, 100},
        {"no onset", -1, 500, {200, 150, 5, 1, 0}, -1, -1, -1},
        {"an onset after the last sample", 500, 500, {200, 150, 5, 1, 0}, -1, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TraceMarks marks = MarksOf(c.onset, c.samples, c.stored);
        EXPECT_EQ(marks.onset, c.expectedOnset);
        EXPECT_EQ(marks.move, c.move);
        EXPECT_EQ(marks.touch, c.touch);
    }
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

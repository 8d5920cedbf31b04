/*
 * Plays whole series against a simulated device and compares what the state machine stored with
 * the trainer's own list of stimuli and answers. runSerie fills the store, runs the link until the
 * serie reports done and copies out records, schedule and truth; expectMeasuredMatchesTruth then
 * walks the three side by side. Polarity, test limit and phase are written before the link starts,
 * and the status is armed after it. Other tests drive the fencer model sample by sample without a
 * link, or run the trainer in real time to check the loss of the device and its sample rate.
 */
#include "engine/simulated_trainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/action_code.h"
#include "engine/device_link.h"
#include "engine/hit_value_table.h"

namespace zvarne::engine {
namespace {

constexpr int kTests = 60;

// Everything here is a copy, so it outlives the store and the trainer. The schedule is kept apart
// because the machine writes each result into the slot that held the scheduled test.
struct SerieOutcome {
    std::vector<TestRecord> records;
    std::vector<TestRecord> schedule;
    std::vector<StimulusTruth> truth;
    int earlyStarts = 0;
};

// Runs one whole serie against the simulated trainer on its virtual clock.
SerieOutcome runSerie(const FencerProfile& profile, bool honoursLowLatency, bool foil = false) {
    auto store = std::make_unique<SessionStore>();
    ResponseStateMachine machine(*store);
    SimulatedTrainer trainer(SimulationClock::Virtual, profile);
    trainer.followTouchPolarity(&store->hitPolarity);
    trainer.setHonoursLowLatency(honoursLowLatency);
    DeviceLink link(trainer, machine);
    RunStatus status;

    SerieOutcome outcome;
    store->currentSerie = 0;
    for (int i = 0; i < kTests; ++i) {
        // Delays run from 200 to 570 in steps of 37 while actions cycle through 0, 1 and 2: test
        // 13 gets 200 + 37 * 2 = 274 and action 1. As 11 and 3 share no factor, the first 33 tests
        // already cover every pairing.
        const TestRecord input{0, 0, 200 + 37 * (i % 11), i % 3, 0};
        outcome.schedule.push_back(input);
        store->series[0].tests[static_cast<std::size_t>(i)] = input;
    }
    store->hitPolarity = foil ? 4 : 0;
    status.testLimit = kTests;
    status.phase = static_cast<std::int32_t>(Phase::AwaitStart);
    // On failure the outcome has a schedule but no records, which the record count check in
    // expectMeasuredMatchesTruth reports.
    if (!link.startLink(status)) return outcome;
    status.arm();
    // Gives up after 60000 polls, at least a minute, so a serie that hangs ends as a short record
    // list instead of blocking the run.
    for (int i = 0; i < 60000 && status.done.load() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Comes before the results are copied and before status goes out of scope: status is declared
    // after link, so it is destroyed first.
    link.stopLink();

    const int finished = store->series[0].testCount.load();
    outcome.records.assign(store->series[0].tests.begin(), store->series[0].tests.begin() + finished);
    outcome.truth = trainer.truth();
    outcome.earlyStarts = trainer.earlyStarts();
    return outcome;
}

// Every stimulus the trainer showed is one finished test, in order; a test
// without a stimulus is an early start, which keeps its delay in hitValue.
void expectMeasuredMatchesTruth(const SerieOutcome& o, int maxLatencyMs) {
    ASSERT_EQ(static_cast<int>(o.records.size()), kTests) << "the serie completes by itself";
    std::size_t stimulus = 0;
    int earlyStarts = 0;
    for (int i = 0; i < kTests; ++i) {
        const TestRecord& r = o.records[static_cast<std::size_t>(i)];
        const std::int32_t expected = o.schedule[static_cast<std::size_t>(i)].actionCode;
        // An early start uses up no truth entry: if test 4 is the first one, test 5 is compared
        // with truth[4]. Its code is 20 for action 0, 31 for action 1 and 32 for action 2.
        if (r.hitValue == o.schedule[static_cast<std::size_t>(i)].hitValue) {
            ++earlyStarts;
            EXPECT_EQ(r.actionCode, expected + (expected == 0 ? 20 : 30)) << "test " << i;
            continue;
        }
        ASSERT_LT(stimulus, o.truth.size()) << "test " << i;
        const StimulusTruth& truth = o.truth[stimulus++];
        EXPECT_EQ(truth.lamp, LampForAction(expected)) << "test " << i << ": the lamp of the expected action";
        EXPECT_EQ(IsCorrectAnswer(r.actionCode), !truth.wrongAnswer) << "test " << i;
        EXPECT_EQ(ExpectedAction(r.actionCode), expected) << "test " << i;
        // No reaction is wanted for action 0, so the record holds 0 even after a wrong answer and
        // there is no time to compare.
        if (expected == 0) {
            EXPECT_EQ(r.reactionTime, 0) << "test " << i;
            continue;
        }
        // The measured time may exceed the true one but never fall below it; with maxLatencyMs at
        // 0 the two bounds demand equality.
        const int latency = r.reactionTime - truth.reactionMs;
        EXPECT_GE(latency, 0) << "test " << i;
        EXPECT_LE(latency, maxLatencyMs) << "test " << i;
        EXPECT_EQ(r.hitValue, truth.hitValue) << "test " << i;
        EXPECT_GE(r.totalTime, 150) << "test " << i;
    }
    // A leftover entry would be a stimulus that no record accounts for.
    EXPECT_EQ(stimulus, o.truth.size());
    EXPECT_EQ(earlyStarts, o.earlyStarts);
}

// The fixed seed makes the serie repeatable, so the checks for at least one early start and one
// wrong answer do not depend on luck.
FencerProfile busyFencer() {
    FencerProfile profile;
    profile.seed = 7;
    profile.earlyStartRate = 0.1;
    profile.wrongAnswerRate = 0.15;
    return profile;
}

TEST(SimulatedTrainer, MeasuredReactionTimesEqualTheTruthWithLowLatency) {
    const SerieOutcome o = runSerie(busyFencer(), /*honoursLowLatency=*/true);
    expectMeasuredMatchesTruth(o, 0);
    EXPECT_GT(o.earlyStarts, 0) << "the profile makes early starts happen";
    EXPECT_TRUE(std::any_of(o.truth.begin(), o.truth.end(), [](const StimulusTruth& t) { return t.wrongAnswer; }));
}

TEST(SimulatedTrainer, SixteenMillisecondBurstsDelayTheLampByLessThanABurst) {
    const SerieOutcome o = runSerie(busyFencer(), /*honoursLowLatency=*/false);
    expectMeasuredMatchesTruth(o, SimulatedTrainer::kDefaultLatencyMs - 1);
}

TEST(SimulatedTrainer, FoilTouchesAreValidWithFoilPolarity) {
    const SerieOutcome o = runSerie(busyFencer(), true, /*foil=*/true);
    expectMeasuredMatchesTruth(o, 0);
}

// The device check: with no lamp the modelled fencer drills on its own, each
// position held long enough for a 50 ms refresh to show it; then it waits again.
TEST(FencerDrill, LeavesTheStartBouncesAndTouchesThenWaitsAgain) {
    FencerModel fencer(FencerProfile{});
    fencer.setPractising(true);
    constexpr std::int64_t kSamples = 30000;
    int longestTouch = 0;
    int touch = 0;
    bool away = false;
    bool bounce = false;
    bool valueShown = false;
    for (std::int64_t i = 0; i < kSamples; ++i) {
        // The index serves as the time and keeps rising through the calls after the loop. With
        // polarity 4 a touch has bit value 4 set; bit value 1 set means away, and bit value 2
        // clear means a bounce.
        const std::uint8_t s = fencer.nextSample(i, LampCode::LampOff, 4);
        away |= (s & 1) != 0;
        bounce |= (s & 2) == 0;
        const bool touching = (s & 4) == 4;
        touch = touching ? touch + 1 : 0;
        longestTouch = std::max(longestTouch, touch);
        valueShown |= touching && HitValueOfSample(s) != 0;
    }
    EXPECT_TRUE(away);
    EXPECT_TRUE(bounce);
    EXPECT_TRUE(valueShown);
    // At one sample per millisecond, 400 in a row span eight refreshes of 50 ms.
    EXPECT_GE(longestTouch, 400);
    EXPECT_TRUE(fencer.truth().empty()) << "a drill is no stimulus";

    fencer.setPractising(false);
    const std::uint8_t still = fencer.nextSample(kSamples, LampCode::LampOff, 4);
    EXPECT_EQ(still & 1, 0) << "back at the start";
    EXPECT_NE(still & 2, 0) << "no bounce";
    // The lamp stays lit for all 2999 samples, yet it must be logged as a single stimulus.
    for (std::int64_t i = kSamples + 1; i < kSamples + 3000; ++i) (void)fencer.nextSample(i, LampCode::LampLunge, 4);
    ASSERT_EQ(fencer.truth().size(), 1u);
    EXPECT_GT(fencer.truth()[0].reactionMs, 0) << "a lamp is answered again";
}

TEST(SimulatedTrainer, SameSeedSameSerie) {
    const SerieOutcome a = runSerie(busyFencer(), true);
    const SerieOutcome b = runSerie(busyFencer(), true);
    EXPECT_EQ(a.records, b.records);
    // A different seed must change the records, otherwise the equality above could hold just
    // because the seed is ignored.
    FencerProfile other = busyFencer();
    other.seed = 8;
    EXPECT_NE(runSerie(other, true).records, a.records);
}

// A real-time trainer watched in check mode, as the device check does.
class RealTimeTrainer : public ::testing::Test {
protected:
    void SetUp() override {
        status.checkMode = 1;
        status.arm();
    }
    // The order matters: machine refers to the store, and link to both trainer and machine, so
    // each is built after what it uses.
    std::unique_ptr<SessionStore> store = std::make_unique<SessionStore>();
    ResponseStateMachine machine{*store};
    SimulatedTrainer trainer{SimulationClock::RealTime, FencerProfile{}};
    DeviceLink link{trainer, machine};
    RunStatus status;
};

TEST_F(RealTimeTrainer, UnplugFailsTheLink) {
    ASSERT_TRUE(link.startLink(status));
    trainer.unplug();
    for (int i = 0; i < 2000 && !link.hasFailed(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(link.hasFailed());
    link.stopLink();
    EXPECT_FALSE(link.startLink(status)) << "an unplugged trainer is not found";
}

TEST_F(RealTimeTrainer, DeliversAboutOneSamplePerMillisecond) {
    // Taken before the link starts, and the end is read after it stops, so the interval covers all
    // production and can serve as an upper bound.
    const auto begin = std::chrono::steady_clock::now();
    ASSERT_TRUE(link.startLink(status));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    link.stopLink();
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
    EXPECT_LE(trainer.samplesProduced(), elapsed.count() + 2) << "never ahead of the clock";
    EXPECT_GE(trainer.samplesProduced(), 100) << "and not far behind it";
    EXPECT_EQ(status.lastSample.load() & 1, 0) << "the idle fencer stands at the start position";
}

}  // namespace
}  // namespace zvarne::engine

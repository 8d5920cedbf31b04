/*
 * Feeds made-up sample bytes straight into the state machine, on the test's own thread, and checks
 * the phase, the status and the record each test leaves. prepare() writes a schedule into serie 0,
 * attaches the status and arms it; feed() then pushes a stream through, and the machine keeps its
 * counts from one feed to the next. A test runs through one sample at the start position, 1000
 * still samples, the delay and the stimulus, and one further sample closes it. Check mode and the
 * reading of action codes have cases of their own at the end.
 */
#include "engine/response_state_machine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/action_code.h"
#include "tests/support/sample_stream.h"

namespace zvarne::engine {
namespace {

using testing::SampleStream;

// One sample counts as one millisecond, so a delay of 1500 is also 1500 samples.
struct Scheduled {
    std::int32_t delayMs;
    std::int32_t action;
};

class MachineFixture : public ::testing::Test {
protected:
    void prepare(const std::vector<Scheduled>& schedule, bool foil = false) {
        store->currentSerie = 0;
        Serie& serie = store->series[0];
        // A record carries its own schedule: hitValue holds the delay and actionCode the action
        // until the machine overwrites them with the results.
        for (std::size_t i = 0; i < schedule.size(); ++i)
            serie.tests[i] = TestRecord{0, 0, schedule[i].delayMs, schedule[i].action, 0};
        serie.testCount = 0;
        // The value 4 is bit two, which a foil touch sets. A stream for a foil test must be built
        // with the same flag, or its touches are read the wrong way round.
        store->hitPolarity = foil ? 4 : 0;
        status.testLimit = static_cast<std::int32_t>(schedule.size());
        status.phase = static_cast<std::int32_t>(Phase::AwaitStart);
        machine.attach(&status);
        // Arming comes last, because samples are evaluated from then on and need the schedule,
        // limit and phase in place.
        status.arm();
    }

    void feed(const SampleStream& stream) {
        for (std::uint8_t b : stream.bytes()) machine.feedSample(b);
    }

    // Looks at serie 0 only, the one prepare() fills.
    const TestRecord& record(int i) const { return store->series[0].tests[static_cast<std::size_t>(i)]; }
    int finished() const { return store->series[0].testCount.load(); }

    std::unique_ptr<SessionStore> store = std::make_unique<SessionStore>();
    RunStatus status;
    ResponseStateMachine machine{*store};
};

// --- one test, from a stream to the record it leaves -----------------------

struct RecordCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    std::string name;
    Scheduled scheduled;
    bool foil;
    // Adds the samples up to the end of the answer; the test itself appends the one that closes
    // it.
    std::function<void(SampleStream&)> stream;
    TestRecord expected;  // reactionTime, totalTime, hitValue, actionCode
};

class RecordCases : public MachineFixture, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RecordCases, StreamLeavesExpectedRecord) {
    const RecordCase& c = GetParam();
    prepare({c.scheduled}, c.foil);
    SampleStream stream(c.foil);
    c.stream(stream);
    // The touch, early start or illegal move ends the answer, but the test is counted only on the
    // sample after it.
    stream.raw(1, 0x07);  // the sample that closes the test; its bits are not examined
    feed(stream);

    // Asserted, because an unfinished test would still hold its schedule and the checks below
    // would compare that.
    ASSERT_EQ(finished(), 1);
    const TestRecord& r = record(0);
    EXPECT_EQ(r.reactionTime, c.expected.reactionTime);
    EXPECT_EQ(r.totalTime, c.expected.totalTime);
    EXPECT_EQ(r.hitValue, c.expected.hitValue);
    EXPECT_EQ(r.actionCode, c.expected.actionCode);
    EXPECT_EQ(status.currentPhase(), Phase::AwaitStart);
    EXPECT_EQ(status.done.load(), 0) << "done is set only by the sample after the last test";
}

constexpr std::int32_t kLunge = 1;
constexpr std::int32_t kBounceAndLunge = 2;
constexpr std::int32_t kNoReaction = 0;

// Lunge answer: move at stimulus sample 250, optional bounce after it, touch at 600.
void lungeAnswer(SampleStream& s, bool bounceAfterMove) {
    // The move is stimulus sample 250, which becomes the reaction time. The rest is 100 + 1 + 248
    // + 1 = 350 samples, which becomes the total time.
    s.toOnset(1500).moveAt(250);
    s.add(100, s.moving());
    // Stimulus sample 351 is the only one that may carry the bounce, so a single sample is enough
    // to decide between right and wrong.
    s.add(1, s.moving(bounceAfterMove));
    s.add(248, s.moving());
    s.add(1, s.touch(7));  // stimulus sample 600
}

// The code keeps the scheduled action and adds the kind of mistake. A wrong bounce adds 10, so 1
// becomes 11 and 2 becomes 12. An early start adds 30 to actions 1 and 2 but 20 to action 3,
// giving 31, 32 and 23, and a move on NoReaction gives 20. The sum wraps: 2147483647 + 20 becomes
// -2147483629.
INSTANTIATE_TEST_SUITE_P(
    ResponseStateMachine, RecordCases,
    ::testing::Values(RecordCase{"LungeCleanTouch",
                                 {1500, kLunge},
                                 false,
                                 [](SampleStream& s) { lungeAnswer(s, false); },
                                 {250, 350, 5, 1, 0}},
                      RecordCase{"LungeWithBounceIsWrong",
                                 {1500, kLunge},
                                 false,
                                 [](SampleStream& s) { lungeAnswer(s, true); },
                                 {250, 350, 5, 11, 0}},
                      RecordCase{"BounceAndLungeWithBounce",
                                 {1500, kBounceAndLunge},
                                 false,
                                 [](SampleStream& s) { lungeAnswer(s, true); },
                                 {250, 350, 5, 2, 0}},
                      RecordCase{"BounceAndLungeWithoutBounceIsWrong",
                                 {1500, kBounceAndLunge},
                                 false,
                                 [](SampleStream& s) { lungeAnswer(s, false); },
                                 {250, 350, 5, 12, 0}},
                      RecordCase{"BounceOnTheMoveSampleDoesNotCount",
                                 {1500, kLunge},
                                 false,
                                 [](SampleStream& s) {
                                     // The bounce is on sample 250, the move itself. The record
                                     // stays 1 and not 11, so bounces count only from the sample
                                     // after the move.
                                     s.toOnset(1500).moveAt(250, /*bounce=*/true);
                                     s.add(349, s.moving());
                                     s.add(1, s.touch(7));
                                 },
                                 {250, 350, 5, 1, 0}},
                      RecordCase{"EarlyStartOnLunge",
                                 {1500, kLunge},
                                 false,
                                 [](SampleStream& s) {
                                     // One sample to begin, 1000 to settle and 1498 of the delay.
                                     // The onset never comes, so both times are 0 and hitValue
                                     // still holds the delay of 1500.
                                     s.add(1 + 1000 + 1498, s.still());
                                     s.add(1, s.moving());  // delay sample 1499: one before the onset
                                 },
                                 {0, 0, 1500, 31, 0}},
                      RecordCase{"EarlyStartOnBounceAndLunge",
                                 {800, kBounceAndLunge},
                                 false,
                                 [](SampleStream& s) { s.add(1 + 1000 + 10, s.still()).add(1, s.moving()); },
                                 {0, 0, 800, 32, 0}},
                      RecordCase{"EarlyStartOnActionThree",
                                 {800, 3},
                                 false,
                                 [](SampleStream& s) { s.add(1 + 1000 + 10, s.still()).add(1, s.moving()); },
                                 {0, 0, 800, 23, 0}},
                      RecordCase{"ActionCodeFromAFileWrapsInsteadOfOverflowing",
                                 {800, 2147483647},
                                 false,
                                 [](SampleStream& s) { s.add(1 + 1000 + 10, s.still()).add(1, s.moving()); },
                                 {0, 0, 800, -2147483629, 0}},
                      RecordCase{"NoReactionStillClosesAfter2000Samples",
                                 {1000, kNoReaction},
                                 false,
                                 [](SampleStream& s) { s.toOnset(1000).add(2001, s.still()); },
                                 {0, 0, 0, 0, 0}},
                      RecordCase{"NoReactionMoveIsIllegal",
                                 {1000, kNoReaction},
                                 false,
                                 [](SampleStream& s) { s.toOnset(1000).moveAt(300); },
                                 {0, 0, 0, 20, 0}},
                      RecordCase{"HitZoneZeroThroughoutGivesMinusFive",
                                 {500, kLunge},
                                 false,
                                 [](SampleStream& s) {
                                     // The hit zone is 0 from the very first sample, so no other
                                     // value can have been picked up before the move.
                                     s.add(1 + 1000 + 500, s.still(0));
                                     // Nine still samples and the moving one make a reaction time
                                     // of 10; the 20 + 1 samples after it make a total of 21.
                                     s.add(9, s.still(0)).add(1, s.moving(false, 0));
                                     s.add(20, s.moving(false, 0)).add(1, s.touch(0));
                                 },
                                 {10, 21, -5, 1, 0}},
                      RecordCase{"FirstPositiveHitValueStaysLatched",
                                 {500, kLunge},
                                 false,
                                 [](SampleStream& s) {
                                     // The hit value is gathered from the onset on, not just at
                                     // the touch. It latches at stimulus sample 5, before the move
                                     // at 4 + 1 + 1 = 6, and the 5 at the touch no longer replaces
                                     // it.
                                     s.toOnset(500);
                                     s.add(4, s.still(31));  // value 0
                                     s.add(1, s.still(30));  // value 1: latched
                                     s.add(1, s.moving(false, 7));
                                     s.add(1, s.touch(7));  // value 5 at the touch
                                 },
                                 {6, 1, 1, 1, 0}},
                      RecordCase{"TouchBeforeTheMoveDoesNotCount",
                                 {500, kLunge},
                                 false,
                                 [](SampleStream& s) {
                                     // Samples 1 to 5 touch before the move at sample 6, and they
                                     // must not end the test. The total of 3 + 1 = 4 is counted
                                     // from the move to the later touch.
                                     s.toOnset(500);
                                     s.add(5, {false, false, false, 7});  // touching while still at the start
                                     s.add(1, s.moving());
                                     s.add(3, s.moving()).add(1, s.touch(7));
                                 },
                                 {6, 4, 5, 1, 0}},
                      RecordCase{
                          "FoilTouchIsBitTwoSet",
                          {500, kLunge},
                          true,
                          [](SampleStream& s) { s.toOnset(500).moveAt(200).add(99, s.moving()).add(1, s.touch(19)); },
                          {200, 100, 4, 1, 0}},
                      RecordCase{"SettleRestartsAfterAMove",
                                 {500, kLunge},
                                 false,
                                 [](SampleStream& s) {
                                     // The moving sample stands where the 1000th still one was
                                     // due, so one sample fewer would not show the restart.
                                     s.add(1 + 999, s.still()).add(1, s.moving());  // restarts the 1000 count
                                     // No extra first sample is needed here: the machine is still
                                     // settling, so the count begins with the next still sample.
                                     s.add(1000 + 500, s.still()).moveAt(100).add(1, s.touch(7));
                                 },
                                 {100, 1, 5, 1, 0}}),
    [](const ::testing::TestParamInfo<RecordCase>& param) { return param.param.name; });

// --- the serie as a whole --------------------------------------------------

TEST_F(MachineFixture, StreamThatNeverReachesTheStartBeginsNoTest) {
    prepare({{500, kLunge}});
    SampleStream s;
    // More samples than settling and the delay take together, so a machine that started without
    // seeing the start position would have got well into a test.
    s.add(5000, s.moving());
    feed(s);
    EXPECT_EQ(status.currentPhase(), Phase::AwaitStart);
    EXPECT_EQ(status.startReady.load(), 0);
    EXPECT_EQ(finished(), 0);
}

TEST_F(MachineFixture, SettleNeedsOneThousandStillSamplesInARow) {
    prepare({{500, kLunge}});
    SampleStream s;
    // The first sample only moves the machine from AwaitStart to Settle and is not counted, so 999
    // more leave it one short.
    s.add(1 + 999, s.still());
    feed(s);
    EXPECT_EQ(status.currentPhase(), Phase::Settle);
    EXPECT_EQ(status.startReady.load(), 1);

    SampleStream away;
    away.add(1, away.moving());
    feed(away);
    // Leaving the start position does not go back to AwaitStart; only startReady falls and the
    // count begins again.
    EXPECT_EQ(status.currentPhase(), Phase::Settle);
    EXPECT_EQ(status.startReady.load(), 0);

    SampleStream again;
    again.add(999, again.still());
    feed(again);
    EXPECT_EQ(status.currentPhase(), Phase::Settle);
    // feed() sends a stream from its beginning each time, so the single missing sample needs a new
    // one.
    again = SampleStream();
    again.add(1, again.still());
    feed(again);
    EXPECT_EQ(status.currentPhase(), Phase::Delay);
}

TEST_F(MachineFixture, OnsetHappensAtTheDelaysLastSample) {
    prepare({{1500, kLunge}});
    SampleStream s;
    // Ends at delay sample 1499 of 1500, one before the onset.
    s.add(1 + 1000 + 1499, s.still());
    feed(s);
    EXPECT_EQ(status.currentPhase(), Phase::Delay);
    EXPECT_EQ(record(0).hitValue, 1500) << "the delay stays until the onset";
    SampleStream onset;
    onset.add(1, onset.still());
    feed(onset);
    EXPECT_EQ(status.currentPhase(), Phase::Stimulus);
    // The onset clears the delay out of hitValue, which is free for the result from here on. This
    // is why a NoReaction test ends with 0 there, while an early start keeps its delay.
    EXPECT_EQ(record(0).hitValue, 0);
    EXPECT_EQ(status.hitCandidate.load(), -3);
}

TEST_F(MachineFixture, LungeWithoutTouchWaitsForever) {
    prepare({{500, kLunge}});
    SampleStream s;
    // A lunge has no time limit, unlike NoReaction, which ends by itself after about 2000 samples.
    s.toOnset(500).moveAt(100).add(100000, s.moving());
    feed(s);
    EXPECT_EQ(status.currentPhase(), Phase::Stimulus);
    EXPECT_EQ(finished(), 0);
    // The reaction time is written at the move, so it can be read before the test is finished.
    EXPECT_EQ(record(0).reactionTime, 100);
}

TEST_F(MachineFixture, SerieIsDoneOnTheSampleAfterTheLastTest) {
    prepare({{300, kLunge}, {400, kNoReaction}});
    SampleStream s;
    s.toOnset(300).moveAt(150).add(1, s.touch(7)).raw(1, 0);  // closes test 1
    // These samples fall between two tests and are ignored, so the second test begins at the next
    // still sample.
    s.add(10, s.moving());                                    // not back at the start yet
    // Test 2 passes without any move: its 2001 still samples run out the time limit, and the raw
    // one closes it.
    s.toOnset(400).add(2001, s.still()).raw(1, 0);            // NoReaction, closes test 2
    feed(s);
    EXPECT_EQ(finished(), 2);
    // The count has already reached the limit, but the limit is checked only when the next sample
    // arrives.
    EXPECT_EQ(status.done.load(), 0);
    EXPECT_EQ(record(0).actionCode, 1);
    EXPECT_EQ(record(1).actionCode, 0);

    machine.feedSample(0);
    EXPECT_EQ(status.done.load(), 1);
    SampleStream more;
    // A complete answer, which would be recorded as a third test if the machine still listened.
    more.toOnset(300).moveAt(10).add(1, more.touch());
    feed(more);
    EXPECT_EQ(finished(), 2) << "samples after done are ignored";
}

TEST_F(MachineFixture, TestLimitOfZeroIsDoneAtTheFirstSample) {
    // An empty schedule sets the limit to 0, so the check comes out true before the sample can
    // change the phase.
    prepare({});
    machine.feedSample(0);
    EXPECT_EQ(status.done.load(), 1);
    EXPECT_EQ(status.currentPhase(), Phase::AwaitStart);
}

TEST_F(MachineFixture, NeverWritesBeyondTwelveHundredTests) {
    std::vector<Scheduled> schedule(1200, {100, kNoReaction});
    prepare(schedule);
    // Set after prepare(), which makes the limit the length of the schedule.
    status.testLimit = 1500;  // a limit above the serie's capacity
    // A marker in the following serie, to show a write that runs past the end of series[0].
    store->series[1].tests[0] = TestRecord{7, 7, 7, 7, 7};
    // The count is at the capacity of 1200 but below the limit of 1500, so only a check against
    // the capacity can end the serie here.
    store->series[0].testCount = 1200;
    machine.feedSample(0);
    EXPECT_EQ(status.done.load(), 1);
    EXPECT_EQ(finished(), 1200);
    EXPECT_EQ(store->series[1].tests[0], (TestRecord{7, 7, 7, 7, 7}));
}

TEST_F(MachineFixture, ReservedFieldIsNeverWritten) {
    prepare({{300, kLunge}});
    // Set after prepare(), which writes 0 to this field. Finishing a test writes the other four
    // fields and must leave this one alone.
    store->series[0].tests[0].reserved = 4242;
    SampleStream s;
    s.toOnset(300).moveAt(10).add(1, s.touch()).raw(1, 0);
    feed(s);
    ASSERT_EQ(finished(), 1);
    EXPECT_EQ(record(0).reserved, 4242);
}

// --- arming ------------------------------------------------------------------

TEST_F(MachineFixture, UnarmedStatusEvaluatesNothing) {
    prepare({{300, kLunge}});
    // Undoes the arming that prepare() does.
    status.disarm();
    status.lastSample = 255;
    SampleStream s;
    // Enough for one whole test. The same stream is sent again once armed, so the only difference
    // between the two runs is the arming.
    s.toOnset(300).moveAt(10).add(1, s.touch()).raw(1, 0);
    feed(s);
    EXPECT_EQ(status.currentPhase(), Phase::AwaitStart);
    EXPECT_EQ(status.startReady.load(), 0);
    EXPECT_EQ(finished(), 0);
    EXPECT_EQ(record(0).hitValue, 300);

    status.arm();
    feed(s);
    // Exactly one test is finished, so the samples sent before arming left nothing behind that
    // could disturb it.
    EXPECT_EQ(finished(), 1);
}

TEST_F(MachineFixture, NoStatusAttachedIgnoresSamples) {
    // A second machine on the same store, never given a status, so a stray write would still be
    // seen through finished().
    ResponseStateMachine unattached(*store);
    unattached.feedSample(0);  // must not crash or write
    EXPECT_EQ(finished(), 0);
}

// --- check mode --------------------------------------------------------------

class CheckMode : public MachineFixture {
protected:
    void SetUp() override {
        // prepare() is not used: check mode needs an attached and armed status but no schedule.
        machine.attach(&status);
        status.checkMode = 1;
        // 255 is the filler byte, so at first the status shows no sample.
        status.lastSample = 255;
        status.arm();
    }
};

TEST_F(CheckMode, SampleStaysUntil996FillerBytesFollowed) {
    machine.feedSample(0x05);
    EXPECT_EQ(status.lastSample.load(), 5);
    // One short of the 996 fillers that clear the shown sample.
    for (int i = 0; i < 995; ++i) machine.feedSample(255);
    EXPECT_EQ(status.lastSample.load(), 5);
    machine.feedSample(255);
    EXPECT_EQ(status.lastSample.load(), 255);
}

TEST_F(CheckMode, NewSampleReplacesTheShownOneAtOnce) {
    machine.feedSample(0x05);
    for (int i = 0; i < 500; ++i) machine.feedSample(255);
    machine.feedSample(0x2C);
    EXPECT_EQ(status.lastSample.load(), 0x2C);
    // The fillers are counted again from the new sample on. Had the 500 before it still counted,
    // 500 + 995 would have passed 996 and cleared it.
    for (int i = 0; i < 995; ++i) machine.feedSample(255);
    EXPECT_EQ(status.lastSample.load(), 0x2C);
}

TEST_F(CheckMode, TouchesNoSerie) {
    store->currentSerie = 0;
    // With a limit of 1 and a stream that holds a whole test, only check mode keeps a record from
    // being written.
    status.testLimit = 1;
    SampleStream s;
    s.toOnset(100).moveAt(5).add(1, s.touch()).raw(1, 0);
    feed(s);
    EXPECT_EQ(finished(), 0);
    EXPECT_EQ(status.currentPhase(), Phase::AwaitStart);
}

// --- reading rules -------------------------------------------------------------

struct CodeCase {
    std::int32_t code;
    std::int32_t expectedAction;
    bool correct;
};

class ActionCodeRules : public ::testing::TestWithParam<CodeCase> {};

TEST_P(ActionCodeRules, ExpectedActionAndCorrectness) {
    // The expected action is read back from the stored code alone, without the schedule, which the
    // result has overwritten.
    EXPECT_EQ(ExpectedAction(GetParam().code), GetParam().expectedAction);
    EXPECT_EQ(IsCorrectAnswer(GetParam().code), GetParam().correct);
}

// For the codes listed the expected action equals the last decimal digit: 12 and 32 both give 2,
// and 20 gives 0. Correct are 0, 1, 2, 3 and 5, while 6 is already wrong even though it has no
// tens digit.
INSTANTIATE_TEST_SUITE_P(Store, ActionCodeRules,
                         ::testing::Values(CodeCase{0, 0, true}, CodeCase{1, 1, true}, CodeCase{2, 2, true},
                                           CodeCase{3, 3, true}, CodeCase{5, 5, true}, CodeCase{6, 6, false},
                                           CodeCase{11, 1, false}, CodeCase{12, 2, false}, CodeCase{20, 0, false},
                                           CodeCase{23, 3, false}, CodeCase{31, 1, false}, CodeCase{32, 2, false}));

}  // namespace
}  // namespace zvarne::engine

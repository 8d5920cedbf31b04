/*
 * Replays a test's samples through the response state machine and places stored results among
 * those samples. judge, delayOf and zeroOf all go through run, which writes a one-test schedule
 * into the judge's own store and status, then feeds samples until the test closes. judge first
 * needs the delay, so a test with an onset is replayed twice. Each run overwrites the last one's
 * state, so calls on one judge must not overlap.
 */
#include "engine/trace_judge.h"

#include <algorithm>
#include <limits>

#include "engine/action_code.h"

namespace zvarne::engine {

// With onset 1200, 200 dropped, reaction time 250 and total time 400, the onset lies at 1000, the
// move at 1250 and the touch at 1650. If only 1500 samples were kept, the touch becomes -1. An
// onset among the dropped samples still lets the later marks be found.
TraceMarks MarksOf(std::int32_t onset, std::size_t sampleCount, const TestRecord& stored, std::int32_t dropped) {
    TraceMarks marks;
    if (onset < 0) return marks;
    const auto count = static_cast<std::int64_t>(sampleCount);
    const std::int64_t at = std::int64_t{onset} - dropped;  // among the kept samples; negative when dropped
    if (at >= count) return marks;
    const auto kept = [count](std::int64_t index) {
        return index >= 0 && index < count ? static_cast<std::int32_t>(index) : -1;
    };
    marks.onset = kept(at);
    // The machine sets a reaction time only for a move it then follows to the touch.
    if (stored.reactionTime <= 0) return marks;
    const std::int64_t move = at + stored.reactionTime;
    marks.move = kept(move);
    marks.touch = kept(move + std::max(stored.totalTime, 0));
    return marks;
}

TraceJudge::TraceJudge()
    : store_(std::make_unique<SessionStore>()), machine_(std::make_unique<ResponseStateMachine>(*store_)) {
    machine_->attach(&status_);
}

std::optional<TestRecord> TraceJudge::run(std::span<const std::uint8_t> samples, const TestRecord& scheduled,
                                          std::int32_t hitPolarity, std::int32_t& delayBegan) {
    // The schedule is filled in between disarm and arm, so the machine is armed only once it is
    // complete.
    status_.disarm();
    store_->currentSerie = 0;
    store_->hitPolarity = hitPolarity;
    Serie& serie = store_->series[0];
    serie.testCount = 0;
    serie.tests[0] = scheduled;
    status_.testLimit = 1;
    status_.done = 0;
    status_.checkMode = 0;
    status_.phase = static_cast<std::int32_t>(Phase::AwaitStart);
    status_.arm();

    delayBegan = -1;
    for (std::size_t i = 0; i < samples.size() && serie.testCount.load() == 0; ++i) {
        machine_->feedSample(samples[i]);
        // Read after the feed, so this is the index of the sample that brought the machine into
        // the delay.
        if (delayBegan < 0 && status_.currentPhase() == Phase::Delay) delayBegan = static_cast<std::int32_t>(i);
    }
    if (serie.testCount.load() == 0) return std::nullopt;
    return serie.tests[0];
}

std::optional<std::int32_t> TraceJudge::delayOf(std::span<const std::uint8_t> samples, std::int32_t onset) {
    if (onset < 0 || static_cast<std::size_t>(onset) >= samples.size()) return std::nullopt;
    // A delay longer than any: the machine shows where the delay began and never reaches an onset.
    const TestRecord waiting{0, 0, std::numeric_limits<std::int32_t>::max(), 0, 0};
    std::int32_t delayBegan = -1;
    (void)run(samples.first(static_cast<std::size_t>(onset)), waiting, 0, delayBegan);
    // The onset sample itself was not fed. A delay begun at sample 700 with the onset at 2200
    // gives 1500.
    if (delayBegan < 0 || delayBegan >= onset) return std::nullopt;
    return onset - delayBegan;
}

std::int64_t TraceJudge::zeroOf(std::span<const std::uint8_t> samples, std::int32_t onset, bool cut,
                                const TestRecord& stored, std::int32_t dropped) {
    if (onset >= 0) return std::int64_t{onset} - dropped;
    const auto size = static_cast<std::int64_t>(samples.size());
    if (cut) return size;
    const TestRecord waiting{0, 0, std::numeric_limits<std::int32_t>::max(), 0, 0};
    std::int32_t delayBegan = -1;
    (void)run(samples, waiting, 0, delayBegan);
    if (delayBegan < 0) return size;
    // A delay begun at sample 700 and stored as 1500 puts zero at 2200, even if the samples end at
    // 1800. The maximum keeps zero from falling inside the samples, since no onset was seen there.
    return std::max(size, std::int64_t{delayBegan} + stored.hitValue);
}

std::optional<TestRecord> TraceJudge::judge(std::span<const std::uint8_t> samples, std::int32_t onset, bool cut,
                                            const TestRecord& stored, std::int32_t hitPolarity) {
    if (cut) return std::nullopt;
    TestRecord scheduled{0, 0, 0, ExpectedAction(stored.actionCode), stored.reserved};
    if (onset >= 0) {
        const auto delay = delayOf(samples, onset);
        if (!delay) return std::nullopt;
        // In a schedule the hit value field carries the delay to wait.
        scheduled.hitValue = *delay;
    } else {
        scheduled.hitValue = stored.hitValue;  // a test without an onset keeps its delay where the hit value goes
    }
    std::int32_t delayBegan = -1;
    return run(samples, scheduled, hitPolarity, delayBegan);
}

}  // namespace zvarne::engine

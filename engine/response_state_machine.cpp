/*
 * Judges one sample per call and moves a test on by at most one phase each time. A serie sample
 * first finds its record through currentSerie and testCount, then updates the counters and flags
 * that closeTest later turns into times and penalties. closeTest runs on the sample after the one
 * that decided the test, raises testCount and returns to AwaitStart, so the next sample already
 * works on the next record. The lamp follows from the phase alone and goes dark as soon as
 * Evaluate is set.
 */
#include "engine/response_state_machine.h"

#include "engine/action_code.h"
#include "engine/hit_value_table.h"
#include "engine/sample_bits.h"

namespace zvarne::engine {
namespace {

constexpr std::uint8_t kFillerByte = 255;  // check mode: "nothing new"
constexpr std::int32_t kFillerDisplayLimit = 1000;

// Relaxed accesses carry no other data along: the prepared run becomes visible through the acquire
// in isArmed, and finished records through the release store of testCount in closeTest.
constexpr auto kRelaxed = std::memory_order_relaxed;

void setPhase(RunStatus& status, Phase phase) noexcept {
    status.phase.store(static_cast<std::int32_t>(phase), kRelaxed);
}

}  // namespace

void ResponseStateMachine::feedSample(std::uint8_t sample) noexcept {
    RunStatus* status = status_;
    if (status == nullptr || !status->isArmed()) return;
    if (status->done.load(kRelaxed) != 0) return;
    if (status->checkMode.load(kRelaxed) != 0) {
        feedCheckMode(*status, sample);
    } else {
        feedSerieMode(*status, sample);
    }
}

LampCode ResponseStateMachine::stimulusLamp() const noexcept {
    const RunStatus* status = status_;
    if (status == nullptr || status->checkMode.load(kRelaxed) != 0 || status->currentPhase() != Phase::Stimulus)
        return LampCode::LampOff;
    return LampForAction(status->stimulusAction.load(kRelaxed));
}

void ResponseStateMachine::feedCheckMode(RunStatus& status, std::uint8_t sample) noexcept {
    // A meaningful sample stays displayed until about a second of filler has followed it.
    if (sample != kFillerByte) {
        status.lastSample.store(sample, kRelaxed);
        // Starting at 6, 995 fillers bring the count to 1001 and the 996th clears the display. The
        // count then rests at 1, where more filler no longer raises it.
        idleRun_ = 6;
    } else if (idleRun_ > kFillerDisplayLimit) {
        status.lastSample.store(kFillerByte, kRelaxed);
        idleRun_ = 1;
    } else {
        idleRun_ = idleRun_ >= 2 ? idleRun_ + 1 : 1;
    }
}

void ResponseStateMachine::feedSerieMode(RunStatus& status, std::uint8_t sample) noexcept {
    const std::int32_t serieIndex = store_.currentSerie.load(kRelaxed);
    if (serieIndex < 0 || serieIndex >= kMaxSeries) return;  // no serie to write into
    Serie& serie = store_.series[static_cast<std::size_t>(serieIndex)];

    const std::int32_t testIndex = serie.testCount.load(kRelaxed);
    if (testIndex >= status.testLimit.load(kRelaxed) || testIndex >= kMaxTests || testIndex < 0) {
        // Reached on the first sample after the last test closed. From then on feedSample drops
        // all samples until done is reset.
        status.done.store(1, kRelaxed);
        return;
    }
    TestRecord& record = serie.tests[static_cast<std::size_t>(testIndex)];
    const bool away = !AtStartPosition(sample);
    const Phase phase = status.currentPhase();
    // The test's trace: from the sample that begins it to the one that closes it.
    if (capture_ != nullptr && phase != Phase::AwaitStart) capture_->append(sample);

    switch (phase) {
    case Phase::AwaitStart:
        if (away) return;
        // The append above leaves this phase out, because the trace must be begun before its first
        // sample can go in.
        if (capture_ != nullptr) {
            capture_->begin(serieIndex, testIndex);
            capture_->append(sample);
        }
        phaseCount_ = 0;
        onsetCount_ = 0;
        reactionCount_ = 0;
        illegalMove_ = moved_ = bounced_ = touched_ = false;
        status.hitCandidate.store(0, kRelaxed);
        status.startReady.store(1, kRelaxed);
        setPhase(status, Phase::Settle);
        return;

    case Phase::Settle:
        ++phaseCount_;
        if (away) {
            status.startReady.store(0, kRelaxed);
            // Stillness must be unbroken: a move after 999 still samples starts the count again.
            // The phase stays Settle, so the same test and trace go on.
            phaseCount_ = 0;
            return;
        }
        status.startReady.store(1, kRelaxed);
        if (phaseCount_ >= kSettleSamples) {
            phaseCount_ = 0;
            status.hitCandidate.store(0, kRelaxed);
            setPhase(status, Phase::Delay);
        }
        return;

    case Phase::Delay:
        ++phaseCount_;
        if (away) {  // early start
            illegalMove_ = true;
            phaseCount_ = 0;
            // The record's hitValue is left holding the delay here, which tells such a test from
            // one that reached its stimulus.
            setPhase(status, Phase::Evaluate);
        } else if (phaseCount_ >= record.hitValue) {  // stimulus onset
            if (capture_ != nullptr) capture_->markOnset();
            // The delay has served its purpose and the field now takes the result. With a delay of
            // 500 the 500th sample of this phase is the onset, and the sample after it is the
            // first one counted as reaction time.
            record.hitValue = 0;
            phaseCount_ = 0;
            moved_ = bounced_ = touched_ = false;
            status.hitCandidate.store(-3, kRelaxed);
            status.stimulusAction.store(record.actionCode, kRelaxed);
            setPhase(status, Phase::Stimulus);
        }
        return;

    case Phase::Stimulus: {
        ++onsetCount_;
        std::int32_t candidate = status.hitCandidate.load(kRelaxed);
        if (candidate <= 0) {  // the first positive value stays latched
            // Zones are read even before the move. Zone 31 gives 0 and zone 0 gives -5, so neither
            // latches and a later sample can still supply the value.
            candidate = HitValueOfSample(sample);
            status.hitCandidate.store(candidate, kRelaxed);
        }
        const bool expectsNoReaction = record.actionCode == static_cast<std::int32_t>(ActionType::NoReaction);
        // Bounce and touch count only from the sample after the move. The bounce is looked at
        // first, so one signalled in the touching sample still counts. From here on only a touch
        // ends the test.
        if (moved_) {
            if (BounceSignalled(sample)) bounced_ = true;
            if (IsTouch(sample, store_.hitPolarity.load(kRelaxed))) {
                touched_ = true;
                record.hitValue = candidate;
                setPhase(status, Phase::Evaluate);
            }
            return;
        }
        ++reactionCount_;
        // Tested before the move, so leaving the start position on sample 2001 still counts as
        // having stayed still.
        if (onsetCount_ > kNoReactionWindow && expectsNoReaction) {
            phaseCount_ = 0;
            setPhase(status, Phase::Evaluate);
        } else if (away) {
            if (!expectsNoReaction) {
                moved_ = true;
                record.reactionTime = reactionCount_;
            } else {
                // moved_ stays false and no reaction time is written; the test is marked by the
                // illegal move alone.
                illegalMove_ = true;
                phaseCount_ = 0;
                setPhase(status, Phase::Evaluate);
            }
        }
        return;
    }

    case Phase::Evaluate: closeTest(status, serie, testIndex); return;
    }
}

void ResponseStateMachine::closeTest(RunStatus& status, Serie& serie, std::int32_t testIndex) noexcept {
    TestRecord& record = serie.tests[static_cast<std::size_t>(testIndex)];
    // The reaction count stops at the move while the onset count runs on to the touch: a move on
    // sample 200 and a touch on sample 450 give a movement time of 250. Without a move both are
    // equal and the result is 0.
    record.totalTime = onsetCount_ - reactionCount_;

    bool wrong = false;
    switch (record.actionCode) {
    case static_cast<std::int32_t>(ActionType::NoReaction):
        wrong = moved_;
        if (moved_) record.totalTime = 0;
        break;
    case static_cast<std::int32_t>(ActionType::Lunge): wrong = !(moved_ && !bounced_ && touched_); break;
    case static_cast<std::int32_t>(ActionType::BounceAndLunge): wrong = !(moved_ && bounced_ && touched_); break;
    default: break;  // any other expected action is never judged wrong
    }
    // Added with wrap-around: a code brought by a file may lie anywhere in 32 bits.
    const auto add = [&record](std::int32_t penalty) {
        record.actionCode = static_cast<std::int32_t>(static_cast<std::uint32_t>(record.actionCode) +
                                                      static_cast<std::uint32_t>(penalty));
    };
    if (wrong) add(kWrongAnswerPenalty);
    // Both penalties can apply: an early start on a lunge test has neither move nor touch
    // recorded, so it is wrong as well as illegal. On a no-reaction test it is only illegal.
    if (illegalMove_) add(kIllegalMovePenalty);

    // The record is complete: publish it to readers on the user-interface thread, then its trace, which
    // is so never collected before its test.
    serie.testCount.store(testIndex + 1, std::memory_order_release);
    if (capture_ != nullptr) capture_->finish();
    setPhase(status, Phase::AwaitStart);
}

}  // namespace zvarne::engine

/*
 * Plays a fencer as a stream of trainer bytes, one per call of nextSample(), where one index step
 * counts as one millisecond. In a test the lamp drives the states: still, reacting, lunging,
 * touching, away and still again, and what the fencer really did is recorded in truth_ for each
 * stimulus. In practice mode a separate drill cycle runs and the lamp is ignored. All choices come
 * from one seeded generator, so adding, removing or reordering a draw changes everything that
 * follows for a given seed.
 */
#include "engine/fencer_model.h"

#include <algorithm>
#include <iterator>

#include "engine/hit_value_table.h"

namespace zvarne::engine {
namespace {

constexpr int kIdleZone = 31;  // value 0: no zone hit
constexpr int kTouchSamples = 3;
constexpr int kBounceSamples = 25;
constexpr int kSettleMs = 1000;  // the trainer's stillness before its delay
constexpr int kTouchZones[] = {7, 15, 19, 23, 25, 27, 28, 29, 30, 0};

}  // namespace

FencerModel::FencerModel(const FencerProfile& profile)
    : profile_(profile), rng_(profile.seed != 0 ? profile.seed : 0x9E3779B9u) {  // xorshift never leaves 0
    beginStill(0);
}

// Both ends are included: uniform(250, 400) takes the remainder by 151, 0 to 150, and adds 250.
// The generator advances even when the range is empty or a single value, so such a range still
// uses up one draw.
int FencerModel::uniform(int low, int high) {
    // xorshift32: the same sequence on every platform and standard library.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    if (high <= low) return low;
    return low + static_cast<int>(rng_ % static_cast<std::uint32_t>(high - low + 1));
}

// Works in millionths: a rate of 0.25 is met by draws below 250000, a rate of 0 never and a rate
// of 1 by every draw.
bool FencerModel::chance(double rate) { return uniform(0, 999999) < static_cast<int>(rate * 1000000.0); }

void FencerModel::beginStill(std::int64_t index) {
    state_ = State::Still;
    stillSince_ = index;
    // An early start is planned when the stillness begins, and -1 means none. Still from sample
    // 5000, the fencer would leave between 6050 and 6600, after the settling time.
    earlyStartAt_ = chance(profile_.earlyStartRate) ? index + kSettleMs + uniform(50, 600) : -1;
}

void FencerModel::beginAway(std::int64_t index) {
    state_ = State::Away;
    stateEnd_ = index + uniform(profile_.returnMinMs, profile_.returnMaxMs);
}

// The bounce bit is inverted, and the touch bit equals the polarity on a touch and its opposite
// otherwise. With polarity 4, a touch in zone 7 gives 1 + 2 + 4 + 56 = 63, and the same sample
// without a touch gives 59.
std::uint8_t FencerModel::sample(bool away, bool bounce, bool touch, int zone, std::int32_t polarity) const {
    const int touchBit = touch ? polarity : (polarity ^ 4);
    return static_cast<std::uint8_t>((away ? 1 : 0) | (bounce ? 0 : 2) | touchBit | ((zone & 31) << 3));
}

void FencerModel::beginStimulus(std::int64_t index, LampCode lamp) {
    StimulusTruth truth;
    truth.lampOnSample = index;
    truth.lamp = lamp;
    truth.wrongAnswer = chance(profile_.wrongAnswerRate);
    truth_.push_back(truth);
    // The lamp came first, so a planned early start is dropped.
    earlyStartAt_ = -1;
    if (lamp == LampCode::LampNoReaction && !truth.wrongAnswer) return;  // stays still
    // A wrong answer on the Lunge lamp is a bounce; on Bounce and Lunge, none.
    bounceWhileLunging_ = (lamp == LampCode::LampBounceAndLunge) != truth.wrongAnswer;
    touchAfterMove_ = lamp != LampCode::LampNoReaction;
    // The lamp's own sample counts as the first millisecond, hence the - 1. Lit at 1000 with a
    // drawn reaction of 300, the move comes at 1299, and nextSample() records 1299 - 1000 + 1 =
    // 300.
    moveAt_ = index + uniform(profile_.reactionMinMs, profile_.reactionMaxMs) - 1;
    state_ = State::Reacting;
}

void FencerModel::setPractising(bool practising) {
    // Repeating the current mode must not restart a drill that is under way.
    if (practising == practising_) return;
    practising_ = practising;
    drill_ = Drill::AtStart;
    drillEnd_ = -1;
    // The return to stillness needs a sample index, which is unknown here, so nextSample()
    // completes it.
    backFromDrill_ = !practising;
}

std::uint8_t FencerModel::drillSample(std::int64_t index, std::int32_t polarity) {
    // The first stay at the start position lasts 1000 samples, counted from the first sample asked
    // for.
    if (drillEnd_ < 0) drillEnd_ = index + 1000;
    if (index >= drillEnd_) {
        switch (drill_) {
        case Drill::AtStart:
            // About half of the rounds skip the bounce and go straight to the lunge.
            drill_ = chance(0.5) ? Drill::Bouncing : Drill::Lunging;
            drillEnd_ = index + (drill_ == Drill::Bouncing ? uniform(250, 400) : uniform(250, 500));
            break;
        case Drill::Bouncing:
            drill_ = Drill::Lunging;
            drillEnd_ = index + uniform(250, 500);
            break;
        case Drill::Lunging:
            drill_ = Drill::Touching;
            touchZone_ = kTouchZones[uniform(0, static_cast<int>(std::size(kTouchZones)) - 1)];
            drillEnd_ = index + uniform(400, 900);
            break;
        case Drill::Touching:
            drill_ = Drill::Returning;
            drillEnd_ = index + uniform(profile_.returnMinMs, profile_.returnMaxMs);
            break;
        case Drill::Returning:
            drill_ = Drill::AtStart;
            drillEnd_ = index + uniform(1200, 2500);
            break;
        }
    }
    switch (drill_) {
    case Drill::AtStart: return sample(false, false, false, kIdleZone, polarity);
    case Drill::Bouncing: return sample(true, true, false, kIdleZone, polarity);
    case Drill::Touching: return sample(true, false, true, touchZone_, polarity);
    case Drill::Lunging:
    case Drill::Returning: break;
    }
    return sample(true, false, false, kIdleZone, polarity);
}

std::uint8_t FencerModel::nextSample(std::int64_t index, LampCode lamp, std::int32_t touchPolarity) {
    if (practising_) return drillSample(index, touchPolarity);
    if (backFromDrill_) {
        backFromDrill_ = false;
        // Forgetting the lamp makes one that is already lit count as newly lit, so its stimulus is
        // not missed.
        lastLamp_ = LampCode::LampOff;
        beginStill(index);
    }
    const bool lampLit = lamp != LampCode::LampOff;
    const bool newlyLit = lampLit && lastLamp_ == LampCode::LampOff;
    const bool newlyOff = !lampLit && lastLamp_ != LampCode::LampOff;
    lastLamp_ = lamp;
    const auto still = [&] { return sample(false, false, false, kIdleZone, touchPolarity); };
    const auto away = [&] { return sample(true, false, false, kIdleZone, touchPolarity); };

    if (state_ == State::Still) {
        if (newlyLit) {
            beginStimulus(index, lamp);
        } else if (newlyOff) {
            beginStill(index);  // a stimulus answered by staying still: the next test begins
        } else if (earlyStartAt_ >= 0 && index >= earlyStartAt_ && !lampLit) {
            ++earlyStarts_;
            beginAway(index);
            return away();
        }
        // When beginStimulus() has just switched to Reacting, control goes on to the switch below,
        // so a reaction of 1 ms can move on the lamp's own sample.
        if (state_ == State::Still) return still();
    }

    switch (state_) {
    case State::Still: return still();

    case State::Reacting:
        if (!lampLit) {  // the serie was stopped before the fencer moved
            beginStill(index);
            return still();
        }
        if (index < moveAt_) return still();
        // Reacting is entered only through beginStimulus(), which has just added an entry, so
        // truth_ is not empty here.
        truth_.back().reactionMs = static_cast<std::int32_t>(index - truth_.back().lampOnSample + 1);
        if (!touchAfterMove_) {
            beginAway(index);
            return away();
        }
        state_ = State::Lunging;
        bounceEnd_ = bounceWhileLunging_ ? index + kBounceSamples : index;
        // The touch is kept behind the last bounce sample. Moving at 1299 with a bounce, samples
        // 1300 to 1324 bounce; a movement draw of 20 would touch at 1319 and is pushed to 1325.
        touchAt_ = std::max(index + uniform(profile_.movementMinMs, profile_.movementMaxMs), bounceEnd_ + 1);
        touchZone_ = kTouchZones[uniform(0, static_cast<int>(std::size(kTouchZones)) - 1)];
        return away();

    case State::Lunging:
        if (index < touchAt_) return sample(true, index <= bounceEnd_, false, kIdleZone, touchPolarity);
        truth_.back().hitValue = kHitValueTable[static_cast<std::size_t>(touchZone_)];
        state_ = State::Touching;
        // This sample is the first of the three touch samples; the Touching state adds the other
        // two.
        stateEnd_ = index + kTouchSamples;
        return sample(true, false, true, touchZone_, touchPolarity);

    case State::Touching:
        if (index < stateEnd_) return sample(true, false, true, touchZone_, touchPolarity);
        beginAway(index);
        return away();

    case State::Away:
        if (index < stateEnd_) return away();
        // Being back starts a new stillness, with a fresh chance of an early start.
        beginStill(index);
        return still();
    }
    return still();
}

}  // namespace zvarne::engine

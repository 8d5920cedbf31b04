#pragma once
// A modelled fencer on the simulated trainer. Called once per millisecond with
// the lamp the trainer shows, it answers with the sample the target would send.
// It returns to the start position after every answer and stays still there,
// reacts to a lit lamp after a drawn reaction time, lunges to a touch after a
// drawn movement time (bouncing first on the Bounce-and-Lunge lamp), stays
// still on the No-reaction lamp, and at configured rates starts early or gives
// the wrong answer. Every answer it gives ends the test on the trainer.
// Deterministic for a given seed.

#include <cstdint>
#include <vector>

#include "engine/lamp_code.h"

namespace zvarne::engine {

struct FencerProfile {
    std::uint32_t seed = 1;
    int reactionMinMs = 150;
    int reactionMaxMs = 350;
    int movementMinMs = 150;
    int movementMaxMs = 450;
    int returnMinMs = 400;
    int returnMaxMs = 900;
    double earlyStartRate = 0.02;   // per test
    double wrongAnswerRate = 0.03;  // per stimulus
};

// What really happened on one stimulus, to compare with what was measured.
struct StimulusTruth {
    std::int64_t lampOnSample = 0;  // first sample produced with the lamp lit
    LampCode lamp = LampCode::LampOff;
    bool wrongAnswer = false;
    // Samples from lampOnSample up to and including the move; 0 without a move.
    std::int32_t reactionMs = 0;
    std::int32_t hitValue = 0;  // of the zone touched; 0 without a touch
};

class FencerModel {
public:
    explicit FencerModel(const FencerProfile& profile);

    // The sample at `index` while the trainer shows `lamp`; touchPolarity is
    // the level of bit 2 that the target's wiring reports as a touch (0 or 4).
    [[nodiscard]] std::uint8_t nextSample(std::int64_t index, LampCode lamp, std::int32_t touchPolarity);

    // While practising (the device check: no lamp, no serie) the fencer keeps
    // lunging at the target on its own, sometimes bouncing first, and holds
    // each touch long enough to be seen. Off again, it waits at the start.
    void setPractising(bool practising);

    [[nodiscard]] const std::vector<StimulusTruth>& truth() const { return truth_; }
    [[nodiscard]] int earlyStarts() const { return earlyStarts_; }

private:
    enum class State { Still, Reacting, Lunging, Touching, Away };
    enum class Drill { AtStart, Bouncing, Lunging, Touching, Returning };

    [[nodiscard]] int uniform(int low, int high);
    [[nodiscard]] bool chance(double rate);
    void beginStill(std::int64_t index);
    void beginAway(std::int64_t index);
    void beginStimulus(std::int64_t index, LampCode lamp);
    [[nodiscard]] std::uint8_t sample(bool away, bool bounce, bool touch, int zone, std::int32_t polarity) const;
    [[nodiscard]] std::uint8_t drillSample(std::int64_t index, std::int32_t polarity);

    FencerProfile profile_;
    std::uint32_t rng_;
    State state_ = State::Still;
    LampCode lastLamp_ = LampCode::LampOff;
    std::int64_t stillSince_ = 0;
    std::int64_t earlyStartAt_ = -1;  // -1: no early start planned
    std::int64_t moveAt_ = 0;
    std::int64_t touchAt_ = 0;
    std::int64_t bounceEnd_ = 0;
    std::int64_t stateEnd_ = 0;
    bool bounceWhileLunging_ = false;
    bool touchAfterMove_ = true;
    int touchZone_ = 31;
    std::vector<StimulusTruth> truth_;
    int earlyStarts_ = 0;
    bool practising_ = false;
    bool backFromDrill_ = false;  // the next sample starts a still wait
    Drill drill_ = Drill::AtStart;
    std::int64_t drillEnd_ = -1;  // -1: the drill begins at the next sample
};

}  // namespace zvarne::engine

#pragma once
// Turns the trainer's sample stream into test results.
//
// The device link calls feedSample() for every received byte, in order, on its
// reader thread. In serie mode each test of the current serie walks through
// AwaitStart -> Settle -> Delay -> Stimulus -> Evaluate and its result is
// written into the session store; in check mode only the last meaningful
// sample is kept for display. Each call is a small constant amount of work:
// no allocation, no lock, no blocking.

#include <cstdint>

#include "engine/lamp_code.h"
#include "engine/run_status.h"
#include "engine/session_store.h"
#include "engine/trace_capture.h"

namespace zvarne::engine {

class ResponseStateMachine {
public:
    // Stillness required at the start position before the delay begins.
    static constexpr std::int32_t kSettleSamples = 1000;
    // A NoReaction stimulus is over once this many samples have passed unanswered.
    static constexpr std::int32_t kNoReactionWindow = 2000;

    explicit ResponseStateMachine(SessionStore& store) noexcept : store_(store) {}
    ResponseStateMachine(const ResponseStateMachine&) = delete;
    ResponseStateMachine& operator=(const ResponseStateMachine&) = delete;

    // Registers the block that later samples are evaluated against. Called on
    // the user-interface thread while no reader thread runs.
    void attach(RunStatus* status) noexcept { status_ = status; }
    // Where the samples of each serie test are kept; none keeps nothing. Set,
    // like attach, while no reader thread runs.
    void captureInto(TraceCapture* capture) noexcept { capture_ = capture; }

    void feedSample(std::uint8_t sample) noexcept;

    // The lamp the trainer must show now: the expected action's lamp while a
    // serie's stimulus is on, otherwise none. Called on the feeding thread.
    [[nodiscard]] LampCode stimulusLamp() const noexcept;

private:
    void feedCheckMode(RunStatus& status, std::uint8_t sample) noexcept;
    void feedSerieMode(RunStatus& status, std::uint8_t sample) noexcept;
    void closeTest(RunStatus& status, Serie& serie, std::int32_t testIndex) noexcept;

    SessionStore& store_;
    RunStatus* status_ = nullptr;
    TraceCapture* capture_ = nullptr;

    // Kept between calls; touched only by the thread that feeds samples.
    std::int32_t phaseCount_ = 0;
    std::int32_t onsetCount_ = 0;
    std::int32_t reactionCount_ = 0;
    bool moved_ = false;
    bool bounced_ = false;
    bool touched_ = false;
    bool illegalMove_ = false;
    std::int32_t idleRun_ = 0;
};

}  // namespace zvarne::engine

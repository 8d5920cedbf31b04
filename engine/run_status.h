#pragma once
// The block a response state machine works on while the device link runs.
// Two exist: one for series (owned by the serie run controller) and one for
// the device check. Every field is shared with the reader thread.

#include <atomic>
#include <cstdint>

namespace zvarne::engine {

enum class Phase : std::int32_t {
    AwaitStart = -1,
    Settle = 0,
    Delay = 1,
    Stimulus = 2,
    Evaluate = 3,
};

struct RunStatus {
    std::atomic<std::int32_t> testLimit{0};
    std::atomic<std::int32_t> phase{static_cast<std::int32_t>(Phase::AwaitStart)};
    std::atomic<std::int32_t> done{0};
    std::atomic<std::int32_t> checkMode{0};
    std::atomic<std::int32_t> startReady{0};
    std::atomic<std::int32_t> lastSample{255};
    std::atomic<std::int32_t> hitCandidate{0};
    // The expected action of the stimulus being shown, set at its onset, so the
    // user interface can draw it without reading the record the reader writes.
    std::atomic<std::int32_t> stimulusAction{0};

    // Samples are evaluated only while the owner has armed the block. The owner
    // disarms it before it prepares a run and arms it once everything the
    // machine reads (schedule, test count, polarity) is in place; the release
    // store publishes those writes to the reader thread.
    std::atomic<std::int32_t> armed{0};

    void arm() noexcept { armed.store(1, std::memory_order_release); }
    void disarm() noexcept { armed.store(0, std::memory_order_release); }
    [[nodiscard]] bool isArmed() const noexcept { return armed.load(std::memory_order_acquire) != 0; }
    [[nodiscard]] Phase currentPhase() const noexcept {
        return static_cast<Phase>(phase.load(std::memory_order_relaxed));
    }
};

}  // namespace zvarne::engine

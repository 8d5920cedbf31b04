#pragma once
// The bridge the application and the command-line tool talk to: the Linux
// tty bridge for a real trainer, or the simulated trainer.

#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/bridge.h"
#include "engine/simulated_trainer.h"

namespace zvarne::engine {

struct TrainerChoice {
    bool simulated = false;
    SimulationClock clock = SimulationClock::RealTime;
    FencerProfile fencer{};
};

// touchPolarity: the session's hit polarity, which the simulated target's
// wiring follows (a real target is wired for the weapon in use).
[[nodiscard]] std::unique_ptr<Bridge> MakeBridge(const TrainerChoice& choice,
                                                 const std::atomic<std::int32_t>* touchPolarity);

}  // namespace zvarne::engine

/*
 * Chooses the bridge implementation behind the common interface; the clock, fencer profile and
 * touch polarity affect the simulated trainer alone.
 */
#include "engine/bridge_factory.h"

#include "engine/tty_bridge.h"

namespace zvarne::engine {

std::unique_ptr<Bridge> MakeBridge(const TrainerChoice& choice, const std::atomic<std::int32_t>* touchPolarity) {
    if (!choice.simulated) return std::make_unique<TtyBridge>();
    auto trainer = std::make_unique<SimulatedTrainer>(choice.clock, choice.fencer);
    trainer->followTouchPolarity(touchPolarity);
    return trainer;
}

}  // namespace zvarne::engine

#include "control/trainer/device_check.h"

#include "engine/simulated_trainer.h"

namespace zvarne::control {

bool DeviceCheck::start() {
    engine::SessionStore& store = store_;
    // With the custom setup the touch is read for its weapon; a protocol keeps the last serie's.
    if (store.setupKind == engine::SetupKind::Custom) store.hitPolarity = engine::IsFoil(customSetup_.weapon) ? 4 : 0;
    engine::RunStatus& status = trainer_.checkStatus;
    status.checkMode = 1;
    status.arm();
    running_ = trainer_.link->startLink(status);
    // A modelled fencer has no coach to tell it to move: on the simulated trainer it drills meanwhile.
    if (running_) practise(true);
    return running_;
}

engine::CheckFields DeviceCheck::fields() const {
    return engine::ComputeCheckFields(trainer_.checkStatus.lastSample.load(), store_.hitPolarity.load());
}

void DeviceCheck::stop() {
    if (!running_) return;
    practise(false);
    trainer_.link->stopLink();
    running_ = false;
}

void DeviceCheck::practise(bool drilling) {
    if (auto* simulated = dynamic_cast<engine::SimulatedTrainer*>(trainer_.bridge.get()))
        simulated->setPractising(drilling);
}

}  // namespace zvarne::control

#include "control/trainer/device_check.h"

#include "engine/simulated_trainer.h"

namespace zvarne::control {

bool DeviceCheck::start() {
    engine::SessionStore& store = context_.store;
    // With the custom setup the touch is read for its weapon; a protocol keeps the last serie's.
    if (store.setupKind == engine::SetupKind::Custom)
        store.hitPolarity = engine::IsFoil(context_.customSetup.weapon) ? 4 : 0;
    engine::RunStatus& status = context_.checkStatus;
    status.checkMode = 1;
    status.arm();
    running_ = context_.link->startLink(status);
    // A modelled fencer has no coach to tell it to move: on the simulated trainer it drills meanwhile.
    if (running_) practise(true);
    return running_;
}

engine::CheckFields DeviceCheck::fields() const {
    return engine::ComputeCheckFields(context_.checkStatus.lastSample.load(), context_.store.hitPolarity.load());
}

void DeviceCheck::stop() {
    if (!running_) return;
    practise(false);
    context_.link->stopLink();
    running_ = false;
}

void DeviceCheck::practise(bool drilling) {
    if (auto* simulated = dynamic_cast<engine::SimulatedTrainer*>(context_.bridge.get()))
        simulated->setPractising(drilling);
}

}  // namespace zvarne::control

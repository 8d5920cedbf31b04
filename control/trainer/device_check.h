#pragma once
// "Check": the trainer's sensors watched without a serie. The link runs in
// check mode with the check's own run status, so the state machine only keeps
// the last meaningful sample; the four fields are read from it.

#include "control/trainer/trainer_link.h"
#include "engine/check_fields.h"
#include "engine/setup_blocks.h"

namespace zvarne::control {

class DeviceCheck {
public:
    // The touch is read for `customSetup`'s weapon when the store's setup is the custom one.
    DeviceCheck(TrainerLink& trainer, engine::SessionStore& store, const engine::CustomSetup& customSetup)
        : trainer_(trainer), store_(store), customSetup_(customSetup) {}
    ~DeviceCheck() { stop(); }
    DeviceCheck(const DeviceCheck&) = delete;
    DeviceCheck& operator=(const DeviceCheck&) = delete;

    // Starts the link; false when no trainer answers (nothing then runs).
    [[nodiscard]] bool start();
    // The fields for the last meaningful sample.
    [[nodiscard]] engine::CheckFields fields() const;
    // Stops the link; harmless when it is not running.
    void stop();
    [[nodiscard]] bool isRunning() const { return running_; }

private:
    void practise(bool drilling);

    TrainerLink& trainer_;
    engine::SessionStore& store_;
    const engine::CustomSetup& customSetup_;
    bool running_ = false;
};

}  // namespace zvarne::control

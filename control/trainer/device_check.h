#pragma once
// "Check": the trainer's sensors watched without a serie. The link runs in
// check mode with the check's own run status, so the state machine only keeps
// the last meaningful sample; the four fields are read from it.

#include "control/zvarne_context.h"
#include "engine/check_fields.h"

namespace zvarne::control {

class DeviceCheck {
public:
    explicit DeviceCheck(ZvarneContext& context) : context_(context) {}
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

    ZvarneContext& context_;
    bool running_ = false;
};

}  // namespace zvarne::control

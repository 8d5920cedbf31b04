#include "control/trainer_latency.h"

#include "engine/device_link.h"

namespace zvarne::control {

TrainerLatency FindTrainerLatency(engine::Bridge& bridge) {
    TrainerLatency latency;
    const int count = bridge.deviceCount();
    for (int index = 0; index < count; ++index) {
        if (bridge.description(index) != engine::DeviceLink::kDeviceDescription) continue;
        latency.attached = true;
        latency.location = bridge.location(index);
        latency.latencyMs = bridge.latencyTimerMs(index);
        break;
    }
    return latency;
}

std::string TrainerLatencyText(const TrainerLatency& latency) {
    if (!latency.attached) return "Trainer: none attached.";
    const std::string trainer = "Trainer: " + latency.location;
    if (latency.latencyMs < 0) return trainer + " (its latency timer cannot be read).";
    const std::string timer = ", latency timer " + std::to_string(latency.latencyMs) + " ms";
    if (!LatencyTooHigh(latency)) return trainer + timer + ".";

    const auto slash = latency.location.find_last_of('/');
    const std::string port = slash == std::string::npos ? latency.location : latency.location.substr(slash + 1);
    return trainer + timer + ". The samples arrive in bursts of " + std::to_string(latency.latencyMs) +
           " ms and a lamp can light up to " + std::to_string(latency.latencyMs - 1) +
           " ms late. Zvarne's udev rule sets it to 1 ms when the trainer is plugged in; to set it now:\n"
           "echo 1 | sudo tee /sys/bus/usb-serial/devices/" +
           port + "/latency_timer";
}

}  // namespace zvarne::control

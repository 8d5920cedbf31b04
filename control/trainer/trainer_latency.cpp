#include "control/trainer/trainer_latency.h"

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

    std::string text = trainer + timer + ". At " + std::to_string(latency.latencyMs) +
                       " ms the samples arrive in bursts and a lamp can light up to " +
                       std::to_string(latency.latencyMs - 1) +
                       " ms late. Zvarne asks the bridge for low latency when a serie starts, which not every "
                       "driver follows; Zvarne's udev rule sets 1 ms when the trainer is plugged in.";
    const std::string devices = "/dev/";
    if (latency.location.rfind(devices, 0) == 0)
        text += " To set it now:\necho 1 | sudo tee /sys/bus/usb-serial/devices/" +
                latency.location.substr(devices.size()) + "/latency_timer";
    return text;
}

}  // namespace zvarne::control

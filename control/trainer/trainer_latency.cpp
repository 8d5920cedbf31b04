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

std::string TrainerLatencyText(const TrainerLatency& latency, const TextTranslator& say) {
    if (!latency.attached) return say("Dialogs", ZVARNE_TRANSLATE_NOOP("Dialogs", "Trainer: none attached."));
    // The simulated trainer's place is a word, not a device's path.
    const std::string location = latency.location == "simulated"
                                     ? say("Dialogs", ZVARNE_TRANSLATE_NOOP("Dialogs", "simulated"))
                                     : latency.location;
    const std::string trainer = FillIn(say("Dialogs", ZVARNE_TRANSLATE_NOOP("Dialogs", "Trainer: %1")), {location});
    if (latency.latencyMs < 0)
        return trainer + say("Dialogs", ZVARNE_TRANSLATE_NOOP("Dialogs", " (its latency timer cannot be read)."));
    const std::string ms = std::to_string(latency.latencyMs);
    const std::string timer = FillIn(say("Dialogs", ZVARNE_TRANSLATE_NOOP("Dialogs", ", latency timer %1 ms")), {ms});
    if (!LatencyTooHigh(latency)) return trainer + timer + ".";

    std::string text =
        trainer + timer +
        FillIn(
            say("Dialogs", ZVARNE_TRANSLATE_NOOP(
                               "Dialogs",
                               ". At %1 ms the samples arrive in bursts and a lamp can light up to %2 ms late. Zvarne "
                               "asks the bridge for low latency when a serie starts, which not every driver "
                               "follows; Zvarne's udev rule sets 1 ms when the trainer is plugged in.")),
            {ms, std::to_string(latency.latencyMs - 1)});
    const std::string devices = "/dev/";
    if (latency.location.rfind(devices, 0) == 0)
        text += say("Dialogs", ZVARNE_TRANSLATE_NOOP("Dialogs", " To set it now:")) +
                "\necho 1 | sudo tee /sys/bus/usb-serial/devices/" + latency.location.substr(devices.size()) +
                "/latency_timer";
    return text;
}

}  // namespace zvarne::control

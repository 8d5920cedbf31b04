#pragma once
// The latency timer of the attached trainer's bridge, for the About box. The
// bridge holds received bytes that long before it hands them over: above 1 ms
// the samples arrive in bursts and a lamp can light up to that much late.

#include <string>

#include "base/translation.h"
#include "engine/bridge.h"

namespace zvarne::control {

struct TrainerLatency {
    bool attached = false;
    std::string location;  // the trainer's device path
    int latencyMs = -1;    // negative when the bridge cannot tell
};

// Lists the bridges (without opening any) and reads the trainer's latency timer.
[[nodiscard]] TrainerLatency FindTrainerLatency(engine::Bridge& bridge);

// True when the timer is known and delays the samples.
[[nodiscard]] inline bool LatencyTooHigh(const TrainerLatency& latency) { return latency.latencyMs > 1; }

// One paragraph for the user; with a high timer, why it matters and how to lower it.
[[nodiscard]] std::string TrainerLatencyText(const TrainerLatency& latency,
                                             const TextTranslator& translate = KeepEnglish);

}  // namespace zvarne::control

#include "control/trainer/trainer_latency.h"

#include <gtest/gtest.h>

#include "engine/simulated_trainer.h"
#include "tests/support/recording_bridge.h"

namespace zvarne::control {
namespace {

// Bridges with device paths and latency timers of their own.
class BridgesWithTimers final : public testing::RecordingBridge {
public:
    BridgesWithTimers(std::vector<std::string> descriptions, std::vector<int> timers)
        : RecordingBridge(std::move(descriptions)), timers_(std::move(timers)) {}
    std::string location(int index) override { return "/dev/ttyUSB" + std::to_string(index); }
    int latencyTimerMs(int index) override { return timers_.at(static_cast<std::size_t>(index)); }

private:
    std::vector<int> timers_;
};

TEST(TrainerLatency, IsTheTrainersOwnNotAnotherBridges) {
    BridgesWithTimers bridges({"FT232R USB UART", "ZeLMOvarne"}, {16, 1});
    const TrainerLatency latency = FindTrainerLatency(bridges);
    EXPECT_TRUE(latency.attached);
    EXPECT_EQ(latency.location, "/dev/ttyUSB1");
    EXPECT_EQ(latency.latencyMs, 1);
    for (const std::string& call : bridges.calls()) EXPECT_NE(call.rfind("open", 0), 0u) << "nothing is opened";
}

TEST(TrainerLatency, TextSaysWhatTheTimerMeansAndHowToLowerIt) {
    const struct {
        TrainerLatency latency;
        bool tooHigh;
        const char* text;
    } cases[] = {
        {{false, "", -1}, false, "Trainer: none attached."},
        {{true, "/dev/ttyUSB0", 1}, false, "Trainer: /dev/ttyUSB0, latency timer 1 ms."},
        {{true, "/dev/ttyACM0", -1}, false, "Trainer: /dev/ttyACM0 (its latency timer cannot be read)."},
        {{true, "/dev/ttyUSB2", 16},
         true,
         "Trainer: /dev/ttyUSB2, latency timer 16 ms. At 16 ms the samples arrive in bursts and a lamp can light up "
         "to 15 ms late. Zvarne asks the bridge for low latency when a serie starts, which not every driver follows; "
         "Zvarne's udev rule sets 1 ms when the trainer is plugged in. To set it now:\n"
         "echo 1 | sudo tee /sys/bus/usb-serial/devices/ttyUSB2/latency_timer"},
        {{true, "simulated", 2},
         true,
         "Trainer: simulated, latency timer 2 ms. At 2 ms the samples arrive in bursts and a lamp can light up to "
         "1 ms late. Zvarne asks the bridge for low latency when a serie starts, which not every driver follows; "
         "Zvarne's udev rule sets 1 ms when the trainer is plugged in."},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(TrainerLatencyText(each.latency), each.text);
        EXPECT_EQ(LatencyTooHigh(each.latency), each.tooHigh) << each.text;
    }
}

TEST(TrainerLatency, SimulatedTrainerBurstsUntilALinkAsksForLowLatency) {
    engine::SimulatedTrainer honouring(engine::SimulationClock::Virtual, {});
    EXPECT_EQ(FindTrainerLatency(honouring).latencyMs, engine::SimulatedTrainer::kDefaultLatencyMs);
    const engine::BridgeHandle handle = honouring.open(0);
    honouring.requestLowLatency(handle);
    honouring.close(handle);
    EXPECT_EQ(FindTrainerLatency(honouring).latencyMs, engine::SimulatedTrainer::kLowLatencyMs);

    engine::SimulatedTrainer bursting(engine::SimulationClock::Virtual, {});
    bursting.setHonoursLowLatency(false);
    const engine::BridgeHandle ignored = bursting.open(0);
    bursting.requestLowLatency(ignored);
    bursting.close(ignored);
    EXPECT_TRUE(LatencyTooHigh(FindTrainerLatency(bursting)));

    bursting.unplug();
    EXPECT_FALSE(FindTrainerLatency(bursting).attached);
}

}  // namespace
}  // namespace zvarne::control

#include "control/trainer_latency.h"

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
        const char* text;
    } cases[] = {
        {{false, "", -1}, "Trainer: none attached."},
        {{true, "/dev/ttyUSB0", 1}, "Trainer: /dev/ttyUSB0, latency timer 1 ms."},
        {{true, "simulated", 1}, "Trainer: simulated, latency timer 1 ms."},
        {{true, "/dev/ttyACM0", -1}, "Trainer: /dev/ttyACM0 (its latency timer cannot be read)."},
        {{true, "/dev/ttyUSB2", 16},
         "Trainer: /dev/ttyUSB2, latency timer 16 ms. The samples arrive in bursts of 16 ms and a lamp can light up "
         "to 15 ms late. Zvarne's udev rule sets it to 1 ms when the trainer is plugged in; to set it now:\n"
         "echo 1 | sudo tee /sys/bus/usb-serial/devices/ttyUSB2/latency_timer"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(TrainerLatencyText(each.latency), each.text);
        EXPECT_EQ(LatencyTooHigh(each.latency), each.latency.latencyMs > 1) << each.text;
    }
}

TEST(TrainerLatency, SimulatedTrainerReportsWhatALinkGets) {
    engine::SimulatedTrainer honouring(engine::SimulationClock::Virtual, {});
    EXPECT_EQ(FindTrainerLatency(honouring).latencyMs, engine::SimulatedTrainer::kLowLatencyMs);

    engine::SimulatedTrainer bursting(engine::SimulationClock::Virtual, {});
    bursting.setHonoursLowLatency(false);
    EXPECT_TRUE(LatencyTooHigh(FindTrainerLatency(bursting)));

    bursting.unplug();
    EXPECT_FALSE(FindTrainerLatency(bursting).attached);
}

}  // namespace
}  // namespace zvarne::control

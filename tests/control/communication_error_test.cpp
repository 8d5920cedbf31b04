#include "control/trainer/communication_error.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/recording_bridge.h"

namespace zvarne::control {
namespace {

TEST(CommunicationError, NoTrainerAttachedSaysSoAndWhatToDo) {
    auto store = std::make_unique<engine::SessionStore>();
    engine::ResponseStateMachine machine(*store);
    testing::RecordingBridge none({});
    engine::DeviceLink link(none, machine);
    engine::RunStatus status;
    ASSERT_FALSE(link.startLink(status));
    EXPECT_EQ(CommunicationErrorText(link),
              "Error in communication\n(Re)connect interface\n\nNo trainer was found: no USB serial port reports "
              "itself as \"ZeLMOvarne\". Is the trainer plugged in?\n\nTo work without it, tick Setup > Simulated "
              "trainer.");
}

TEST(CommunicationError, BridgeReasonFollowsTheFixedText) {
    auto store = std::make_unique<engine::SessionStore>();
    engine::ResponseStateMachine machine(*store);
    testing::RecordingBridge refusing({"ZeLMOvarne"});
    refusing.refuseOpen(0, "Permission denied opening /dev/ttyUSB0.");
    engine::DeviceLink link(refusing, machine);
    engine::RunStatus status;
    ASSERT_FALSE(link.startLink(status));
    EXPECT_EQ(CommunicationErrorText(link),
              "Error in communication\n(Re)connect interface\n\nPermission denied opening /dev/ttyUSB0.");
}

}  // namespace
}  // namespace zvarne::control

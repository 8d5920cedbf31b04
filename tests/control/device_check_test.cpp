#include "control/trainer/device_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "control/zvarne_context.h"
#include "tests/support/recording_bridge.h"

namespace zvarne::control {
namespace {

class DeviceCheckTest : public ::testing::Test {
protected:
    // The context's link on a scripted bridge instead of a trainer.
    void useBridge(std::vector<std::string> descriptions) {
        context->trainer.link.reset();
        auto bridge = std::make_unique<testing::RecordingBridge>(std::move(descriptions));
        recording = bridge.get();
        context->trainer.bridge = std::move(bridge);
        context->trainer.link =
            std::make_unique<engine::DeviceLink>(*context->trainer.bridge, context->trainer.machine);
    }
    std::unique_ptr<ZvarneContext> context = std::make_unique<ZvarneContext>();
    testing::RecordingBridge* recording = nullptr;
};

TEST_F(DeviceCheckTest, FieldsOfASample) {
    struct Case {
        int sample;
        std::int32_t polarity;
        engine::CheckFields expected;
    };
    for (const Case& c : {Case{0x3D, 0, {" ", "OK", " ", "5"}}, Case{0xF0, 4, {"OK", "OK", " ", "1"}},
                          Case{255, 0, {" ", " ", " ", "0"}}, Case{255, 4, {" ", " ", "OK", "0"}}}) {
        context->trainer.checkStatus.lastSample = c.sample;
        context->session.store.hitPolarity = c.polarity;
        EXPECT_EQ(DeviceCheck(context->trainer, context->session.store, context->setup.customSetup).fields(),
                  c.expected)
            << c.sample << " " << c.polarity;
    }
}

TEST_F(DeviceCheckTest, TheCustomSetupsWeaponDecidesWhatCountsAsATouch) {
    useBridge({"ZeLMOvarne"});
    struct Case {
        engine::SetupKind kind;
        std::int32_t weapon;
        std::int32_t polarityBefore;
        std::int32_t expected;
    };
    for (const Case& c : {Case{engine::SetupKind::Custom, 1, 0, 4}, Case{engine::SetupKind::Custom, 0, 4, 0},
                          Case{engine::SetupKind::Protocol, 1, 0, 0}, Case{engine::SetupKind::Protocol, 0, 4, 4}}) {
        context->session.store.setupKind = c.kind;
        context->setup.customSetup.weapon = c.weapon;
        context->session.store.hitPolarity = c.polarityBefore;
        DeviceCheck check(context->trainer, context->session.store, context->setup.customSetup);
        ASSERT_TRUE(check.start());
        EXPECT_EQ(context->session.store.hitPolarity.load(), c.expected);
        EXPECT_EQ(context->trainer.checkStatus.checkMode.load(), 1);
    }
}

// Each check stops the link it started, so the next one (or a serie) finds the trainer.
TEST_F(DeviceCheckTest, OpeningTwiceInARowAndTheLinkStopsEachTime) {
    useBridge({"ZeLMOvarne"});
    for (int opening = 0; opening < 2; ++opening) {
        DeviceCheck check(context->trainer, context->session.store, context->setup.customSetup);
        ASSERT_TRUE(check.start()) << opening;
        EXPECT_TRUE(check.isRunning());
        check.stop();
        EXPECT_FALSE(check.isRunning());
    }
    engine::RunStatus serie;
    EXPECT_TRUE(context->trainer.link->startLink(serie)) << "the trainer is free again";
    context->trainer.link->stopLink();
    const auto calls = recording->callsWithoutWaits();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "close 0"), 3) << ::testing::PrintToString(calls);
}

TEST_F(DeviceCheckTest, NoTrainerNothingRuns) {
    useBridge({});
    DeviceCheck check(context->trainer, context->session.store, context->setup.customSetup);
    EXPECT_FALSE(check.start());
    EXPECT_FALSE(check.isRunning());
}

}  // namespace
}  // namespace zvarne::control

#include "setup/schedule_generator.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "files/config_file.h"

namespace zvarne::setup {
namespace {

struct Scheduled {
    std::int32_t delayMs;
    std::int32_t action;
    bool operator==(const Scheduled&) const = default;
};

// A freshly started application without a configuration file.
class Generator : public ::testing::Test {
protected:
    void SetUp() override {
        files::ApplyConfigDefaults(customSetup, *store, *protocol);
        random.seed(0);
    }

    std::vector<Scheduled> generate(std::int32_t serie = 0) {
        store->currentSerie = serie;
        GenerateSchedule(*store, {customSetup, *protocol, random}, status, 1700000000);
        std::vector<Scheduled> schedule;
        for (std::int32_t i = 0; i < status.testLimit.load(); ++i) {
            const engine::TestRecord& t =
                store->series[static_cast<std::size_t>(serie)].tests[static_cast<std::size_t>(i)];
            schedule.push_back({t.hitValue, t.actionCode});
        }
        return schedule;
    }

    // What a fresh source gives for actions drawn until one of `allowed` comes up.
    static std::vector<std::int32_t> actionsFrom(RandomSource source, int count, bool delayDraw,
                                                 std::vector<std::int32_t> allowed = {0, 1, 2}) {
        std::vector<std::int32_t> actions;
        for (int i = 0; i < count; ++i) {
            if (delayDraw) (void)source.draw();
            std::int32_t a = 0;
            do {
                a = source.draw() % 4;
            } while (std::find(allowed.begin(), allowed.end(), a) == allowed.end());
            actions.push_back(a);
        }
        return actions;
    }

    std::unique_ptr<engine::SessionStore> store = std::make_unique<engine::SessionStore>();
    std::unique_ptr<Protocol> protocol = std::make_unique<Protocol>();
    engine::CustomSetup customSetup;
    RandomSource random;
    engine::RunStatus status;
};

TEST_F(Generator, WorkedExampleOfTheFirstSerie) {
    RandomSource draws;
    draws.seed(0);
    EXPECT_EQ(
        (std::vector<std::int32_t>{draws.draw(), draws.draw(), draws.draw(), draws.draw(), draws.draw(), draws.draw()}),
        (std::vector<std::int32_t>{38, 7719, 21238, 2437, 8855, 11797}));

    const auto schedule = generate();
    ASSERT_EQ(schedule.size(), 10u);
    EXPECT_EQ(schedule[0], (Scheduled{138, 2}));
    EXPECT_EQ(schedule[1], (Scheduled{2537, 1}));
    EXPECT_EQ(schedule[2], (Scheduled{2663, 1}));
    EXPECT_EQ(store->setupName, "Custom");
    EXPECT_EQ(store->activeCustomSetup, customSetup);
    EXPECT_EQ(store->startTime, 1700000000);
    EXPECT_TRUE(store->headerValid);
    EXPECT_EQ(store->hitPolarity.load(), 0);
    for (const Scheduled& s : schedule) {
        EXPECT_GE(s.delayMs, 100);
        EXPECT_LE(s.delayMs, 3000);
    }
}

TEST_F(Generator, NextSerieContinuesTheRandomSequence) {
    const auto first = generate(0);
    const auto second = generate(1);
    EXPECT_NE(first, second);

    // A second run of the program: same start state, same schedules.
    store = std::make_unique<engine::SessionStore>();
    customSetup = engine::CustomSetup{};
    SetUp();
    EXPECT_EQ(generate(0), first);
    EXPECT_EQ(generate(1), second);
}

TEST_F(Generator, FixedModeDrawsOnlyForTheActions) {
    customSetup.timingMode = 1;
    customSetup.fixedTimeMs = 1750;
    RandomSource reference = random;
    const auto schedule = generate();
    const auto actions = actionsFrom(reference, 10, /*delayDraw=*/false);
    for (std::size_t i = 0; i < schedule.size(); ++i) EXPECT_EQ(schedule[i], (Scheduled{1750, actions[i]}));
}

TEST_F(Generator, EqualLimitsStillDrawForTheDelay) {
    customSetup.lowerLimitMs = customSetup.upperLimitMs = 900;
    RandomSource reference = random;
    const auto schedule = generate();
    const auto actions = actionsFrom(reference, 10, /*delayDraw=*/true);
    for (std::size_t i = 0; i < schedule.size(); ++i) EXPECT_EQ(schedule[i], (Scheduled{900, actions[i]}));
}

TEST_F(Generator, ReversedLimitsFromAFileAreUsedAsIfSwapped) {
    customSetup.lowerLimitMs = 2000;
    customSetup.upperLimitMs = 500;
    for (const Scheduled& s : generate()) {
        EXPECT_GE(s.delayMs, 500);
        EXPECT_LE(s.delayMs, 2000);
    }
}

TEST_F(Generator, WideLimitsNeverExceedLowerPlus32767) {
    customSetup.lowerLimitMs = 100;
    customSetup.upperLimitMs = 60000;
    store->stimuliToFollow = 1200;
    for (const Scheduled& s : generate()) EXPECT_LE(s.delayMs, 32867);
}

struct EnabledCase {
    const char* name;
    std::uint8_t flags[3];
    std::vector<std::int32_t> allowed;
};

class EnabledActions : public Generator, public ::testing::WithParamInterface<EnabledCase> {};

TEST_P(EnabledActions, OnlyEnabledActionsAreDrawn) {
    std::copy(std::begin(GetParam().flags), std::end(GetParam().flags), customSetup.enabled);
    store->stimuliToFollow = 200;
    RandomSource reference = random;
    const auto schedule = generate();
    const auto actions = actionsFrom(reference, 200, true, GetParam().allowed);
    ASSERT_EQ(schedule.size(), 200u);
    for (std::size_t i = 0; i < schedule.size(); ++i) EXPECT_EQ(schedule[i].action, actions[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(Setup, EnabledActions,
                         ::testing::Values(EnabledCase{"OnlyNoReaction", {1, 0, 0}, {0}},
                                           EnabledCase{"OnlyBounceAndLunge", {0, 0, 1}, {2}},
                                           EnabledCase{"NothingEnabledPlaysLunge", {0, 0, 0}, {1}},
                                           EnabledCase{"AnyNonZeroFlagEnables", {7, 0, 0}, {0}}),
                         [](const ::testing::TestParamInfo<EnabledCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(Generator, CountAbove1200IsCappedAndTheNextSerieIsUntouched) {
    store->stimuliToFollow = 1500;
    store->series[1].tests[0] = engine::TestRecord{1, 2, 3, 4, 5};
    const auto schedule = generate(0);
    EXPECT_EQ(schedule.size(), 1200u);
    EXPECT_EQ(status.testLimit.load(), 1200);
    EXPECT_EQ(store->series[1].tests[0], (engine::TestRecord{1, 2, 3, 4, 5}));
}

TEST_F(Generator, CountOfZeroGivesAnEmptySerie) {
    store->stimuliToFollow = 0;
    EXPECT_TRUE(generate().empty());
    EXPECT_EQ(status.testLimit.load(), 0);
}

TEST_F(Generator, ProtocolIsPlayedAsWrittenWithoutDrawing) {
    store->setupKind = engine::SetupKind::Protocol;
    store->setupName = "Morning drill";
    protocol->header = {3, 1, 0, 1, 2, 1, 0};
    protocol->steps[0] = {1500, 1};
    protocol->steps[1] = {2000, 0};
    protocol->steps[2] = {800, 2};
    store->series[0].tests[1].reserved = 99;
    store->stimuliToFollow = 10;
    const engine::CustomSetup customBefore = customSetup;

    const auto schedule = generate();
    EXPECT_EQ(schedule, (std::vector<Scheduled>{{1500, 1}, {2000, 0}, {800, 2}}));
    EXPECT_EQ(store->setupName, "Protocol");
    EXPECT_EQ(store->activeProtocol, protocol->header);
    EXPECT_EQ(store->hitPolarity.load(), 4) << "the protocol's weapon is Foil";
    EXPECT_EQ(store->series[0].tests[1].reserved, 99);
    EXPECT_EQ(customSetup, customBefore);
    EXPECT_EQ(random.draw(), 38) << "nothing was drawn";
}

// Values only a file can bring are played by their nearest meaning, so every
// test lights a lamp, has an end, and can be closed by a touch.
TEST_F(Generator, ProtocolValuesOutOfRangeArePlayedByTheirNearestMeaning) {
    store->setupKind = engine::SetupKind::Protocol;
    protocol->header = {6, 2, 0, 1, 2, 1, 0};  // weapon 2
    protocol->steps[0] = {INT32_MAX, 3};       // no lamp of its own
    protocol->steps[1] = {0, -1};
    protocol->steps[2] = {-5, 11};  // a penalised Lunge
    protocol->steps[3] = {60001, 12};
    protocol->steps[4] = {99, 7};
    protocol->steps[5] = {100, 2};
    EXPECT_EQ(generate(), (std::vector<Scheduled>{{60000, 0}, {100, 0}, {100, 1}, {60000, 2}, {100, 0}, {100, 2}}));
    EXPECT_EQ(store->hitPolarity.load(), 0) << "weapon 2 is Epee, Sabre: a touch can end a test";
    EXPECT_EQ(protocol->steps[0], (engine::ProtocolStep{INT32_MAX, 3})) << "the protocol itself is kept";
}

TEST_F(Generator, CustomValuesOutOfRangeArePlayedByTheirNearestMeaning) {
    customSetup.weapon = 8;
    customSetup.timingMode = 2;  // random, as the box says
    customSetup.lowerLimitMs = INT32_MAX;
    customSetup.upperLimitMs = INT32_MAX;
    store->stimuliToFollow = 3;
    for (const Scheduled& test : generate()) EXPECT_EQ(test.delayMs, 60000);
    EXPECT_EQ(store->hitPolarity.load(), 0);

    customSetup.timingMode = 1;
    customSetup.fixedTimeMs = -7;
    for (const Scheduled& test : generate()) EXPECT_EQ(test.delayMs, 100);
}

}  // namespace
}  // namespace zvarne::setup

/*
 * Fills the current serie with a delay and an expected action per test, taken step by step from
 * the protocol or drawn at random within the custom setup. GenerateSchedule first records the
 * session's start time, setup name, test limit and hit polarity, then hands the serie to one of
 * the two generators. Both put the delay in hitValue and the action in actionCode, and both cap
 * the count the same way as the test limit, so the limit matches the number of tests written.
 */
#include "setup/schedule_generator.h"

#include <algorithm>

#include "engine/action_code.h"

namespace zvarne::setup {
namespace {

constexpr std::int32_t kLunge = static_cast<std::int32_t>(engine::ActionType::Lunge);

// No serie holds more than 1200 tests, whatever count a setup or a file brings.
std::int32_t cappedCount(std::int32_t count) { return std::clamp(count, 0, engine::kMaxTests); }

void generateFromProtocol(engine::SessionStore& store, const Protocol& protocol, engine::Serie& serie) {
    // Comes first because the count below is read from the store's active header.
    PutProtocolInForce(store, protocol);
    const std::int32_t steps = cappedCount(store.activeProtocol.stepCount);
    for (std::int32_t i = 0; i < steps; ++i) {
        engine::TestRecord& test = serie.tests[static_cast<std::size_t>(i)];
        const engine::ProtocolStep& step = protocol.steps[static_cast<std::size_t>(i)];
        test.reactionTime = 0;
        test.totalTime = 0;
        test.hitValue = engine::ClampDelayMs(step.generationTimeMs);
        test.actionCode = engine::ScheduledAction(step.action);
    }
}

void generateFromCustomSetup(const engine::CustomSetup& setup, RandomSource& random, engine::Serie& serie) {
    const bool fixed = engine::IsFixedTiming(setup.timingMode);
    const std::int32_t fixedMs = engine::ClampDelayMs(setup.fixedTimeMs);
    // A reversed pair of limits (only a file can bring one) is used as if swapped.
    const std::int32_t lower = engine::ClampDelayMs(std::min(setup.lowerLimitMs, setup.upperLimitMs));
    const std::int32_t upper = engine::ClampDelayMs(std::max(setup.lowerLimitMs, setup.upperLimitMs));
    // The +1 makes the upper limit itself reachable, and 64 bits keep the sum from overflowing.
    const std::int64_t span = static_cast<std::int64_t>(upper) - lower + 1;
    // A setup with no action enabled (again only from a file) plays Lunge, as the dialog would make it.
    bool enabled[3] = {setup.enabled[0] != 0, setup.enabled[1] != 0, setup.enabled[2] != 0};
    if (!enabled[0] && !enabled[1] && !enabled[2]) enabled[kLunge] = true;

    const std::int32_t count = cappedCount(setup.stimulusCount);
    for (std::int32_t i = 0; i < count; ++i) {
        engine::TestRecord& test = serie.tests[static_cast<std::size_t>(i)];
        test.reactionTime = 0;
        test.totalTime = 0;
        // With limits 1000 and 3000 the span is 2001, so a draw of 5000 leaves 998 and gives 1998
        // ms. Fixed timing takes no draw here, so it changes which draws the actions get.
        test.hitValue = fixed ? fixedMs : static_cast<std::int32_t>(lower + random.draw() % span);
        std::int32_t action = 0;
        // Draws again until an enabled action comes up: with 0 and 2 enabled, results 1 and 3 are
        // thrown away. The loop can end only because at least one action is enabled, and 3 must be
        // tested first because the array has just three entries.
        do {
            action = random.draw() % 4;
        } while (action == 3 || !enabled[action]);
        test.actionCode = action;
    }
}

}  // namespace

void GenerateSchedule(engine::SessionStore& store, const ScheduleSources& sources, engine::RunStatus& status,
                      std::int64_t nowSeconds) {
    store.startTime = static_cast<std::int32_t>(static_cast<std::uint32_t>(nowSeconds));

    std::int32_t weapon = 0;
    if (store.setupKind == engine::SetupKind::Custom) {
        // The count goes into the edited setup before the copy, so the setup, its active copy and
        // the test limit agree.
        sources.customSetup.stimulusCount = store.stimuliToFollow;
        store.activeCustomSetup = sources.customSetup;
        status.testLimit = cappedCount(sources.customSetup.stimulusCount);
        store.setupName = "Custom";
        weapon = sources.customSetup.weapon;
    } else {
        status.testLimit = cappedCount(sources.protocol.header.stepCount);
        store.setupName = "Protocol";
        weapon = sources.protocol.header.weapon;
    }
    store.hitPolarity = engine::IsFoil(weapon) ? 4 : 0;
    store.headerValid = true;

    // Loaded once, so the index that is checked is the one that is used. Out of range, the session
    // values above stay set but no serie is touched.
    const std::int32_t serieIndex = store.currentSerie.load();
    if (serieIndex < 0 || serieIndex >= engine::kMaxSeries) return;
    engine::Serie& serie = store.series[static_cast<std::size_t>(serieIndex)];
    serie.startTime = nowSeconds;
    if (store.setupKind == engine::SetupKind::Custom) {
        generateFromCustomSetup(store.activeCustomSetup, sources.random, serie);
    } else {
        generateFromProtocol(store, sources.protocol, serie);
    }
}

}  // namespace zvarne::setup

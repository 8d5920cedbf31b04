/*
 * Puts fixed starting values into the setup, the session and the protocol header by plain
 * assignment, so calling it again gives the same result.
 */
#include "config_defaults.h"

namespace zvarne::files {

void ApplyConfigDefaults(engine::CustomSetup& setup, engine::SessionStore& store,
                         setup::Protocol& protocol) {
    setup.stimulusCount = 10;
    setup.timingMode = static_cast<std::int32_t>(engine::TimingMode::Random);
    setup.weapon = static_cast<std::int32_t>(engine::WeaponType::EpeeSabre);
    setup.lowerLimitMs = 100;
    setup.upperLimitMs = 3000;
    setup.fixedTimeMs = 3000;
    setup.reserved1 = 0;
    setup.reserved2 = 1;
    setup.reserved3 = 2;
    setup.reservedSeconds = 1;

    // The same number as setup.stimulusCount; the two change together.
    store.stimuliToFollow = 10;
    store.setupName = " ";

    protocol.header.stepCount = 0;
    protocol.header.reserved1 = 0;
    protocol.header.reserved2 = 1;
    protocol.header.reserved3 = 2;
    protocol.header.reservedSeconds = 1;
}

}  // namespace zvarne::files

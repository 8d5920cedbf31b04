#pragma once
// What the next serie is made from: the custom setup as edited, the protocol
// of fixed steps, the random source that draws a custom schedule, and the
// last assignment confirmed.

#include <string>

#include "engine/setup_blocks.h"
#include "setup/protocol.h"
#include "setup/random_source.h"

namespace zvarne::control {

struct SerieSetup {
    engine::CustomSetup customSetup;  // the edited setup
    setup::Protocol protocol;
    setup::RandomSource random;
    std::string assignmentText;  // the last input assignment confirmed
};

}  // namespace zvarne::control

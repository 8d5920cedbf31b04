#pragma once
// The one protocol held in memory: a fixed list of steps (delay and expected
// action) with its header. Its name is the session's `setupName`, which the
// store holds; there is a single step table shared by the editor, the protocol
// files, the generator and the data file.

#include <array>

#include "engine/session_store.h"
#include "engine/setup_blocks.h"

namespace zvarne::setup {

struct Protocol {
    engine::ProtocolHeader header{};
    std::array<engine::ProtocolStep, engine::kMaxTests> steps{};
    // Set once a protocol file was read or the editor saved one; never cleared.
    bool protocolLoaded = false;
};

}  // namespace zvarne::setup

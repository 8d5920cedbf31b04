#pragma once
// The one protocol held in memory: a fixed list of steps (delay and expected
// action) with its name and header; there is a single step table shared by the
// editor, the protocol files, the generator and the data file. Its name is its
// own: the session's label (`setupName`) is set when a serie starts, so reading
// a protocol file never relabels results already measured.

#include <algorithm>
#include <array>
#include <string>

#include "engine/session_store.h"
#include "engine/setup_blocks.h"

namespace zvarne::setup {

struct Protocol {
    std::string name;
    engine::ProtocolHeader header{};
    std::array<engine::ProtocolStep, engine::kMaxTests> steps{};
    // Set once a protocol file was read or the editor saved one; never cleared.
    bool protocolLoaded = false;
};

// Makes the protocol in memory the one in force for the session: its header and its steps.
inline void PutProtocolInForce(engine::SessionStore& store, const Protocol& protocol) {
    store.activeProtocol = protocol.header;
    const auto count = static_cast<std::size_t>(std::clamp(protocol.header.stepCount, 0, engine::kMaxTests));
    store.activeSteps.assign(protocol.steps.begin(), protocol.steps.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace zvarne::setup

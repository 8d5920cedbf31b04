#pragma once
// The configuration that applies when no configuration file can be read.

#include "engine/session_store.h"
#include "setup/protocol.h"

namespace zvarne::files {

// Sets the defaults: the first 40 bytes of the custom setup (the enable flags
// and reserved4 keep their values), stimuliToFollow, the protocol's name (the
// session's setupName) and header. setupKind is left unchanged.
void ApplyConfigDefaults(engine::CustomSetup& setup, engine::SessionStore& store,
                         setup::Protocol& protocol);

}  // namespace zvarne::files

#pragma once
// The single rule deciding which commands are available in the current
// session state. The frame applies it to every action after each command
// and whenever a menu opens.

#include "engine/session_store.h"

namespace zvarne::control {

[[nodiscard]] bool IsCommandEnabled(int commandId, const engine::SessionStore& store);

}  // namespace zvarne::control

#pragma once
// The single rule deciding which commands are available in the current
// session state. The frame applies it to every action after each command
// and whenever a menu opens.

#include <cstdint>
#include <string>

#include "base/translation.h"
#include "engine/run_status.h"
#include "engine/session_store.h"

namespace zvarne::control {

[[nodiscard]] bool IsCommandEnabled(int commandId, const engine::SessionStore& store);

// What besides the session decides whether a command does something.
struct CommandSurroundings {
    bool hasHandler = false;         // a command without one would do nothing
    bool clubConfigured = false;     // the club ranking needs a club
    std::int32_t protocolSteps = 0;  // Save Protocol needs steps to keep
};
// The rule the window applies: the session's (IsCommandEnabled) and its surroundings'.
[[nodiscard]] bool IsCommandAvailable(int commandId, const engine::SessionStore& store,
                                      const CommandSurroundings& around);

// What the status bar says, by the same state: the serie under way ("Test 7
// of 10"), what ends a session whose results Save waits for, or "Ready".
[[nodiscard]] std::string StatusMessage(const engine::SessionStore& store, const engine::RunStatus& serie,
                                        bool serieRuns, const TextTranslator& translate = KeepEnglish);

}  // namespace zvarne::control

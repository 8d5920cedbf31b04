#pragma once
// The configuration file "default.vrncfg": the edited custom setup and the
// setup kind, read once at start-up and written once at exit. Always 71
// bytes: the 15 tag characters without prefix, 4 reserved bytes, the
// 48-byte custom setup block and the setup kind.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/session_store.h"
#include "setup/protocol.h"
#include "ui/prompt.h"

namespace zvarne::files {

inline constexpr const char* kConfigTag = "Zvarne_cfg_V1.0";
inline constexpr std::size_t kConfigFileSize = 71;

enum class ConfigReadOutcome {
    Missing,       // no file: the defaults were set
    Incompatible,  // another tag: nothing was taken
    EndedEarly,    // taken up to where the file ended
    Complete,
};

// Sets the defaults that apply without a configuration file: the first 40
// bytes of the custom setup (the enable flags and reserved4 keep their
// values), stimuliToFollow, the protocol's name (the session's setupName)
// and header. setupKind is left unchanged.
void ApplyConfigDefaults(engine::CustomSetup& setup, engine::SessionStore& store, setup::Protocol& protocol);

// Applies a configuration file's bytes (nothing: the file could not be read).
ConfigReadOutcome ApplyConfigBytes(const std::optional<std::vector<std::uint8_t>>& bytes,
                                   engine::CustomSetup& setup, engine::SessionStore& store,
                                   setup::Protocol& protocol);

// Reads the file at start-up; "Incompatible data" when it is not a configuration file.
ConfigReadOutcome ReadConfigFile(const std::string& path, engine::CustomSetup& setup,
                                 engine::SessionStore& store, setup::Protocol& protocol, ui::Prompt& prompt);

[[nodiscard]] std::vector<std::uint8_t> EncodeConfigFile(const engine::CustomSetup& setup,
                                                         engine::SetupKind setupKind);
// False, without a message, when the file cannot be written; an older file stays whole.
bool WriteConfigFile(const std::string& path, const engine::CustomSetup& setup, engine::SetupKind setupKind);

}  // namespace zvarne::files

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

namespace zvarne::files {

inline constexpr const char* kConfigTag = "Zvarne_cfg_V1.0";
inline constexpr std::size_t kConfigFileSize = 71;

// A file far larger than this is not a configuration; it is refused before it is read.
inline constexpr std::size_t kMaxConfigFileSize = 4096;

enum class ConfigReadOutcome {
    Missing,  // no file, or one that cannot be opened: the defaults were set
    Damaged,  // another tag, an early end, too large, not a regular file: the defaults were set
    Complete,
};

// Sets the defaults that apply without a configuration file: the first 40
// bytes of the custom setup (the enable flags and reserved4 keep their
// values), stimuliToFollow, the protocol's name and header. setupKind is left unchanged.
void ApplyConfigDefaults(engine::CustomSetup& setup, engine::SessionStore& store, setup::Protocol& protocol);

// Applies a configuration file's bytes: all of them, or, when they are not a
// whole configuration, the defaults and nothing of the file.
ConfigReadOutcome ApplyConfigBytes(const std::vector<std::uint8_t>& bytes, engine::CustomSetup& setup,
                                   engine::SessionStore& store, setup::Protocol& protocol);

// Reads the file at start-up. Reports nothing itself: a damaged file is the
// caller's to report and to keep.
ConfigReadOutcome ReadConfigFile(const std::string& path, engine::CustomSetup& setup, engine::SessionStore& store,
                                 setup::Protocol& protocol);

// Moves a damaged configuration aside to "<path>.damaged" (or "<path>.damaged-N"
// when that exists), so the next write does not lose it; the new name, or
// nothing when it could not be moved.
std::optional<std::string> KeepDamagedConfig(const std::string& path);

[[nodiscard]] std::vector<std::uint8_t> EncodeConfigFile(const engine::CustomSetup& setup, engine::SetupKind setupKind);
// False, without a message, when the file cannot be written; an older file stays whole.
bool WriteConfigFile(const std::string& path, const engine::CustomSetup& setup, engine::SetupKind setupKind);

}  // namespace zvarne::files

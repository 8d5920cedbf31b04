#include "config_file.h"

#include <cstring>

#include "atomic_file.h"
#include "byte_stream.h"

namespace zvarne::files {

void ApplyConfigDefaults(engine::CustomSetup& setup, engine::SessionStore& store, setup::Protocol& protocol) {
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

    store.stimuliToFollow = 10;
    store.setupName.assign(1, ' ');  // one blank; assigning a literal trips a false GCC 12 warning

    protocol.header.stepCount = 0;
    protocol.header.reserved1 = 0;
    protocol.header.reserved2 = 1;
    protocol.header.reserved3 = 2;
    protocol.header.reservedSeconds = 1;
}

ConfigReadOutcome ApplyConfigBytes(const std::optional<std::vector<std::uint8_t>>& bytes,
                                   engine::CustomSetup& setup, engine::SessionStore& store,
                                   setup::Protocol& protocol) {
    if (!bytes) {
        ApplyConfigDefaults(setup, store, protocol);
        return ConfigReadOutcome::Missing;
    }
    ByteReader in(*bytes);
    char tag[15];
    if (!in.bytes(tag, sizeof tag) || std::memcmp(tag, kConfigTag, sizeof tag) != 0)
        return ConfigReadOutcome::Incompatible;

    std::int32_t reserved = 0;
    engine::CustomSetup read{};
    if (!in.i32(reserved) || !in.block(read)) return ConfigReadOutcome::EndedEarly;
    store.stimuliToFollow = read.stimulusCount;
    protocol.header.stepCount = 0;

    std::int32_t kind = 0;
    if (!in.i32(kind)) return ConfigReadOutcome::EndedEarly;
    store.setupKind = static_cast<engine::SetupKind>(kind);
    setup = read;
    return ConfigReadOutcome::Complete;
}

ConfigReadOutcome ReadConfigFile(const std::string& path, engine::CustomSetup& setup,
                                 engine::SessionStore& store, setup::Protocol& protocol, ui::Prompt& prompt) {
    const ConfigReadOutcome outcome = ApplyConfigBytes(ReadWholeFile(path), setup, store, protocol);
    if (outcome == ConfigReadOutcome::Incompatible) prompt.message("Incompatible data");
    return outcome;
}

std::vector<std::uint8_t> EncodeConfigFile(const engine::CustomSetup& setup, engine::SetupKind setupKind) {
    ByteWriter out;
    out.bytes(kConfigTag, 15);
    out.i32(0);
    out.block(setup);
    out.i32(static_cast<std::int32_t>(setupKind));
    return out.data();
}

bool WriteConfigFile(const std::string& path, const engine::CustomSetup& setup, engine::SetupKind setupKind) {
    return WriteFileAtomically(path, EncodeConfigFile(setup, setupKind));
}

}  // namespace zvarne::files

/*
 * Loads the configuration all or nothing and writes it back. ReadConfigFile fetches the bytes
 * under a size limit and ApplyConfigBytes decodes them into locals, which reach the caller's
 * objects only when every field was there; all other paths set the defaults. EncodeConfigFile puts
 * out the same fields in the same order, so it and ApplyConfigBytes must change together.
 * KeepDamagedConfig has to run before WriteConfigFile, which replaces whatever file has the name.
 */
#include "files/config_file.h"

#include <cstring>
#include <filesystem>

#include "files/atomic_file.h"
#include "files/byte_stream.h"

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
    protocol.name.assign(1, ' ');  // one blank; assigning a literal trips a false GCC 12 warning

    protocol.header.stepCount = 0;
    protocol.header.reserved1 = 0;
    protocol.header.reserved2 = 1;
    protocol.header.reserved3 = 2;
    protocol.header.reservedSeconds = 1;
}

ConfigReadOutcome ApplyConfigBytes(const std::vector<std::uint8_t>& bytes, engine::CustomSetup& setup,
                                   engine::SessionStore& store, setup::Protocol& protocol) {
    ByteReader in(bytes);
    // Exactly the tag's characters, with no room for a terminating zero, hence memcmp.
    char tag[15];
    std::int32_t reserved = 0;
    engine::CustomSetup read{};
    std::int32_t kind = 0;
    // The chain reads in file order and stops at the first failure: 15 + 4 + 48 + 4 = 71 bytes.
    // The reserved value is read only to step past it.
    const bool whole = in.bytes(tag, sizeof tag) && std::memcmp(tag, kConfigTag, sizeof tag) == 0 && in.i32(reserved) &&
                       in.block(read) && in.i32(kind);
    if (!whole) {
        // Nothing half-read: it would leave values no dialog allows (0 stimuli,
        // limits 0) to be written back at exit.
        ApplyConfigDefaults(setup, store, protocol);
        return ConfigReadOutcome::Damaged;
    }
    setup = read;
    // Not a field of the file: it is derived from the stimulus count.
    store.stimuliToFollow = read.stimulusCount;
    store.setupKind = static_cast<engine::SetupKind>(kind);
    protocol.header.stepCount = 0;
    return ConfigReadOutcome::Complete;
}

ConfigReadOutcome ReadConfigFile(const std::string& path, engine::CustomSetup& setup, engine::SessionStore& store,
                                 setup::Protocol& protocol) {
    const FileRead file = ReadWholeFile(path, kMaxConfigFileSize);
    switch (file.problem) {
    case ReadProblem::None: return ApplyConfigBytes(file.bytes, setup, store, protocol);
    // Something stands at the path here, so the outcome is Damaged and the caller can move it
    // aside.
    case ReadProblem::NotARegularFile:
    case ReadProblem::TooLarge: ApplyConfigDefaults(setup, store, protocol); return ConfigReadOutcome::Damaged;
    case ReadProblem::Missing:
    case ReadProblem::CannotOpen:
    case ReadProblem::ReadFailed: break;
    }
    ApplyConfigDefaults(setup, store, protocol);
    return ConfigReadOutcome::Missing;
}

std::optional<std::string> KeepDamagedConfig(const std::string& path) {
    std::error_code error;
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const std::string kept = path + ".damaged" + (attempt == 1 ? "" : "-" + std::to_string(attempt));
        // A rename would silently replace a file of that name, so only a free one is used. The
        // link itself is looked at, so a dangling link counts as taken, and so does a name whose
        // status cannot be read.
        if (std::filesystem::symlink_status(kept, error).type() != std::filesystem::file_type::not_found) continue;
        std::filesystem::rename(path, kept, error);
        return error ? std::nullopt : std::optional<std::string>(kept);
    }
    return std::nullopt;
}

std::vector<std::uint8_t> EncodeConfigFile(const engine::CustomSetup& setup, engine::SetupKind setupKind) {
    ByteWriter out;
    // The count leaves out the literal's terminating zero.
    out.bytes(kConfigTag, 15);
    out.i32(0);
    out.block(setup);
    out.i32(static_cast<std::int32_t>(setupKind));
    return out.take();
}

bool WriteConfigFile(const std::string& path, const engine::CustomSetup& setup, engine::SetupKind setupKind) {
    return WriteFileAtomically(path, EncodeConfigFile(setup, setupKind)).ok();
}

}  // namespace zvarne::files

/*
 * Checks the 71-byte configuration file in both directions. EncodeConfigFile() turns a custom
 * setup and the setup kind into bytes; ApplyConfigBytes() and ReadConfigFile() judge such bytes
 * and fill the setup, the session store and the protocol together. The outcome is all or nothing:
 * a complete file is taken whole, while a missing or damaged one puts the defaults into all three.
 * KeepDamagedConfig() moves a damaged file out of the way so that it is not lost.
 */
#include "files/config_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "files/atomic_file.h"

namespace zvarne::files {
namespace {

using Bytes = std::vector<std::uint8_t>;

class ConfigFiles : public ::testing::Test {
protected:
    std::unique_ptr<engine::SessionStore> store = std::make_unique<engine::SessionStore>();
    std::unique_ptr<setup::Protocol> protocol = std::make_unique<setup::Protocol>();
    // This one and the two above are what a read changes; each test starts with fresh ones.
    engine::CustomSetup setup;  // program-start values
};

Bytes defaultConfigBytes() {
    Bytes bytes;
    // The tag takes 15 bytes without a terminating zero, and 56 bytes follow, which makes 71.
    for (char c : std::string("Zvarne_cfg_V1.0")) bytes.push_back(static_cast<std::uint8_t>(c));
    // Numbers take four bytes, lowest first: 0x0A, 0, 0, 0 is 10, and 0xB8, 0x0B, 0, 0 is 0x0BB8,
    // or 3000.
    const Bytes rest = {0, 0,    0,    0, 0x0A, 0,    0,    0, 0, 0, 0,    0,    0,    0,    0, 0, 0x64, 0,    0,
                        0, 0xB8, 0x0B, 0, 0,    0xB8, 0x0B, 0, 0, 0, 0,    0,    0,    0x01, 0, 0, 0,    0x02, 0,
                        0, 0,    0x01, 0, 0,    0,    0,    0, 0, 0, 0x01, 0x01, 0x01, 0x00, 0, 0, 0,    0};
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

// Setting the defaults also writes to a store and a protocol, so this uses its own and leaves
// those of the fixture for the test to check.
engine::CustomSetup defaultSetup() {
    engine::CustomSetup setup;
    auto store = std::make_unique<engine::SessionStore>();
    auto protocol = std::make_unique<setup::Protocol>();
    ApplyConfigDefaults(setup, *store, *protocol);
    return setup;
}

TEST_F(ConfigFiles, DefaultsAreWrittenAsTheSeventyOneKnownBytes) {
    // The missing file is what sets the defaults that the following lines encode and compare.
    EXPECT_EQ(ReadConfigFile("/nonexistent/default.vrncfg", setup, *store, *protocol), ConfigReadOutcome::Missing);
    EXPECT_EQ(EncodeConfigFile(setup, store->setupKind), defaultConfigBytes());
    EXPECT_EQ(defaultConfigBytes().size(), kConfigFileSize);
    EXPECT_EQ(protocol->name, " ");
    EXPECT_EQ(protocol->header, (engine::ProtocolHeader{0, 0, 0, 1, 2, 1, 0}));
}

TEST_F(ConfigFiles, CompleteFileIsTakenWhole) {
    engine::CustomSetup saved{};
    saved.stimulusCount = 33;
    saved.timingMode = 1;
    saved.fixedTimeMs = 1234;
    saved.enabled[0] = 0;
    const Bytes bytes = EncodeConfigFile(saved, engine::SetupKind::Protocol);
    // Set to something other than 0 so that the reset of the header by the read can be seen.
    protocol->header.stepCount = 5;
    EXPECT_EQ(ApplyConfigBytes(bytes, setup, *store, *protocol), ConfigReadOutcome::Complete);
    EXPECT_EQ(setup, saved);
    EXPECT_EQ(store->stimuliToFollow, 33);
    EXPECT_EQ(store->setupKind, engine::SetupKind::Protocol);
    EXPECT_EQ(protocol->header.stepCount, 0);
    // The defaults would have made the name a single space, so an empty name also shows that they
    // were not applied on the way.
    EXPECT_EQ(protocol->name, "") << "the protocol keeps its start name";
}

// Nothing of a damaged file is taken: a half-read setup (0 stimuli, limits 0)
// would be written back at exit over the user's file.
struct DamageCase {
    const char* name;
    std::size_t keptBytes;  // of the 71
    char firstByte;
};

class DamagedConfigFiles : public ConfigFiles, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedConfigFiles, TakeNothingAndSetTheDefaults) {
    // The setup and its kind both differ from the defaults, so anything taken over from the
    // damaged bytes would show in the checks below.
    Bytes bytes = EncodeConfigFile(engine::CustomSetup{77}, engine::SetupKind::Protocol);
    bytes.resize(GetParam().keptBytes);
    // A 'Z' leaves the tag as it was, so the length is then the only damage; a 'z' spoils the tag
    // of a file of full length. The guard matters for a case that keeps 0 bytes.
    if (!bytes.empty()) bytes[0] = static_cast<std::uint8_t>(GetParam().firstByte);
    EXPECT_EQ(ApplyConfigBytes(bytes, setup, *store, *protocol), ConfigReadOutcome::Damaged);
    EXPECT_EQ(setup, defaultSetup());
    EXPECT_EQ(store->stimuliToFollow, 10);
    EXPECT_EQ(store->setupKind, engine::SetupKind::Custom);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedConfigFiles,
                         ::testing::Values(DamageCase{"AnotherTag", 71, 'z'}, DamageCase{"ShorterThanTheTag", 2, 'Z'},
                                           DamageCase{"EndsInTheCustomSetup", 15 + 4 + 20, 'Z'},
                                           DamageCase{"EndsAfterSixtyBytes", 60, 'Z'},
                                           DamageCase{"EndsBeforeTheSetupKind", 67, 'Z'}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ConfigFiles, WhatIsNoFileOfConfigurationSizeIsDamaged) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zvarne-config-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "folder");
    std::ofstream((folder / "huge").string()).close();
    // Makes a sparse file of 2 GiB, which takes hardly any disk space. Its size of 2147483648 is
    // one more than a signed 32-bit number can hold.
    std::filesystem::resize_file(folder / "huge", std::uintmax_t{1} << 31);
    // Nobody writes to this FIFO, so a plain blocking open for reading would hang the test instead
    // of reporting damage.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    for (const char* name : {"folder", "huge", "fifo"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadConfigFile((folder / name).string(), setup, *store, *protocol), ConfigReadOutcome::Damaged);
        EXPECT_EQ(setup, defaultSetup());
    }
    std::filesystem::remove_all(folder);
}

TEST_F(ConfigFiles, DamagedFileIsMovedAsideWithoutReplacingAnEarlierOne) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zvarne-keep-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "default.vrncfg").string();
    // Each round puts a new file at the same path. The second finds ".damaged" taken and must move
    // on to ".damaged-2". The suffix is also the content, which shows that the kept file is the
    // one from this round.
    for (const char* expected : {".damaged", ".damaged-2"}) {
        std::ofstream(path) << expected;
        const auto kept = KeepDamagedConfig(path);
        ASSERT_TRUE(kept);
        EXPECT_EQ(*kept, path + expected);
        EXPECT_FALSE(std::filesystem::exists(path));
        std::ifstream in(*kept);
        std::string content;
        in >> content;
        EXPECT_EQ(content, expected);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace zvarne::files

#include "files/config_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "files/atomic_file.h"
#include "tests/support/scripted_prompt.h"

namespace zvarne::files {
namespace {

using Bytes = std::vector<std::uint8_t>;

class ConfigFiles : public ::testing::Test {
protected:
    std::unique_ptr<engine::SessionStore> store = std::make_unique<engine::SessionStore>();
    std::unique_ptr<setup::Protocol> protocol = std::make_unique<setup::Protocol>();
    engine::CustomSetup setup;  // program-start values
};

Bytes defaultConfigBytes() {
    Bytes bytes;
    for (char c : std::string("Zvarne_cfg_V1.0")) bytes.push_back(static_cast<std::uint8_t>(c));
    const Bytes rest = {0, 0, 0, 0,       0x0A, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x64, 0, 0, 0, 0xB8, 0x0B, 0, 0,
                        0xB8, 0x0B, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0, 0x02, 0, 0, 0, 0x01, 0, 0, 0,
                        0, 0, 0, 0,       0x01, 0x01, 0x01, 0x00, 0, 0, 0, 0};
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

TEST_F(ConfigFiles, DefaultsAreWrittenAsTheSeventyOneKnownBytes) {
    EXPECT_EQ(ApplyConfigBytes(std::nullopt, setup, *store, *protocol), ConfigReadOutcome::Missing);
    EXPECT_EQ(EncodeConfigFile(setup, store->setupKind), defaultConfigBytes());
    EXPECT_EQ(defaultConfigBytes().size(), kConfigFileSize);
    EXPECT_EQ(store->setupName, " ");
    EXPECT_EQ(protocol->header, (engine::ProtocolHeader{0, 0, 0, 1, 2, 1, 0}));
}

TEST_F(ConfigFiles, CompleteFileIsTakenWhole) {
    engine::CustomSetup saved{};
    saved.stimulusCount = 33;
    saved.timingMode = 1;
    saved.fixedTimeMs = 1234;
    saved.enabled[0] = 0;
    const Bytes bytes = EncodeConfigFile(saved, engine::SetupKind::Protocol);
    protocol->header.stepCount = 5;
    EXPECT_EQ(ApplyConfigBytes(bytes, setup, *store, *protocol), ConfigReadOutcome::Complete);
    EXPECT_EQ(setup, saved);
    EXPECT_EQ(store->stimuliToFollow, 33);
    EXPECT_EQ(store->setupKind, engine::SetupKind::Protocol);
    EXPECT_EQ(protocol->header.stepCount, 0);
    EXPECT_EQ(store->setupName, "") << "the protocol keeps its start name";
}

TEST_F(ConfigFiles, AnotherTagTakesNothingAndIsReported) {
    Bytes bytes = defaultConfigBytes();
    bytes[0] = 'z';
    const std::string path = (std::filesystem::temp_directory_path() / "zvarne-config-tag.vrncfg").string();
    ASSERT_TRUE(WriteFileAtomically(path, bytes));
    testing::ScriptedPrompt prompt;
    EXPECT_EQ(ReadConfigFile(path, setup, *store, *protocol, prompt), ConfigReadOutcome::Incompatible);
    EXPECT_EQ(prompt.messages, std::vector<std::string>{"Incompatible data"});
    EXPECT_EQ(setup, engine::CustomSetup{});
    EXPECT_EQ(store->stimuliToFollow, 0);
    std::filesystem::remove(path);

    EXPECT_EQ(ApplyConfigBytes(Bytes{'Z', 'v'}, setup, *store, *protocol), ConfigReadOutcome::Incompatible)
        << "shorter than the tag";
}

TEST_F(ConfigFiles, FileEndingInsideTheCustomSetupChangesNothing) {
    Bytes bytes = EncodeConfigFile(engine::CustomSetup{77}, engine::SetupKind::Protocol);
    bytes.resize(15 + 4 + 20);
    EXPECT_EQ(ApplyConfigBytes(bytes, setup, *store, *protocol), ConfigReadOutcome::EndedEarly);
    EXPECT_EQ(setup, engine::CustomSetup{});
    EXPECT_EQ(store->stimuliToFollow, 0);
    EXPECT_EQ(store->setupKind, engine::SetupKind::Custom);
}

TEST_F(ConfigFiles, FileEndingBeforeTheSetupKindKeepsWhatWasReadBefore) {
    Bytes bytes = EncodeConfigFile(engine::CustomSetup{77}, engine::SetupKind::Protocol);
    bytes.resize(67);
    protocol->header.stepCount = 4;
    EXPECT_EQ(ApplyConfigBytes(bytes, setup, *store, *protocol), ConfigReadOutcome::EndedEarly);
    EXPECT_EQ(store->stimuliToFollow, 77);
    EXPECT_EQ(protocol->header.stepCount, 0);
    EXPECT_EQ(setup, engine::CustomSetup{}) << "the setup is taken only once the file is complete";
    EXPECT_EQ(store->setupKind, engine::SetupKind::Custom);
}

}  // namespace
}  // namespace zvarne::files

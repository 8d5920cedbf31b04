/*
 * Runs the start-up and exit sequences on a real temporary folder tree and checks what they leave
 * on disk, in the context and in the prompt. The paths come either from the program's own folder
 * or from ResolveAppPaths with a check that calls every folder read-only. A restart is played by
 * ending one context with RunExitSequence and starting a second one on the same paths. The
 * configuration file is what carries settings between the two, so the exit has to run before the
 * second start.
 */
#include "control/startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "files/config_file.h"
#include "tests/support/scripted_prompt.h"

namespace zvarne::control {
namespace {

namespace fs = std::filesystem;

class Startup : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps tests that run side by side apart, and the removal below clears
        // what an aborted run left behind.
        root = fs::temp_directory_path() /
               ("zvarne-startup-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        // Only bin exists beforehand; any DATA or user folder found later was made by the code
        // under test.
        fs::create_directories(root / "bin");
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
    testing::ScriptedPrompt prompt;
    std::unique_ptr<ZvarneContext> context = std::make_unique<ZvarneContext>();
};

TEST_F(Startup, CreatesTheDataFolderAndInitialisesTheSubjectLibrary) {
    const AppPaths paths = PathsBesideProgram((root / "bin" / "zvarne").string());
    RunStartupSequence(*context, paths, prompt);

    EXPECT_TRUE(fs::is_directory(root / "bin" / "DATA"));
    // The cast holds because a new context comes with the in-memory library; start-up initialises
    // the library it finds and does not replace it.
    auto& subjects = static_cast<subject_library::InMemorySubjectLibrary&>(*context->session.subjects);
    // Not the folder checked above: start-up creates bin/DATA but hands the library the DATA one
    // level higher. SqliteSubjectLibrary keeps to the data folder it was constructed with,
    // whatever it is told here.
    EXPECT_EQ(subjects.folder(), (root / "DATA").string());
    EXPECT_EQ(subjects.databaseName(), "VARNE");
    EXPECT_EQ(context->paths.configPath, (root / "bin" / "default.vrncfg").string());
}

TEST_F(Startup, UserDataFolderIsCreatedWhenTheProgramFolderIsReadOnly) {
    // The check answers false for any folder, so the user's folder is chosen. None of home, share
    // and zvarne exists yet, so the whole chain has to be created.
    const AppPaths paths = ResolveAppPaths("/usr/bin/zvarne", (root / "home" / "share" / "zvarne").string(),
                                           [](const std::string&) { return false; });
    RunStartupSequence(*context, paths, prompt);
    EXPECT_TRUE(fs::is_directory(root / "home" / "share" / "zvarne" / "DATA"));
}

TEST_F(Startup, DataFolderThatCannotBeCreatedIsNotAnError) {
    // Beside the program only DATA itself is created, never its parents. With missing/deeper
    // absent the creation fails, and start-up must carry on without leaving half a path.
    const AppPaths paths = PathsBesideProgram((root / "missing" / "deeper" / "zvarne").string());
    RunStartupSequence(*context, paths, prompt);  // one level only: the parent does not exist
    EXPECT_FALSE(fs::exists(root / "missing"));
}

TEST_F(Startup, AppliesTheDefaultConfigurationWithoutAFile) {
    RunStartupSequence(*context, PathsBesideProgram((root / "bin" / "zvarne").string()), prompt);
    const engine::CustomSetup& setup = context->setup.customSetup;
    EXPECT_EQ(setup.stimulusCount, 10);
    EXPECT_EQ(setup.lowerLimitMs, 100);
    EXPECT_EQ(setup.upperLimitMs, 3000);
    EXPECT_EQ(setup.fixedTimeMs, 3000);
    EXPECT_EQ((std::array{setup.reserved1, setup.reserved2, setup.reserved3, setup.reservedSeconds, setup.reserved4}),
              (std::array{0, 1, 2, 1, 0}));
    EXPECT_EQ((std::array{setup.enabled[0], setup.enabled[1], setup.enabled[2]}),
              (std::array<std::uint8_t, 3>{1, 1, 1}));
    // Start-up copies the stimulus count of the setup into the session, here the default 10.
    EXPECT_EQ(context->session.store.stimuliToFollow, 10);
    EXPECT_EQ(context->session.store.setupKind, engine::SetupKind::Custom);
    // A single space marks the defaults as applied; when a configuration file is read the name
    // stays empty, as ConfigurationWrittenAtExitIsReadAtTheNextStart checks.
    EXPECT_EQ(context->setup.protocol.name, " ");
    EXPECT_EQ(context->setup.protocol.header, (engine::ProtocolHeader{0, 0, 0, 1, 2, 1, 0}));
}

TEST_F(Startup, FirstStartSaysWhereTheDataFolderIsAndLaterStartsDoNot) {
    const AppPaths paths = ResolveAppPaths("/usr/bin/zvarne", (root / "home" / "share" / "zvarne").string(),
                                           [](const std::string&) { return false; });
    RunStartupSequence(*context, paths, prompt);
    EXPECT_TRUE(prompt.messages.empty()) << "news, not a warning";
    ASSERT_EQ(prompt.news.size(), 1u);
    // The line breaks on both sides require the folder to stand on a line of its own.
    EXPECT_NE(prompt.news[0].find("\n" + (root / "home" / "share" / "zvarne" / "DATA").string() + "\n"),
              std::string::npos)
        << prompt.news[0];
    EXPECT_NE(prompt.news[0].find(paths.configPath), std::string::npos) << prompt.news[0];

    RunExitSequence(*context);
    auto next = std::make_unique<ZvarneContext>();
    RunStartupSequence(*next, paths, prompt);
    // Both starts share one prompt, so the count stays at 1 only if the second start adds nothing.
    EXPECT_EQ(prompt.news.size(), 1u) << "the configuration written at exit marks the first start as past";
}

TEST_F(Startup, RandomSourceStartsFromSeedZeroEveryRun) {
    for (int run = 0; run < 2; ++run) {
        auto fresh = std::make_unique<ZvarneContext>();
        (void)fresh->setup.random.draw();  // whatever happened before start-up
        // The draw before this call has moved the generator on. The same three numbers can follow
        // in both runs only because start-up seeds it again.
        RunStartupSequence(*fresh, PathsBesideProgram((root / "bin" / "zvarne").string()), prompt);
        EXPECT_EQ(fresh->setup.random.draw(), 38);
        EXPECT_EQ(fresh->setup.random.draw(), 7719);
        EXPECT_EQ(fresh->setup.random.draw(), 21238);
    }
}

TEST_F(Startup, ConfigurationWrittenAtExitIsReadAtTheNextStart) {
    const AppPaths paths = PathsBesideProgram((root / "bin" / "zvarne").string());
    RunStartupSequence(*context, paths, prompt);
    context->setup.customSetup.stimulusCount = 42;
    context->setup.customSetup.weapon = 1;
    context->session.store.setupKind = engine::SetupKind::Protocol;
    RunExitSequence(*context);
    // A complete configuration file has this fixed size; the damaged case of 60 bytes further down
    // is measured against it.
    EXPECT_EQ(fs::file_size(paths.configPath), 71u);

    auto next = std::make_unique<ZvarneContext>();
    RunStartupSequence(*next, paths, prompt);
    EXPECT_EQ(next->setup.customSetup, context->setup.customSetup);
    EXPECT_EQ(next->session.store.setupKind, engine::SetupKind::Protocol);
    // The count to follow comes from the setup just read, 42, and not from the default of 10.
    EXPECT_EQ(next->session.store.stimuliToFollow, 42);
    EXPECT_EQ(next->setup.protocol.name, "") << "with a configuration file the protocol keeps its start name";
    EXPECT_TRUE(prompt.messages.empty());
}

// A damaged configuration is reported by its name, replaced by the defaults,
// and kept beside the new one rather than overwritten at exit.
TEST_F(Startup, DamagedConfigurationIsReportedKeptAndNotOverwritten) {
    // One case fails on its opening text. The other has the right opening, 15 characters plus 45
    // filler bytes = 60, but ends 11 bytes short of 71.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"another kind", "Something_else_entirely, 71 bytes or not"},
        {"cut short after 60 bytes", std::string("Zvarne_cfg_V1.0") + std::string(45, '\x01')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty folder, or the .damaged file and the new configuration of the
        // case before would still be there.
        fs::remove_all(root / "bin");
        fs::create_directories(root / "bin");
        const AppPaths paths = PathsBesideProgram((root / "bin" / "zvarne").string());
        // The unnamed stream closes at the end of the statement, so the bytes are on disk before
        // start-up reads them.
        std::ofstream(paths.configPath, std::ios::binary) << c.bytes;
        auto fresh = std::make_unique<ZvarneContext>();
        testing::ScriptedPrompt seen;
        RunStartupSequence(*fresh, paths, seen);

        ASSERT_EQ(seen.messages.size(), 1u);
        // Searching backwards from position 0 can match only at the very start, so this tests the
        // beginning of the message.
        EXPECT_EQ(seen.messages[0].rfind("Incompatible data\n", 0), 0u) << seen.messages[0];
        EXPECT_NE(seen.messages[0].find(paths.configPath), std::string::npos) << "the message names the file";
        EXPECT_EQ(fresh->setup.customSetup.stimulusCount, 10) << "the defaults, not a half-read setup";
        EXPECT_EQ(fresh->setup.customSetup.lowerLimitMs, 100);
        EXPECT_EQ(fresh->session.store.stimuliToFollow, 10);

        RunExitSequence(*fresh);
        std::ifstream kept(paths.configPath + ".damaged", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), c.bytes) << "the user's file is kept";
        auto next = std::make_unique<ZvarneContext>();
        RunStartupSequence(*next, paths, seen);
        EXPECT_EQ(next->setup.customSetup, fresh->setup.customSetup) << "the exit wrote a whole default configuration";
    }
}

// A lab installs the program read-only with its own setup beside it: that
// setup is used, and the user's changes go to the user's folder.
TEST_F(Startup, SharedConfigurationBesideAReadOnlyProgramIsReadAndChangesGoToTheUser) {
    engine::CustomSetup foil;
    files::ApplyConfigDefaults(foil, context->session.store, context->setup.protocol);
    foil.weapon = static_cast<std::int32_t>(engine::WeaponType::Foil);
    foil.stimulusCount = 25;
    // Written to the very path that ResolveAppPaths must report as the shared configuration.
    ASSERT_TRUE(files::WriteConfigFile((root / "bin" / "default.vrncfg").string(), foil, engine::SetupKind::Custom));
    const auto readOnly = [](const std::string&) { return false; };
    const AppPaths paths = ResolveAppPaths((root / "bin" / "zvarne").string(), (root / "home").string(), readOnly);
    ASSERT_EQ(paths.sharedConfigPath, (root / "bin" / "default.vrncfg").string());

    RunStartupSequence(*context, paths, prompt);
    // The user has no configuration yet, so the shared one is read.
    EXPECT_EQ(context->setup.customSetup, foil);
    context->setup.customSetup.stimulusCount = 30;
    RunExitSequence(*context);

    auto next = std::make_unique<ZvarneContext>();
    RunStartupSequence(*next, paths, prompt);
    EXPECT_EQ(next->setup.customSetup.stimulusCount, 30) << "the user's own configuration now comes first";
    // The exit writes the whole setup, not just the changed count, so the weapon taken from the
    // lab's file is now in the user's file as well.
    EXPECT_EQ(next->setup.customSetup.weapon, foil.weapon);
    auto shared = std::make_unique<ZvarneContext>();
    // Read directly, because a start-up would pick the user's file first and show 30 instead of
    // the lab's 25.
    files::ReadConfigFile(paths.sharedConfigPath, shared->setup.customSetup, shared->session.store,
                          shared->setup.protocol);
    EXPECT_EQ(shared->setup.customSetup, foil) << "the lab's file is untouched";
    EXPECT_TRUE(prompt.messages.empty());
}

}  // namespace
}  // namespace zvarne::control

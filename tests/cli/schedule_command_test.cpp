#include "cli/schedule_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "files/atomic_file.h"
#include "files/config_file.h"
#include "files/protocol_file.h"

namespace zvarne::cli {
namespace {

namespace fs = std::filesystem;

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

CommandRun schedule(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const int status = RunScheduleCommand(arguments, out, err);
    return {status, out.str(), err.str()};
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

class ScheduleCommand : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("zvarne-schedule-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string file(const char* name) const { return (folder / name).string(); }
    // A readable protocol of two steps: 1500 ms Lunge, 2000 ms No reaction.
    std::string twoStepProtocol() const {
        auto protocol = std::make_unique<setup::Protocol>();
        protocol->name = "Two";
        protocol->header.stepCount = 2;
        protocol->steps[0] = {1500, 1};
        protocol->steps[1] = {2000, 0};
        const std::string path = file("two.vrnprt");
        EXPECT_TRUE(files::WriteProtocolFile(path, *protocol).ok());
        return path;
    }
    fs::path folder;
};

TEST_F(ScheduleCommand, DefaultsGiveTheWorkedExample) {
    const CommandRun run = schedule({});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto out = lines(run.out);
    ASSERT_EQ(out.size(), 10u);
    EXPECT_EQ(out[0], "1 1 138 2");
    EXPECT_EQ(out[1], "1 2 2537 1");
    EXPECT_EQ(out[2], "1 3 2663 1");
}

TEST_F(ScheduleCommand, ConsecutiveSeriesContinueTheRandomSequence) {
    const auto one = lines(schedule({"--count", "4"}).out);
    const auto three = lines(schedule({"--count", "4", "--series", "3"}).out);
    ASSERT_EQ(three.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(three.begin(), three.begin() + 4), one);
    EXPECT_EQ(three[4].rfind("2 1 ", 0), 0u);
    EXPECT_EQ(three[11].rfind("3 4 ", 0), 0u);
}

TEST_F(ScheduleCommand, ConfigurationFileSetsTheSetup) {
    engine::CustomSetup setup;
    setup.stimulusCount = 3;
    setup.timingMode = 1;
    setup.fixedTimeMs = 2222;
    setup.enabled[0] = setup.enabled[2] = 0;
    ASSERT_TRUE(files::WriteConfigFile(file("default.vrncfg"), setup, engine::SetupKind::Custom));
    const CommandRun run = schedule({"--config", file("default.vrncfg")});
    EXPECT_EQ(lines(run.out), (std::vector<std::string>{"1 1 2222 1", "1 2 2222 1", "1 3 2222 1"}));
}

TEST_F(ScheduleCommand, ProtocolIsPlayedAsWritten) {
    const CommandRun run = schedule({"--protocol", twoStepProtocol(), "--series", "2"});
    EXPECT_EQ(lines(run.out), (std::vector<std::string>{"1 1 1500 1", "1 2 2000 0", "2 1 1500 1", "2 2 2000 0"}));
}

TEST_F(ScheduleCommand, UnusableInputGivesOneLineAndStatusTwo) {
    ASSERT_TRUE(files::WriteFileAtomically(file("bad.vrncfg"), {'n', 'o', 'p', 'e'}));
    ASSERT_TRUE(files::WriteFileAtomically(file("bad.vrnprt"), {0x02, 'n', 'o'}));
    const std::string protocol = twoStepProtocol();  // readable: only the pairing with --count is wrong
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--config", file("missing.vrncfg")},
                                                      {"--config", file("bad.vrncfg")},
                                                      {"--protocol", file("bad.vrnprt")},
                                                      {"--protocol", file("missing.vrnprt")},
                                                      {"--count", "1201"},
                                                      {"--count", "x"},
                                                      {"--series", "21"},
                                                      {"--series", "0"},
                                                      {"--bogus"},
                                                      {"--config"},
                                                      {"--protocol", protocol, "--count", "3"},
                                                      {"--count", "3", "--protocol", protocol}}) {
        const CommandRun run = schedule(arguments);
        EXPECT_EQ(run.status, 2) << arguments[0];
        EXPECT_TRUE(run.out.empty());
        ASSERT_FALSE(run.err.empty());
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

}  // namespace
}  // namespace zvarne::cli

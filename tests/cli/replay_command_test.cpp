#include "cli/replay_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <streambuf>

#include "tests/support/sample_stream.h"

namespace zvarne::cli {
namespace {

struct ScheduleCase {
    const char* text;
    bool valid;
};

class ScheduleParsing : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(ScheduleParsing, AcceptsOnlyDelayActionPairs) {
    std::string error;
    const auto schedule = ParseSchedule(GetParam().text, error);
    EXPECT_EQ(schedule.has_value(), GetParam().valid) << GetParam().text;
    EXPECT_EQ(error.empty(), GetParam().valid) << error;
}

INSTANTIATE_TEST_SUITE_P(Replay, ScheduleParsing,
                         ::testing::Values(ScheduleCase{"1500:1", true}, ScheduleCase{"1500:1,2000:0,300:3", true},
                                           ScheduleCase{"", false}, ScheduleCase{"1500", false},
                                           ScheduleCase{"1500:4", false}, ScheduleCase{"-1:1", false},
                                           ScheduleCase{"15x0:1", false}, ScheduleCase{"1500:1,", false},
                                           ScheduleCase{"99999999999:1", false}));

TEST(Replay, MoreThan1200TestsAreRefused) {
    std::string text = "100:1";
    for (int i = 0; i < 1200; ++i) text += ",100:1";
    std::string error;
    EXPECT_FALSE(ParseSchedule(text, error).has_value());
    EXPECT_NE(error.find("1200"), std::string::npos);
}

TEST(Replay, PrintsEachFinishedTestAndTheSerieState) {
    testing::SampleStream s(/*foil=*/true);
    s.toOnset(700).moveAt(180).add(40, s.moving()).add(1, s.touch(25)).raw(1, 0);
    s.toOnset(900).moveAt(50);  // second test still waiting for a touch
    std::istringstream in(std::string(s.bytes().begin(), s.bytes().end()));
    std::ostringstream out;
    EXPECT_TRUE(ReplayStream({{700, 1}, {900, 1}}, /*foil=*/true, in, out));
    EXPECT_EQ(out.str(), "180 41 3 1 OK\ntests: 1 done: 0\n");
}

TEST(Replay, BadArgumentsGiveOneLineAndStatusTwo) {
    std::istringstream in;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--schedule", "100:1"},
          {"file.bin"},
          {"--schedule", "x", "f"},
          {"--schedule", "100:1", "--bogus", "f"},
          {"--schedule", "100:1", "/no/such/file.bin"},
          // A folder opens but cannot be read.
          {"--schedule", "100:1", std::filesystem::temp_directory_path().string()}}) {
        std::ostringstream out, err;
        EXPECT_EQ(RunReplayCommand(args, in, out, err), 2);
        EXPECT_TRUE(out.str().empty());
        const std::string message = err.str();
        ASSERT_FALSE(message.empty());
        EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
    }
}

// Standard input that breaks after a few samples, as a pipe from a failing device would.
class FailingInput final : public std::streambuf {
public:
    FailingInput() { setg(bytes_, bytes_, bytes_ + sizeof bytes_); }

protected:
    int_type underflow() override { throw std::ios_base::failure("input/output error"); }

private:
    char bytes_[3] = {0, 0, 0};
};

TEST(Replay, ReadErrorOnStandardInputGivesOnlyTheError) {
    FailingInput failing;
    std::istream in(&failing);
    std::ostringstream out, err;
    EXPECT_EQ(RunReplayCommand({"--schedule", "100:1", "-"}, in, out, err), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "zvarne-cli replay: read error in standard input\n");
}

}  // namespace
}  // namespace zvarne::cli

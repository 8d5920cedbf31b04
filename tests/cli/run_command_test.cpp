#include "cli/run_command.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zvarne::cli {
namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome run(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const int status = RunSessionCommand(arguments, out, err);
    return {status, out.str(), err.str()};
}

TEST(RunCommand, VirtualSessionPrintsListsAndReport) {
    const Outcome o = run({"--simulate=virtual", "--series", "2", "--count", "4", "--seed", "9"});
    ASSERT_EQ(o.status, 0) << o.err;
    std::istringstream lines(o.out);
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);) all.push_back(line);
    // Two series of 4 tests with their blank and total rows, the report of 2 series, the latency line.
    ASSERT_EQ(all.size(), 2 * (1 + 4 + 2) + 1 + 2 + 1);
    EXPECT_EQ(all[0], "serie 1");
    EXPECT_EQ(all[1].substr(0, 14), "            1|");
    EXPECT_EQ(std::count(all[1].begin(), all[1].end(), '|'), 5);
    EXPECT_EQ(all[5], " |||||");
    EXPECT_EQ(all[6].rfind(" total: |", 0), 0u);
    EXPECT_EQ(all[14], "serie report");
    EXPECT_EQ(all[15].rfind("            1|Serie 1|", 0), 0u);
    EXPECT_EQ(all.back(), "lamp latency ms: p50=0 p99=0 max=0");
    EXPECT_EQ(run({"--simulate=virtual", "--series", "2", "--count", "4", "--seed", "9"}).out, o.out)
        << "the virtual clock repeats a session exactly";
}

TEST(RunCommand, NoTrainerEndsWithStatusThree) {
    const Outcome o = run({"--count", "2"});  // no trainer is attached to this machine
    EXPECT_EQ(o.status, 3);
    EXPECT_NE(o.err.find("Error in communication"), std::string::npos);
    EXPECT_NE(o.out.find("serie report"), std::string::npos);
}

TEST(RunCommand, BadArgumentsGiveStatusTwo) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--series", "21"}, {"--count", "-1"}, {"--seed"}, {"--bogus"},
          {"--protocol", "/no/such.vrnprt"}}) {
        EXPECT_EQ(run(arguments).status, 2) << arguments[0];
    }
}

}  // namespace
}  // namespace zvarne::cli

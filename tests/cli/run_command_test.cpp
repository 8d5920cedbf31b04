#include "cli/run_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "command_outcome.h"

namespace zvarne::cli {
namespace {

Outcome run(const std::vector<std::string>& arguments, bool interrupted = false) {
    return RunCommand(RunSessionCommand, arguments, interrupted);
}

std::vector<std::string> lines(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> all;
    for (std::string line; std::getline(in, line);) all.push_back(line);
    return all;
}

TEST(RunCommand, VirtualSessionPrintsListsAndReport) {
    const Outcome o = run({"--simulate=virtual", "--series", "2", "--count", "4", "--seed", "9"});
    ASSERT_EQ(o.status, 0) << o.err;
    const std::vector<std::string> all = lines(o.out);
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

TEST(RunCommand, InterruptStopsTheRunningSerieAndPrintsWhatItFinished) {
    const std::vector<std::string> arguments{"--simulate=virtual", "--series", "3", "--count", "4", "--seed", "9"};
    const auto whole = lines(run(arguments).out);
    // Set before the call: the first serie is stopped as soon as it runs. However many of its
    // tests the reader finished by then, they are the session's first tests, as they were.
    const Outcome o = run(arguments, /*interrupted=*/true);
    EXPECT_EQ(o.status, 130) << o.err;
    const auto all = lines(o.out);
    ASSERT_GE(all.size(), 6u) << o.out;
    EXPECT_EQ(all[0], "serie 1");
    std::size_t row = 1;
    for (; row < all.size() && all[row] != " |||||"; ++row) EXPECT_EQ(all[row], whole.at(row)) << row;
    ASSERT_LE(row, 5u) << "at most the serie's 4 tests";
    ASSERT_EQ(all.size(), row + 5) << o.out;  // blank and total rows, the report of one serie, latency
    EXPECT_EQ(all[row + 1].rfind(" total: |", 0), 0u);
    EXPECT_EQ(all[row + 2], "serie report");
    EXPECT_EQ(all[row + 3].rfind("            1|Serie 1|", 0), 0u);
    EXPECT_EQ(all[row + 4].rfind("lamp latency ms: ", 0), 0u);
}

TEST(RunCommand, NoTrainerEndsWithStatusThree) {
    const Outcome o = run({"--count", "2"});  // no trainer is attached to this machine
    EXPECT_EQ(o.status, 3);
    EXPECT_NE(o.err.find("Error in communication"), std::string::npos);
    EXPECT_NE(o.out.find("serie report"), std::string::npos);
}

TEST(RunCommand, BadArgumentsGiveStatusTwo) {
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--series", "21"},
                                                      {"--count", "-1"},
                                                      {"--seed"},
                                                      {"--bogus"},
                                                      {"--protocol", "/no/such.vrnprt"}}) {
        EXPECT_EQ(run(arguments).status, 2) << arguments[0];
    }
}

}  // namespace
}  // namespace zvarne::cli

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <sstream>

#include "cli/trainer_commands.h"
#include "command_outcome.h"
#include "tests/support/temporary_folder.h"

namespace zvarne::cli {
namespace {

class RecordCommand : public testing::TemporaryFolder {
protected:
    Outcome record(const std::vector<std::string>& arguments, bool interrupted = false) {
        return RunCommand(RunRecordCommand, arguments, interrupted);
    }
    std::string take() const { return (folder / "take.bin").string(); }

    // "recorded N samples to FILE", and FILE, alone in the folder, holds N bytes.
    void expectTakeHoldsWhatWasReported(const Outcome& o) {
        ASSERT_EQ(o.out.rfind("recorded ", 0), 0u) << o.out;
        const std::size_t samples = std::stoul(o.out.substr(9));
        EXPECT_EQ(o.out, "recorded " + std::to_string(samples) + " samples to " + take() + "\n");
        EXPECT_EQ(entries(), std::vector<std::string>{"take.bin"});
        EXPECT_EQ(std::filesystem::file_size(take()), samples);
    }
};

TEST_F(RecordCommand, RefusedCapturesWriteNothing) {
    struct Case {
        std::vector<std::string> arguments;
        const char* reason;  // in the one line on standard error
    };
    // The absurd duration first: before it was refused, it asked for its whole capture in memory.
    for (const Case& c :
         {Case{{"--simulate", "--seconds", "25000000", take()}, "at most 86400 (24 hours)"},
          Case{{"--simulate", "--seconds", "86401", take()}, "at most 86400 (24 hours)"},
          Case{{"--simulate", "--seconds", "1", (folder / "no" / "take.bin").string()}, "cannot write"}}) {
        const Outcome o = record(c.arguments);
        EXPECT_EQ(o.status, 2) << c.arguments[2];
        EXPECT_EQ(o.out, "");
        EXPECT_NE(o.err.find(c.reason), std::string::npos) << o.err;
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
        EXPECT_TRUE(entries().empty());
    }
}

TEST_F(RecordCommand, FileHoldsEverySampleReported) {
    const Outcome o = record({"--simulate", "--seconds", "1", take()});
    ASSERT_EQ(o.status, 0) << o.err;
    expectTakeHoldsWhatWasReported(o);
}

TEST_F(RecordCommand, InterruptEndsTheCaptureWithTheFileInPlace) {
    // Set before the call: the capture ends at once instead of after 5 s.
    const Outcome o = record({"--simulate", "--seconds", "5", take()}, /*interrupted=*/true);
    EXPECT_EQ(o.status, 130) << o.err;
    expectTakeHoldsWhatWasReported(o);
}

}  // namespace
}  // namespace zvarne::cli

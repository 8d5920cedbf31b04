#pragma once
// `zvarne-cli replay`: re-evaluates a recorded sample stream with a given
// schedule, exactly as the trainer's serie mode would have.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zvarne::cli {

struct ScheduledTest {
    std::int32_t delayMs = 0;
    std::int32_t action = 0;
};

// "DELAY:ACTION[,DELAY:ACTION...]"; nothing, with a reason in error, when malformed.
[[nodiscard]] std::optional<std::vector<ScheduledTest>> ParseSchedule(std::string_view text, std::string& error);

// Feeds the stream to a fresh state machine in serie mode and prints one line
// per finished test, then "tests: N done: D". On a read error prints nothing
// and returns false.
[[nodiscard]] bool ReplayStream(const std::vector<ScheduledTest>& schedule, bool foil, std::istream& samples,
                                std::ostream& out);

// The whole command: arguments after "replay". Returns the exit status.
int RunReplayCommand(const std::vector<std::string>& arguments, std::istream& standardInput, std::ostream& out,
                     std::ostream& err);

}  // namespace zvarne::cli

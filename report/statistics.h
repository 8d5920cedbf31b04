#pragma once
// The figures of a session beyond the reports' means, from the store itself
// (never from list texts): for each serie and for the whole session, for each
// stimulus (Lunge, Bounce and Lunge) and for both together, how the tests
// ended, and over the correct answers the means count (a correct answer with
// an action) the spread of the reaction and total times and the mean hit value.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/translation.h"
#include "engine/session_store.h"

namespace zvarne::report {

// The name a session of the custom setup stores as its setup; shown translated, a protocol's name as it is.
inline constexpr const char* kCustomSetupName = ZVARNE_TRANSLATE_NOOP("Report", "Custom");

enum class Outcome { Correct, WrongAction, MovedOnNoReaction, EarlyStart, Other };

// correct: codes up to 5; wrong action: 11, 12; moved on No reaction: 20;
// early start: 23, 31, 32; other: any other code above 5.
[[nodiscard]] Outcome OutcomeOf(std::int32_t actionCode);
// "correct", "wrong_action", "moved_on_no_reaction", "early_start", "other".
[[nodiscard]] const char* OutcomeName(Outcome outcome);
// "No reaction", "Lunge", "Bounce and Lunge", or "action N" for other remainders of the code modulo 10.
[[nodiscard]] std::string ExpectedName(std::int32_t actionCode);

// n, mean, median, sample standard deviation (n - 1), minimum, maximum and
// coefficient of variation (sd / mean); a figure that does not exist is none.
struct Figures {
    std::size_t n = 0;
    std::optional<double> mean, median, sd, min, max, cv;
};
[[nodiscard]] Figures Describe(std::vector<double> values);

struct OutcomeCounts {
    std::size_t tests = 0;
    std::size_t correct = 0;
    std::size_t wrongAction = 0;
    std::size_t movedOnNoReaction = 0;
    std::size_t earlyStart = 0;
    std::size_t other = 0;
};

struct GroupStatistics {
    OutcomeCounts outcomes;
    Figures reactionMs;
    Figures totalMs;
    std::optional<double> hitValueMean;
};

// All tests, then those whose stimulus was a Lunge, then Bounce and Lunge.
struct SplitStatistics {
    GroupStatistics all;
    GroupStatistics lunge;
    GroupStatistics bounceAndLunge;
};

struct SerieStatistics {
    int serie = 0;  // 0-based
    std::string assignment;
    SplitStatistics figures;
};

struct SessionStatistics {
    std::vector<SerieStatistics> series;
    SplitStatistics session;
};

[[nodiscard]] SessionStatistics ComputeStatistics(const engine::SessionStore& store);

}  // namespace zvarne::report

#pragma once
// The two rules by which every reader interprets a stored `actionCode`:
// the expected action is the value modulo 10, and the attempt is correct when
// the value is at most 5. Files may bring any value; the rules apply to all.

#include <cstdint>

namespace zvarne::engine {

[[nodiscard]] constexpr std::int32_t ExpectedAction(std::int32_t actionCode) noexcept { return actionCode % 10; }

[[nodiscard]] constexpr bool IsCorrectAnswer(std::int32_t actionCode) noexcept { return actionCode <= 5; }

// The action a serie plays for a step's value: Lunge or Bounce and Lunge by
// the expected-action rule, anything else No reaction. A value without a lamp
// and without the No-reaction time limit would hold the serie for ever.
[[nodiscard]] constexpr std::int32_t ScheduledAction(std::int32_t action) noexcept {
    const std::int32_t expected = ExpectedAction(action);
    return expected == 1 || expected == 2 ? expected : 0;
}

// Added to the expected action when the test is closed.
inline constexpr std::int32_t kWrongAnswerPenalty = 10;
inline constexpr std::int32_t kIllegalMovePenalty = 20;

}  // namespace zvarne::engine

#pragma once
// The two rules by which every reader interprets a stored `actionCode`:
// the expected action is the value modulo 10, and the attempt is correct when
// the value is at most 5. Files may bring any value; the rules apply to all.

#include <cstdint>

namespace zvarne::engine {

[[nodiscard]] constexpr std::int32_t ExpectedAction(std::int32_t actionCode) noexcept {
    return actionCode % 10;
}

[[nodiscard]] constexpr bool IsCorrectAnswer(std::int32_t actionCode) noexcept {
    return actionCode <= 5;
}

// Added to the expected action when the test is closed.
inline constexpr std::int32_t kWrongAnswerPenalty = 10;
inline constexpr std::int32_t kIllegalMovePenalty = 20;

}  // namespace zvarne::engine

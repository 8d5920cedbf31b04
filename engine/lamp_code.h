#pragma once
// The stimulus lamp the trainer shows, selected by the bridge's DTR and RTS lines.

#include <cstdint>

namespace zvarne::engine {

enum class LampCode : std::int32_t {
    LampLunge = 0,           // DTR cleared, RTS cleared
    LampNoReaction = 1,      // DTR cleared, RTS set
    LampBounceAndLunge = 2,  // DTR set, RTS cleared
    LampOff = 3,             // DTR set, RTS set
};

// The lamp of a test's expected action; any value but the three actions lights nothing.
[[nodiscard]] constexpr LampCode LampForAction(std::int32_t action) noexcept {
    switch (action) {
    case 0: return LampCode::LampNoReaction;
    case 1: return LampCode::LampLunge;
    case 2: return LampCode::LampBounceAndLunge;
    default: return LampCode::LampOff;
    }
}

}  // namespace zvarne::engine

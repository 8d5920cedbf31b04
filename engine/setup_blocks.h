#pragma once
// The fixed binary blocks of the test configuration. They are written byte for
// byte into data, protocol and configuration files, so their layout is part of
// those formats and is checked at compile time.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace zvarne::engine {

enum class TimingMode : std::int32_t { Random = 0, Fixed = 1 };

// The user's standing recipe for a serie that is not played from a protocol.
// The in-class values are the program-start values: zeros, all three actions enabled.
struct CustomSetup {
    std::int32_t stimulusCount = 0;
    std::int32_t timingMode = 0;  // TimingMode
    std::int32_t weapon = 0;      // WeaponType
    std::int32_t lowerLimitMs = 0;
    std::int32_t upperLimitMs = 0;
    std::int32_t fixedTimeMs = 0;
    std::int32_t reserved1 = 0;
    std::int32_t reserved2 = 0;
    std::int32_t reserved3 = 0;
    std::int32_t reservedSeconds = 0;
    std::int32_t reserved4 = 0;
    // Indexed by ActionType value: NoReaction, Lunge, BounceAndLunge.
    std::uint8_t enabled[3] = {1, 1, 1};
    std::uint8_t fill = 0;

    bool operator==(const CustomSetup&) const = default;
};

struct ProtocolHeader {
    std::int32_t stepCount = 0;
    std::int32_t weapon = 0;  // WeaponType
    std::int32_t reserved1 = 0;
    std::int32_t reserved2 = 0;
    std::int32_t reserved3 = 0;
    std::int32_t reservedSeconds = 0;
    std::int32_t reserved4 = 0;

    bool operator==(const ProtocolHeader&) const = default;
};

struct ProtocolStep {
    std::int32_t generationTimeMs = 0;
    std::int32_t action = 0;  // ActionType

    bool operator==(const ProtocolStep&) const = default;
};

// Delays the dialogs accept, in ms.
inline constexpr std::int32_t kMinDelayMs = 100;
inline constexpr std::int32_t kMaxDelayMs = 60000;

// A file may bring any value in these fields. Each is read by its nearest
// meaning, the same wherever it is read: only 1 is Fixed Time (anything else
// is Random Time), only 1 is Foil (anything else Epee, Sabre), and a delay
// outside the dialogs' range is the nearest one inside it.
[[nodiscard]] constexpr bool IsFixedTiming(std::int32_t timingMode) noexcept { return timingMode == 1; }
[[nodiscard]] constexpr bool IsFoil(std::int32_t weapon) noexcept { return weapon == 1; }
[[nodiscard]] constexpr std::int32_t ClampDelayMs(std::int32_t delayMs) noexcept {
    return std::clamp(delayMs, kMinDelayMs, kMaxDelayMs);
}

static_assert(std::is_trivially_copyable_v<CustomSetup>);
static_assert(sizeof(CustomSetup) == 48);
static_assert(offsetof(CustomSetup, fixedTimeMs) == 20);
static_assert(offsetof(CustomSetup, reserved4) == 40);
static_assert(offsetof(CustomSetup, enabled) == 44);
static_assert(offsetof(CustomSetup, fill) == 47);
static_assert(std::is_trivially_copyable_v<ProtocolHeader>);
static_assert(sizeof(ProtocolHeader) == 28);
static_assert(offsetof(ProtocolHeader, reserved4) == 24);
static_assert(sizeof(ProtocolStep) == 8);

}  // namespace zvarne::engine

#pragma once
// What one sample of the trainer says, bit by bit: bit 0 is 0 at the start
// position, bit 1 is 0 while a bounce is signalled, bit 2 reads as a touch
// when it equals the weapon's touch polarity, bits 3 to 7 are the hit zone.

#include <cstdint>

namespace zvarne::engine {

inline constexpr std::int32_t kEpeePolarity = 0;  // also sabre
inline constexpr std::int32_t kFoilPolarity = 4;

[[nodiscard]] constexpr bool AtStartPosition(std::uint8_t sample) noexcept { return (sample & 0x01) == 0; }
[[nodiscard]] constexpr bool BounceSignalled(std::uint8_t sample) noexcept { return (sample & 0x02) == 0; }
[[nodiscard]] constexpr bool IsTouch(std::uint8_t sample, std::int32_t hitPolarity) noexcept {
    return (sample & 0x04) == hitPolarity;
}
[[nodiscard]] constexpr std::int32_t HitZoneOf(std::uint8_t sample) noexcept { return (sample >> 3) & 31; }

}  // namespace zvarne::engine

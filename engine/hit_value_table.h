#pragma once
// Hit value of each hit zone code (sample bits 3 to 7).

#include <array>
#include <cstdint>

namespace zvarne::engine {

inline constexpr std::array<std::int32_t, 32> kHitValueTable = {
    -5, 9, 9, 9, 9, 9, 9, 5,  // 0..7
    9,  9, 9, 9, 9, 9, 9, 5,  // 8..15
    9,  9, 9, 4, 9, 9, 9, 4,  // 16..23
    9,  3, 9, 3, 2, 2, 1, 0,  // 24..31
};

[[nodiscard]] constexpr std::int32_t HitValueOfSample(std::uint8_t sample) noexcept {
    return kHitValueTable[(sample >> 3) & 31];
}

}  // namespace zvarne::engine

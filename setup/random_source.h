#pragma once
// The stimulus generator's random source: a linear congruential generator,
// seeded once at start-up with 0, so every run of the program with the same
// inputs draws the same schedules.

#include <cstdint>

namespace zvarne::setup {

class RandomSource {
public:
    void seed(std::uint32_t value) noexcept { state_ = value; }

    // Advances the state and returns its bits 16..30: a value 0..32767.
    [[nodiscard]] std::int32_t draw() noexcept {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<std::int32_t>((state_ >> 16) & 0x7fffu);
    }

private:
    std::uint32_t state_ = 0;
};

}  // namespace zvarne::setup

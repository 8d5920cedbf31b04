#pragma once
// Builds trainer sample streams for tests: one byte per millisecond with the
// start, bounce, touch and hit-zone bits of the wire format.

#include <cstdint>
#include <vector>

namespace zvarne::testing {

struct Sample {
    bool away = false;     // bit 0 = 1: left the start position
    bool bounce = false;   // bit 1 = 0: bounce signalled
    bool touchBit = true;  // bit 2 as sent; a valid touch is bit 2 == polarity
    int zone = 31;         // bits 3..7

    [[nodiscard]] std::uint8_t byte() const {
        return static_cast<std::uint8_t>((away ? 1 : 0) | (bounce ? 0 : 2) | (touchBit ? 4 : 0) | ((zone & 31) << 3));
    }
};

class SampleStream {
public:
    // foil: the touch is valid when bit 2 is set; otherwise when it is clear.
    explicit SampleStream(bool foil = false) : foil_(foil) {}

    SampleStream& add(int count, Sample sample) {
        for (int i = 0; i < count; ++i) bytes_.push_back(sample.byte());
        return *this;
    }
    SampleStream& raw(int count, std::uint8_t byte) {
        bytes_.insert(bytes_.end(), static_cast<std::size_t>(count), byte);
        return *this;
    }
    // Still at the start position, no touch.
    [[nodiscard]] Sample still(int zone = 31) const { return {false, false, !foil_, zone}; }
    // Away from the start position, no touch.
    [[nodiscard]] Sample moving(bool bounce = false, int zone = 31) const { return {true, bounce, !foil_, zone}; }
    [[nodiscard]] Sample touch(int zone = 31) const { return {true, false, foil_, zone}; }

    // From AwaitStart to the stimulus onset: the sample that starts the test,
    // 1000 settle samples, then `delayMs` delay samples, the last being the onset.
    SampleStream& toOnset(int delayMs) { return add(1 + 1000 + delayMs, still()); }
    // Stimulus samples 1..n-1 still, then the move at stimulus sample n.
    SampleStream& moveAt(int n, bool bounce = false) {
        add(n - 1, still());
        return add(1, moving(bounce));
    }

    [[nodiscard]] const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    bool foil_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace zvarne::testing

#pragma once
// What the device check shows for one sample: start position, bounce, a valid
// touch for the weapon in use, and the hit value of the hit zone.

#include <cstdint>
#include <string>

#include "engine/hit_value_table.h"
#include "engine/sample_bits.h"

namespace zvarne::engine {

struct CheckFields {
    std::string start;   // "OK" when at the start position, else " "
    std::string bounce;  // "OK" when a bounce is signalled, else " "
    std::string target;  // "OK" when the touch bit reads as a valid touch, else " "
    std::string value;   // hit value, decimal

    bool operator==(const CheckFields&) const = default;
};

[[nodiscard]] inline CheckFields ComputeCheckFields(std::int32_t sample, std::int32_t hitPolarity) {
    const auto ok = [](bool on) { return std::string(on ? "OK" : " "); };
    const auto byte = static_cast<std::uint8_t>(sample);
    return {ok(AtStartPosition(byte)), ok(BounceSignalled(byte)), ok(IsTouch(byte, hitPolarity)),
            std::to_string(HitValueOfSample(byte))};
}

}  // namespace zvarne::engine

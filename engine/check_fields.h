#pragma once
// What the device check shows for one sample: start position, bounce, a valid
// touch for the weapon in use, and the hit value of the hit zone.

#include <cstdint>
#include <string>

#include "engine/hit_value_table.h"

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
    return {ok((sample & 1) == 0), ok((sample & 2) == 0), ok((sample & 4) == hitPolarity),
            std::to_string(HitValueOfSample(static_cast<std::uint8_t>(sample)))};
}

}  // namespace zvarne::engine

#pragma once
// CRC-32 (the IEEE polynomial, as zip and PNG use it) over bytes: the check
// of each frame of the journal and of each test of a trace file.

#include <cstddef>
#include <cstdint>
#include <span>

namespace zvarne::files {

// `previous`: the CRC of the bytes before these, to check pieces as one.
[[nodiscard]] std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t previous = 0);

}  // namespace zvarne::files

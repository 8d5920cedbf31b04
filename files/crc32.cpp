/*
 * Takes one table lookup per byte, from a table built on the first call.
 */
#include "files/crc32.h"

#include <array>

namespace zvarne::files {

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t previous) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // Undoes the final inversion of the call before, so Crc32(b, Crc32(a)) equals the CRC of a
    // followed by b.
    std::uint32_t crc = previous ^ 0xFFFFFFFFu;
    for (const std::uint8_t b : bytes) crc = table[(crc ^ b) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

}  // namespace zvarne::files

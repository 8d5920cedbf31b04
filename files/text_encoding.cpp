/*
 * Stores a text as a length followed by its bytes, with a prefix of one, three or seven bytes as
 * the length needs. WriteText writes only this narrow form; ReadText also takes a wide one, where
 * a marker precedes the length and 16-bit units follow, and converts it to UTF-8. Narrow bytes
 * pass through unchanged in both directions. A failed read returns nothing but may already have
 * consumed part of the input.
 */
#include "files/text_encoding.h"

#include <vector>

namespace zvarne::files {
namespace {

constexpr std::uint8_t kLongerPrefix = 0xFF;
constexpr std::uint16_t kWideMarker = 0xFFFE;
constexpr std::uint16_t kLongerPrefix16 = 0xFFFF;
constexpr std::uint32_t kLongerPrefix32 = 0xFFFFFFFF;

// 254 is the last length in a single byte, as 0xFF announces a longer one: 300 is written as 0xFF
// and then 300 in 16 bits. The 16-bit form stops at 0xFFFD, because 0xFFFE there would be read as
// the wide marker and 0xFFFF leads on to 32 bits.
void writeLength(ByteWriter& out, std::size_t length) {
    if (length < 255) {
        out.u8(static_cast<std::uint8_t>(length));
    } else if (length < 0xFFFE) {
        out.u8(kLongerPrefix);
        out.u16(static_cast<std::uint16_t>(length));
    } else {
        out.u8(kLongerPrefix);
        out.u16(kLongerPrefix16);
        out.u32(static_cast<std::uint32_t>(length));
    }
}

// Reads a length prefix; sets wide when the wide-text marker came first.
std::optional<std::uint32_t> readLength(ByteReader& in, bool& wide) {
    std::uint8_t first = 0;
    if (!in.u8(first)) return std::nullopt;
    if (first != kLongerPrefix) return first;
    std::uint16_t second = 0;
    if (!in.u16(second)) return std::nullopt;
    if (second == kWideMarker) {
        if (wide) return std::nullopt;  // one marker only
        wide = true;
        // After the marker the length starts again from its one-byte form: 0xFF, 0xFFFE, 5 means
        // five wide units.
        return readLength(in, wide);
    }
    if (second != kLongerPrefix16) return second;
    std::uint32_t third = 0;
    if (!in.u32(third) || third == kLongerPrefix32) return std::nullopt;  // no 64-bit lengths
    return third;
}

// The branches follow the UTF-8 ranges: U+20AC takes the third and gives E2 82 AC. utf16ToUtf8
// passes no surrogates and nothing above U+10FFFF, so four bytes suffice.
void appendUtf8(std::string& out, std::uint32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::string utf16ToUtf8(const std::vector<std::uint16_t>& units) {
    constexpr std::uint32_t kReplacement = 0xFFFD;
    std::string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const std::uint32_t unit = units[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is
            // U+1F600. The low half is then skipped.
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            appendUtf8(out, kReplacement);  // an unpaired surrogate
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace

void WriteText(ByteWriter& out, std::string_view text) {
    writeLength(out, text.size());
    out.bytes(text.data(), text.size());
}

std::optional<std::string> ReadText(ByteReader& in) {
    bool wide = false;
    const auto length = readLength(in, wide);
    if (!length) return std::nullopt;
    if (!wide) {
        // Checked before the string is allocated, so a damaged length cannot claim gigabytes of
        // memory.
        if (*length > in.remaining()) return std::nullopt;
        std::string text(*length, '\0');
        in.bytes(text.data(), *length);
        return text;
    }
    // The length counts units of two bytes. Halving what remains, rather than doubling the length,
    // cannot overflow; five bytes left hold two units.
    if (*length > in.remaining() / 2) return std::nullopt;
    std::vector<std::uint16_t> units(*length);
    for (auto& unit : units) in.u16(unit);
    return utf16ToUtf8(units);
}

}  // namespace zvarne::files

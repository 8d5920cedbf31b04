/*
 * Decodes UTF-8 one sequence at a time and, on top of that, replaces whatever does not decode. A
 * length of 0 signals failure, so callers must advance by themselves then or loop forever.
 */
#include "text/utf8_text.h"

namespace zvarne::text {

// The caller must keep at below text.size(), as the first byte is read unchecked. Surrogates are
// returned as decoded, so callers test for them.
Utf8Sequence Utf8SequenceAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    if (first < 0x80) return {1, first};
    std::size_t length = 0;
    char32_t code = 0;
    if ((first & 0xE0) == 0xC0) {
        length = 2;
        code = first & 0x1Fu;
    } else if ((first & 0xF0) == 0xE0) {
        length = 3;
        code = first & 0x0Fu;
    } else if ((first & 0xF8) == 0xF0) {
        length = 4;
        code = first & 0x07u;
    } else {
        return {};
    }
    if (at + length > text.size()) return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {};
        // Each continuation byte adds six bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        code = (code << 6) | (byte(at + i) & 0x3Fu);
    }
    // Indexed by length; C0 AF decodes to 0x2F, below 0x80, and is refused.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF) return {};  // overlong or beyond Unicode
    return {length, code};
}

std::string ValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Sequence sequence = Utf8SequenceAt(text, i);
        const bool surrogate = sequence.character >= 0xD800 && sequence.character <= 0xDFFF;  // never UTF-8
        if (sequence.length == 0 || surrogate) {
            out += kReplacementCharacter;
            // An encoded surrogate thus yields three replacements, one per byte.
            ++i;
        } else {
            out.append(text.substr(i, sequence.length));
            i += sequence.length;
        }
    }
    return out;
}

}  // namespace zvarne::text

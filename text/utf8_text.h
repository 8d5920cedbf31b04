#pragma once
// Texts from old data files may hold bytes of an 8-bit code page. Where a
// format promises UTF-8 (spreadsheets, CSV, JSON), such bytes are marked with
// U+FFFD, one mark a byte, so the output stays readable.

#include <cstddef>
#include <string>
#include <string_view>

namespace zvarne::text {

// The UTF-8 sequence at `at`: its length (0 when the bytes there are not
// UTF-8) and the character it encodes (a surrogate's code, too, which
// callers refuse as they need).
struct Utf8Sequence {
    std::size_t length = 0;
    char32_t character = 0;
};
[[nodiscard]] Utf8Sequence Utf8SequenceAt(std::string_view text, std::size_t at);

inline constexpr const char* kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

[[nodiscard]] std::string ValidUtf8(std::string_view text);

}  // namespace zvarne::text

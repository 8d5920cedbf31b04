#pragma once
// A whole number as the dialogs accept it: optional blanks around, an optional
// sign, decimal digits, within 32 bits. Plain C++, also used by the tools.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

namespace zvarne::control {

[[nodiscard]] inline std::optional<std::int32_t> ParseInteger(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t");
    const std::size_t end = text.find_last_not_of(" \t");
    if (begin == std::string::npos) return std::nullopt;
    if (text[begin] == '+') ++begin;
    std::int32_t value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    const auto [stop, error] = std::from_chars(first, last, value);
    if (first == last || error != std::errc() || stop != last) return std::nullopt;
    return value;
}

}  // namespace zvarne::control

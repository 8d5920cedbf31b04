/*
 * Converts seconds to calendar fields, local or UTC, and passes them to one shared formatter that
 * turns failure into an empty string.
 */
#include "text/time_text.h"

#include <ctime>

namespace zvarne::text {
namespace {

std::string formatted(const std::tm* time, const char* format) {
    if (time == nullptr) return {};
    char text[128];
    // strftime returns 0 when the result and its null exceed 128 bytes; the buffer's contents are
    // then unspecified and must not be read.
    return std::strftime(text, sizeof text, format, time) > 0 ? std::string(text) : std::string();
}

}  // namespace

std::string LocalTimeText(std::int64_t secondsSince1970, const char* format) {
    const auto time = static_cast<std::time_t>(secondsSince1970);
    std::tm local{};
    return formatted(localtime_r(&time, &local), format);
}

std::string UtcTimeText(std::int64_t secondsSince1970, const char* format) {
    const auto time = static_cast<std::time_t>(secondsSince1970);
    std::tm utc{};
    return formatted(gmtime_r(&time, &utc), format);
}

}  // namespace zvarne::text

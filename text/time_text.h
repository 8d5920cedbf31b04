#pragma once
// Times as text: seconds since 1970-01-01 UTC formatted as strftime does,
// in the local time zone or in UTC. Empty when the time cannot be shown.

#include <cstdint>
#include <string>

namespace zvarne::text {

[[nodiscard]] std::string LocalTimeText(std::int64_t secondsSince1970, const char* format);
[[nodiscard]] std::string UtcTimeText(std::int64_t secondsSince1970, const char* format);

}  // namespace zvarne::text

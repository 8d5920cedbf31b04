#pragma once
// Local time is UTC while an instance lives, so dates in texts are known;
// the time zone before it comes back after it.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace zvarne::testing {

class UtcTimeZone {
public:
    UtcTimeZone() {
        if (const char* zone = std::getenv("TZ")) saved_ = zone;
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    ~UtcTimeZone() {
        if (saved_) {
            ::setenv("TZ", saved_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    UtcTimeZone(const UtcTimeZone&) = delete;
    UtcTimeZone& operator=(const UtcTimeZone&) = delete;

private:
    std::optional<std::string> saved_;
};

}  // namespace zvarne::testing

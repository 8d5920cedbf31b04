#include "report/header_box_texts.h"

#include <cstdio>
#include <ctime>

namespace zvarne::report {
namespace {

std::string formatTime(std::int32_t secondsSince1970, const char* pattern) {
    const std::time_t time = secondsSince1970;
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr) return {};
    char text[64];
    return std::strftime(text, sizeof text, pattern, &local) > 0 ? std::string(text) : std::string();
}

}  // namespace

HeaderBoxTexts MakeHeaderBoxTexts(const engine::SessionStore& store, DisplayMode mode, bool printed) {
    HeaderBoxTexts texts;
    char number[32];
    std::snprintf(number, sizeof number, "Test No: %2d", store.shownSerie + 1);
    texts.testNumber = number;
    texts.name = "Name: " + store.subject.name;
    if (mode != DisplayMode::SerieReport) {
        const int serie = store.shownSerie;
        const std::string text =
            serie >= 0 && serie < engine::kMaxSeries ? store.series[static_cast<std::size_t>(serie)].assignment : "";
        texts.assignment = (printed ? "Assignment: " : "Assignment:") + text;
    }
    texts.date =
        "Date: " + formatTime(store.startTime, "%d.%m.%Y") + "  at  " + formatTime(store.startTime, "%H:%M:%S");
    if (store.setupName != "Custom") {
        texts.testKind = "Test: Protocol";
    } else if (engine::IsFixedTiming(store.activeCustomSetup.timingMode)) {
        texts.testKind = "Test: Custom Fix";
    } else {
        texts.testKind = "Test: Custom Random";
    }
    return texts;
}

}  // namespace zvarne::report

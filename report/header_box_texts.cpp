#include "report/header_box_texts.h"

#include <cstdio>

#include "text/time_text.h"

namespace zvarne::report {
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
    // On screen the serie shown started then, where its own start is known; paper keeps the session's.
    std::int64_t start = store.startTime;
    if (!printed && store.shownSerie >= 0 && store.shownSerie <= store.currentSerie.load() &&
        store.shownSerie < engine::kMaxSeries &&
        store.series[static_cast<std::size_t>(store.shownSerie)].startTime != 0)
        start = store.series[static_cast<std::size_t>(store.shownSerie)].startTime;
    texts.date = "Date: " + text::LocalTimeText(start, "%d.%m.%Y") + "  at  " + text::LocalTimeText(start, "%H:%M:%S");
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

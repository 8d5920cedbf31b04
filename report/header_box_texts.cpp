#include "report/header_box_texts.h"

#include <cstdio>

#include "text/time_text.h"

namespace zvarne::report {
HeaderBoxTexts MakeHeaderBoxTexts(const engine::SessionStore& store, DisplayMode mode, bool printed,
                                  const TextTranslator& say) {
    const auto t = [&say](const char* source) { return say("Report", source); };
    HeaderBoxTexts texts;
    char number[32];
    std::snprintf(number, sizeof number, "%2d", store.shownSerie + 1);
    texts.testNumber = t(ZVARNE_TRANSLATE_NOOP("Report", "Test No: ")) + number;
    texts.name = t(ZVARNE_TRANSLATE_NOOP("Report", "Name: ")) + store.subject.name;
    if (mode != DisplayMode::SerieReport) {
        const int serie = store.shownSerie;
        const std::string text =
            serie >= 0 && serie < engine::kMaxSeries ? store.series[static_cast<std::size_t>(serie)].assignment : "";
        texts.assignment = t(printed ? ZVARNE_TRANSLATE_NOOP("Report", "Assignment: ")
                                     : ZVARNE_TRANSLATE_NOOP("Report", "Assignment:")) +
                           text;
    }
    // On screen the serie shown started then, where its own start is known; paper keeps the session's.
    std::int64_t start = store.startTime;
    if (!printed && store.shownSerie >= 0 && store.shownSerie <= store.currentSerie.load() &&
        store.shownSerie < engine::kMaxSeries &&
        store.series[static_cast<std::size_t>(store.shownSerie)].startTime != 0)
        start = store.series[static_cast<std::size_t>(store.shownSerie)].startTime;
    // The date's form is a text of its own (strftime's), so that each language writes dates its way.
    texts.date = t(ZVARNE_TRANSLATE_NOOP("Report", "Date: ")) +
                 text::LocalTimeText(start, t(ZVARNE_TRANSLATE_NOOP("Report", "%d.%m.%Y")).c_str()) +
                 t(ZVARNE_TRANSLATE_NOOP("Report", "  at  ")) + text::LocalTimeText(start, "%H:%M:%S");
    if (store.setupName != "Custom") {
        texts.testKind = t(ZVARNE_TRANSLATE_NOOP("Report", "Test: Protocol"));
    } else if (engine::IsFixedTiming(store.activeCustomSetup.timingMode)) {
        texts.testKind = t(ZVARNE_TRANSLATE_NOOP("Report", "Test: Custom Fix"));
    } else {
        texts.testKind = t(ZVARNE_TRANSLATE_NOOP("Report", "Test: Custom Random"));
    }
    return texts;
}

}  // namespace zvarne::report

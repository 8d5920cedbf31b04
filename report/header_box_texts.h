#pragma once
// The texts of the information box above a report, on screen and on paper.

#include <optional>
#include <string>

#include "base/translation.h"
#include "engine/session_store.h"
#include "report/display_mode.h"

namespace zvarne::report {

struct HeaderBoxTexts {
    std::string testNumber;                 // "Test No: %2d"
    std::string name;                       // "Name: " + subject
    std::optional<std::string> assignment;  // absent in the serie report
    std::string date;                       // "Date: dd.mm.yyyy  at  hh:mm:ss", local time
    std::string testKind;                   // "Test: Protocol", "Test: Custom Random", "Test: Custom Fix"
};

// printed: the paper version puts a blank after "Assignment:".
// The translator gives the labels and the date's form in the reader's language.
[[nodiscard]] HeaderBoxTexts MakeHeaderBoxTexts(const engine::SessionStore& store, DisplayMode mode, bool printed,
                                                const TextTranslator& translate = KeepEnglish);

}  // namespace zvarne::report

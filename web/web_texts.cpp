// The texts of the web view's templates, which mark them [[like this]]: listed
// here so that the translation tools find them. Each template's marks must be
// in this list (the web tests check it).

#include "web/web_texts.h"

#include <array>

#include "base/translation.h"

namespace zvarne::web {
namespace {

constexpr std::array kTemplateTexts = {
    ZVARNE_TRANSLATE_NOOP("Web", "Ranking"),
    ZVARNE_TRANSLATE_NOOP("Web", "Sign out"),
    ZVARNE_TRANSLATE_NOOP("Web", "Language"),
    ZVARNE_TRANSLATE_NOOP("Web", "Choose"),
    ZVARNE_TRANSLATE_NOOP("Web", "Name"),
    ZVARNE_TRANSLATE_NOOP("Web", "Password"),
    ZVARNE_TRANSLATE_NOOP("Web", "Sign in"),
    ZVARNE_TRANSLATE_NOOP("Web", "Since"),
    ZVARNE_TRANSLATE_NOOP("Web", "Until"),
    ZVARNE_TRANSLATE_NOOP("Web", "Stimulus"),
    ZVARNE_TRANSLATE_NOOP("Web", "Show"),
    ZVARNE_TRANSLATE_NOOP("Web", "Rank"),
    ZVARNE_TRANSLATE_NOOP("Web", "Reaction ms"),
    ZVARNE_TRANSLATE_NOOP("Web", "Best serie ms"),
    ZVARNE_TRANSLATE_NOOP("Web", "Total ms"),
    ZVARNE_TRANSLATE_NOOP("Web", "Sessions"),
    ZVARNE_TRANSLATE_NOOP("Web", "Tests"),
    ZVARNE_TRANSLATE_NOOP("Web", "Download as CSV"),
    ZVARNE_TRANSLATE_NOOP("Web", "Progress"),
    ZVARNE_TRANSLATE_NOOP("Web", "Date (UTC)"),
    ZVARNE_TRANSLATE_NOOP("Web", "Series"),
    ZVARNE_TRANSLATE_NOOP("Web", "Station"),
    ZVARNE_TRANSLATE_NOOP("Web", "Best series"),
    ZVARNE_TRANSLATE_NOOP("Web", "Session"),
    ZVARNE_TRANSLATE_NOOP("Web", "Serie"),
    ZVARNE_TRANSLATE_NOOP("Web", "Answers"),
    ZVARNE_TRANSLATE_NOOP("Web", "Statistics as JSON"),
    ZVARNE_TRANSLATE_NOOP("Web", "Serie report"),
    ZVARNE_TRANSLATE_NOOP("Web", "Statistics"),
    ZVARNE_TRANSLATE_NOOP("Web", " (only its last 60 s are kept)"),
    ZVARNE_TRANSLATE_NOOP("Web", "Previous test"),
    ZVARNE_TRANSLATE_NOOP("Web", "Next test"),
};

}  // namespace

std::span<const char* const> TemplateTexts() { return kTemplateTexts; }

}  // namespace zvarne::web

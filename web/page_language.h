#pragma once
// The language of the page being made. Each request sets it for its thread
// (PageLanguage, from the choice's cookie, else the browser's
// Accept-Language); the pages' texts and figures read it.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/translation.h"

namespace zvarne::web {

struct WebLanguage {
    const char* code;
    const char* ownName;
};
inline constexpr std::array<WebLanguage, 9> kWebLanguages = {{{"en", "English"},
                                                              {"de", "Deutsch"},
                                                              {"fr", "Français"},
                                                              {"it", "Italiano"},
                                                              {"es", "Español"},
                                                              {"hu", "Magyar"},
                                                              {"pl", "Polski"},
                                                              {"cs", "Čeština"},
                                                              {"sk", "Slovenčina"}}};

inline constexpr const char* kLanguageCookie = "zvarne_language";

// The code when the web view speaks it ("de-AT" and "DE" are "de"), else none.
[[nodiscard]] std::optional<std::string> KnownLanguage(std::string_view tag);
// The cookie's choice when it names a known language, else the browser's most wanted known one, else "en".
[[nodiscard]] std::string ChooseLanguage(const std::optional<std::string>& choice, std::string_view acceptLanguage);

// Sets the thread's page language, and the address the page is for (where the language choice returns to),
// for as long as it lives.
class PageLanguage {
public:
    PageLanguage(std::string code, std::string address);
    ~PageLanguage();
    PageLanguage(const PageLanguage&) = delete;
    PageLanguage& operator=(const PageLanguage&) = delete;

    [[nodiscard]] static const std::string& current();
    [[nodiscard]] static const std::string& address();

private:
    std::string previous_;
    std::string previousAddress_;
};

// A text of the page in its language (marked with ZVARNE_TRANSLATE_NOOP where it is written).
[[nodiscard]] std::string Say(const char* context, const char* source);
[[nodiscard]] TextTranslator PageTranslator();
// A figure as the page's language writes it: a decimal comma in every language but English.
[[nodiscard]] std::string LocalFigure(std::string figure);

}  // namespace zvarne::web

#pragma once
// Texts a person reads are written in English in the code, marked with
// ZVARNE_TRANSLATE_NOOP(context, text) so that the translation tools find them
// (scripts/update-translations.sh). Code that lays out such texts takes a
// TextTranslator and asks it for each one: the window and the web view give the
// reader's language; files, CSV, JSON and zvarne-cli keep the English, because
// their readers are programs.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>

#define ZVARNE_TRANSLATE_NOOP(context, text) text

namespace zvarne {

using TextTranslator = std::function<std::string(const char* context, const char* source)>;

inline std::string KeepEnglish(const char* /*context*/, const char* source) { return source; }

// Puts values in for %1 ... %9, as Qt's QString::arg does, so that a translation may reorder them.
inline std::string FillIn(const std::string& text, std::initializer_list<std::string> values) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        if (text[i] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            filled += *(values.begin() + index);
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

}  // namespace zvarne

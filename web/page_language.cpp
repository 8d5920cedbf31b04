/*
 * Chooses a page's language and gives the code making that page its texts and figures in it. A
 * PageLanguage object sets the thread's current language and address for its lifetime and puts the
 * earlier ones back at its end. Say and LocalFigure read that state, so they need no language
 * argument; outside such an object they work in English.
 */
#include "web/page_language.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "web/web_catalog.h"

namespace zvarne::web {
namespace {

// One per thread, so pages made at the same time on different threads do not change each other's
// language.
thread_local std::string currentLanguage = "en";
thread_local std::string currentAddress = "/";

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// A weight of "q=0.8"; 1 without one, 0 for anything unreadable.
double weightOf(std::string_view parameters) {
    const std::size_t at = parameters.find("q=");
    if (at == std::string_view::npos) return 1;
    const std::string value(trimmed(parameters.substr(at + 2)));
    char* end = nullptr;
    const double weight = std::strtod(value.c_str(), &end);
    // A weight of 0 never beats the starting bestWeight of 0 in ChooseLanguage, so "q=0" and
    // unreadable weights both rule a language out.
    return end != value.c_str() && weight > 0 && weight <= 1 ? weight : 0;
}

}  // namespace

std::optional<std::string> KnownLanguage(std::string_view tag) {
    tag = trimmed(tag);
    // With neither separator both finds give npos and the whole tag is kept; "de-AT" is cut to
    // "de".
    std::string primary(tag.substr(0, std::min(tag.find('-'), tag.find('_'))));
    std::transform(primary.begin(), primary.end(), primary.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    for (const WebLanguage& language : kWebLanguages)
        if (primary == language.code) return primary;
    return std::nullopt;
}

std::string ChooseLanguage(const std::optional<std::string>& choice, std::string_view acceptLanguage) {
    // A choice that is not a known language is passed over, and the header decides.
    if (choice)
        if (auto known = KnownLanguage(*choice)) return *known;
    std::string best = "en";
    double bestWeight = 0;
    while (!acceptLanguage.empty()) {
        const std::size_t comma = acceptLanguage.find(',');
        const std::string_view item = acceptLanguage.substr(0, comma);
        acceptLanguage = comma == std::string_view::npos ? std::string_view() : acceptLanguage.substr(comma + 1);
        const std::size_t semicolon = item.find(';');
        const double weight = semicolon == std::string_view::npos ? 1 : weightOf(item.substr(semicolon + 1));
        // The first of equal weights wins, as the browser lists them by preference.
        if (auto known = KnownLanguage(item.substr(0, semicolon)); known && weight > bestWeight) {
            best = *known;
            bestWeight = weight;
        }
    }
    return best;
}

PageLanguage::PageLanguage(std::string code, std::string address)
    : previous_(std::exchange(currentLanguage, std::move(code))),
      previousAddress_(std::exchange(currentAddress, std::move(address))) {}

PageLanguage::~PageLanguage() {
    currentLanguage = std::move(previous_);
    currentAddress = std::move(previousAddress_);
}

const std::string& PageLanguage::current() { return currentLanguage; }

const std::string& PageLanguage::address() { return currentAddress; }

std::string Say(const char* context, const char* source) { return Translated(currentLanguage, context, source); }

TextTranslator PageTranslator() {
    // The language is copied into the function, which therefore keeps it after the PageLanguage
    // ends or on another thread.
    return [language = currentLanguage](const char* context, const char* source) {
        return Translated(language, context, source);
    };
}

std::string LocalFigure(std::string figure) {
    if (currentLanguage == "en") return figure;
    std::size_t i = figure.find_first_not_of(' ');
    if (i != std::string::npos && figure[i] == '-') ++i;
    const std::size_t point = figure.find('.', i);
    if (point == std::string::npos || point == i) return figure;
    // Only a plain number gets the comma: "-12.5" becomes "-12,5", while "1.2.3" stops at its
    // second point and "12.5 kg" at its letter, both returned unchanged.
    for (std::size_t k = i; k < figure.size(); ++k)
        if (k != point && (figure[k] < '0' || figure[k] > '9') && figure[k] != ' ') return figure;
    figure[point] = ',';
    return figure;
}

}  // namespace zvarne::web

/*
 * Looks up page texts in a hash map that is built from the entry table at the first lookup and
 * only read after that. A text without an entry comes back as it was given.
 */
#include "web/web_catalog.h"

#include <string>
#include <unordered_map>

namespace zvarne::web {
namespace {

// language, context and source joined by NUL, which no text holds.
std::string keyOf(std::string_view language, std::string_view context, std::string_view source) {
    std::string key;
    key.reserve(language.size() + context.size() + source.size() + 2);
    key.append(language).push_back('\0');
    key.append(context).push_back('\0');
    key.append(source);
    return key;
}

const std::unordered_map<std::string, const char*>& catalog() {
    static const std::unordered_map<std::string, const char*> entries = [] {
        std::unordered_map<std::string, const char*> made;
        for (std::size_t i = 0; i < kCatalogEntryCount; ++i) {
            const CatalogEntry& e = kCatalogEntries[i];
            // emplace keeps the first of two entries with an equal key, so a later duplicate in
            // the table has no effect.
            made.emplace(keyOf(e.language, e.context, e.source), e.translation);
        }
        return made;
    }();
    return entries;
}

}  // namespace

std::string Translated(std::string_view language, std::string_view context, const char* source) {
    // Returns before the map is built or searched, so English needs no entries.
    if (language == "en") return source;
    const auto& entries = catalog();
    const auto found = entries.find(keyOf(language, context, source));
    return found == entries.end() ? std::string(source) : std::string(found->second);
}

}  // namespace zvarne::web

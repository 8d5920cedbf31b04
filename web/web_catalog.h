#pragma once
// The web view's translations, built from translation/zvarne_CODE.ts when
// zvarne-web is built (cmake/ts_catalog.py): the contexts "Web" and "Report".

#include <cstddef>
#include <string>
#include <string_view>

namespace zvarne::web {

struct CatalogEntry {
    const char* language;
    const char* context;
    const char* source;
    const char* translation;
};
extern const CatalogEntry kCatalogEntries[];
extern const std::size_t kCatalogEntryCount;

// The translation of `source` in `language`, or the source itself when there is none.
[[nodiscard]] std::string Translated(std::string_view language, std::string_view context, const char* source);

}  // namespace zvarne::web

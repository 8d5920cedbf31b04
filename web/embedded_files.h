#pragma once
// The page templates and the stylesheet, built into the program so that a
// server runs from its binary alone.

#include <string_view>

namespace zvarne::web {

// The file of web/templates named `name` ("page_head.mustache", "style.css"); empty when there is none.
[[nodiscard]] std::string_view EmbeddedFile(std::string_view name);

}  // namespace zvarne::web

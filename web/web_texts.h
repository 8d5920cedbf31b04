#pragma once
// The texts the web view's templates mark [[like this]].

#include <span>

namespace zvarne::web {

[[nodiscard]] std::span<const char* const> TemplateTexts();

}  // namespace zvarne::web

#pragma once
// A PDF file drawn whole in memory on A4 pages with 15 mm margins, then
// written in one piece: an older file of the name stays whole when anything fails.

#include <QPageLayout>
#include <QString>

#include <functional>
#include <string>

#include "base/result.h"
#include "base/translation.h"

class QPdfWriter;

namespace zvarne::printing {

// The pages could not be drawn: a failure of WritePdfFile that no file system caused.
inline constexpr const char* kPdfNotDrawn = ZVARNE_TRANSLATE_NOOP("Messages", "it could not be drawn");
// kPdfNotDrawn as WritePdfFile reports it, in the chosen language.
[[nodiscard]] std::string PdfNotDrawnText();

// `draw` paints the pages on the writer and says whether it could. On
// failure the message is PdfNotDrawnText() or why the file could not be written.
Status WritePdfFile(const std::string& path, const QString& title, QPageLayout::Orientation orientation,
                    const std::function<bool(QPdfWriter&)>& draw);

}  // namespace zvarne::printing

#pragma once
// A report on paper. The layout is given in tenths of a millimetre from the
// top-left corner of the printable area: the title frame with the title and
// "Page: p/n", the information box on page 1, the column headings, and the
// rows exactly as the list holds them. It is not scaled to the paper.

#include <QFont>
#include <QSizeF>
#include <QString>

#include <cstddef>
#include <span>
#include <string>

#include "printing/view_fonts.h"
#include "report/printed_report.h"

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace zvarne::printing {

// Sets the painter to tenths of a millimetre on the device, from the corner of its page.
void UseTenthsOfMillimetre(QPainter& painter, const QPaintDevice& device);
// The device's printable area in tenths of a millimetre.
[[nodiscard]] QSizeF PageSizeInTenths(const QPaintDevice& device);
// The title frame at the top of a page, `width` wide and 8 mm high: the title
// on the left, "Page: p/n" on the right. The painter's pen draws the frame.
void PrintTitleFrame(QPainter& painter, const QString& title, int page, int pages, double width,
                     const QFont& titleFont);
// Draws page `page` (1-based) with the painter in tenths of a millimetre.
void PrintReportPage(QPainter& painter, const report::PrintedReport& report, int page, const ViewFonts& fonts);
// The information box of page 1.
void PrintHeaderBox(QPainter& painter, const report::HeaderBoxTexts& texts, const QFont& rowFont);

// A report's cell as a person reads it, on screen and on paper: the report's own words (" OK    ",
// " total: ", "Session", ...) in the chosen language, a figure with the language's decimal point.
[[nodiscard]] QString ShownCell(const std::string& cell);
// Whether the column holds what the user typed (the serie report's assignments): shown as typed, never translated.
[[nodiscard]] bool HoldsTypedText(std::span<const report::Column> columns, std::size_t column);

// Every page from `first` to `last` (0: the last page) on a printer or a PDF
// writer. False when the device cannot be painted on.
[[nodiscard]] bool PrintReport(QPagedPaintDevice& device, const report::PrintedReport& report, const ViewFonts& fonts,
                               int first = 1, int last = 0);

}  // namespace zvarne::printing

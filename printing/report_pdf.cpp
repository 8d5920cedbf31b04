/*
 * Prints a report through WritePdfFile on upright A4 pages and words its two kinds of failure,
 * pages not drawn and file not written, as separate messages.
 */
#include "printing/report_pdf.h"

#include <QPdfWriter>

#include "printing/pdf_file.h"
#include "printing/report_printer.h"
#include "translation/translation.h"

namespace zvarne::printing {

Status WriteReportPdf(const report::PrintedReport& report, const std::string& path) {
    const Status written =
        WritePdfFile(path, QString::fromStdString(report.title), QPageLayout::Portrait,
                     [&report](QPdfWriter& writer) { return PrintReport(writer, report, ViewFonts()); });
    if (written) return {};
    // Status carries only text here, so the kind of failure is told by comparing with the very
    // string WritePdfFile returns.
    if (written.error() == PdfNotDrawnText())
        return Fail(translation::Tr("Messages", "The PDF of the report could not be drawn.").toStdString());
    // The path and the reason go in byte for byte.
    return Fail(FillIn(translation::Tr("Messages", "The PDF could not be written to %1: %2").toStdString(),
                       {path, written.error()}));
}

}  // namespace zvarne::printing

#include "printing/report_pdf.h"

#include <QPdfWriter>

#include "printing/pdf_file.h"
#include "printing/report_printer.h"

namespace zvarne::printing {

std::string WriteReportPdf(const report::PrintedReport& report, const std::string& path) {
    const PdfWritten written =
        WritePdfFile(path, QString::fromStdString(report.title), QPageLayout::Portrait,
                     [&report](QPdfWriter& writer) { return PrintReport(writer, report, ViewFonts()); });
    if (!written.drawn) return "The PDF of the report could not be drawn.";
    if (!written.reason.empty()) return "The PDF could not be written to " + path + ": " + written.reason;
    return {};
}

}  // namespace zvarne::printing

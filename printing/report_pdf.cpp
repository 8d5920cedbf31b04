#include "printing/report_pdf.h"

#include <QPdfWriter>

#include "printing/pdf_file.h"
#include "printing/report_printer.h"

namespace zvarne::printing {

Status WriteReportPdf(const report::PrintedReport& report, const std::string& path) {
    const Status written =
        WritePdfFile(path, QString::fromStdString(report.title), QPageLayout::Portrait,
                     [&report](QPdfWriter& writer) { return PrintReport(writer, report, ViewFonts()); });
    if (written) return {};
    if (written.error() == kPdfNotDrawn) return Fail("The PDF of the report could not be drawn.");
    return Fail("The PDF could not be written to " + path + ": " + written.error());
}

}  // namespace zvarne::printing

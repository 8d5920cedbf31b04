#include "printing/report_pdf.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "files/atomic_file.h"
#include "printing/report_printer.h"

namespace zvarne::printing {

std::string WriteReportPdf(const report::PrintedReport& report, const std::string& path) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setCreator(QStringLiteral("Zvarne"));
        writer.setTitle(QString::fromStdString(report.title));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                         QPageLayout::Millimeter));
        if (!PrintReport(writer, report, ViewFonts())) return "The PDF of the report could not be drawn.";
    }
    const QByteArray& bytes = pdf.data();
    std::string reason;
    if (files::WriteFileAtomically(path, std::vector<std::uint8_t>(bytes.begin(), bytes.end()), &reason)) return {};
    return "The PDF could not be written to " + path + ": " + reason;
}

}  // namespace zvarne::printing

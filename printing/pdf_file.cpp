#include "printing/pdf_file.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

#include <vector>

#include "files/atomic_file.h"

namespace zvarne::printing {

PdfWritten WritePdfFile(const std::string& path, const QString& title, QPageLayout::Orientation orientation,
                        const std::function<bool(QPdfWriter&)>& draw) {
    PdfWritten written;
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setCreator(QStringLiteral("Zvarne"));
        writer.setTitle(title);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        written.drawn = draw(writer);
    }  // the writer ends the document here
    if (!written.drawn) return written;
    const QByteArray& bytes = pdf.data();
    if (!files::WriteFileAtomically(path, std::vector<std::uint8_t>(bytes.begin(), bytes.end()), &written.reason) &&
        written.reason.empty())
        written.reason = "it could not be written";
    return written;
}

}  // namespace zvarne::printing

#include "printing/pdf_file.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

#include <vector>

#include "files/atomic_file.h"

namespace zvarne::printing {

Status WritePdfFile(const std::string& path, const QString& title, QPageLayout::Orientation orientation,
                    const std::function<bool(QPdfWriter&)>& draw) {
    bool drawn = false;
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setCreator(QStringLiteral("Zvarne"));
        writer.setTitle(title);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        drawn = draw(writer);
    }  // the writer ends the document here
    if (!drawn) return Fail(kPdfNotDrawn);
    const QByteArray& bytes = pdf.data();
    const Status written = files::WriteFileAtomically(path, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    if (!written && written.error().empty()) return Fail("it could not be written");
    return written;
}

}  // namespace zvarne::printing

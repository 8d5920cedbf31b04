/*
 * Has a caller paint pages into a memory buffer and passes the finished bytes to the atomic file
 * writer, so a failed drawing returns before the path is touched.
 */
#include "printing/pdf_file.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

#include <vector>

#include "files/atomic_file.h"
#include "translation/translation.h"

namespace zvarne::printing {

// Translated at each call, so comparing it with an earlier failure's text needs the same language
// at both times.
std::string PdfNotDrawnText() { return translation::TrMarked("Messages", kPdfNotDrawn).toStdString(); }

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
    if (!drawn) return Fail(PdfNotDrawnText());
    // Taken only once the writer is destroyed; before that the document's closing part may be
    // missing.
    const QByteArray& bytes = pdf.data();
    const Status written = files::WriteFileAtomically(path, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    // Callers put the reason into a sentence, so it must not be empty.
    if (!written && written.error().empty())
        return Fail(translation::Tr("Messages", "it could not be written").toStdString());
    return written;
}

}  // namespace zvarne::printing

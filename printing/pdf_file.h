#pragma once
// A PDF file drawn whole in memory on A4 pages with 15 mm margins, then
// written in one piece: an older file of the name stays whole when anything fails.

#include <QPageLayout>
#include <QString>

#include <functional>
#include <string>

class QPdfWriter;

namespace zvarne::printing {

struct PdfWritten {
    bool drawn = false;  // `draw` painted every page
    std::string reason;  // why the file could not be written; empty when it was
    [[nodiscard]] bool ok() const { return drawn && reason.empty(); }
};

// `draw` paints the pages on the writer and says whether it could.
PdfWritten WritePdfFile(const std::string& path, const QString& title, QPageLayout::Orientation orientation,
                        const std::function<bool(QPdfWriter&)>& draw);

}  // namespace zvarne::printing

#include "printing/report_printer.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include "translation/translation.h"

namespace zvarne::printing {
namespace {

constexpr double kUnitsPerInch = 254.0;  // tenths of a millimetre

// The layout's rectangles count y upwards from the top edge (every y at or
// below 0); the painter counts downwards.
QRectF paper(int left, int top, int right, int bottom) { return QRectF(left, -top, right - left, top - bottom); }

void text(QPainter& painter, const QRectF& rect, Qt::Alignment alignment, const QString& content) {
    painter.drawText(rect, static_cast<int>(alignment | Qt::AlignVCenter | Qt::TextSingleLine), content);
}

void text(QPainter& painter, const QRectF& rect, Qt::Alignment alignment, const std::string& content) {
    text(painter, rect, alignment, QString::fromStdString(content));
}

QString onOneLine(QString header) { return header.replace(QLatin1Char('\n'), QLatin1Char(' ')); }

}  // namespace

void UseTenthsOfMillimetre(QPainter& painter, const QPaintDevice& device) {
    painter.resetTransform();
    painter.scale(device.logicalDpiX() / kUnitsPerInch, device.logicalDpiY() / kUnitsPerInch);
}

QSizeF PageSizeInTenths(const QPaintDevice& device) {
    return {device.width() * kUnitsPerInch / device.logicalDpiX(),
            device.height() * kUnitsPerInch / device.logicalDpiY()};
}

void PrintTitleFrame(QPainter& painter, const QString& title, int page, int pages, double width,
                     const QFont& titleFont) {
    painter.setFont(titleFont);
    painter.drawLine(QLineF(0, 0, width, 0));
    painter.drawLine(QLineF(width, 0, width, 80));
    painter.drawLine(QLineF(width, 80, 0, 80));
    painter.drawLine(QLineF(0, 80, 0, 0));
    const auto right = static_cast<int>(width);
    text(painter, paper(100, 0, right - 800, -80), Qt::AlignLeft, title);
    text(painter, paper(right - 800, 0, right - 100, -80), Qt::AlignRight,
         translation::Tr("Report", "Page: %1/%2").arg(page).arg(pages));
}

void PrintHeaderBox(QPainter& painter, const report::HeaderBoxTexts& texts, const QFont& rowFont) {
    constexpr int kLeft = 0, kTop = -160, kRight = 1800, kBottom = -400;
    constexpr int kMid = kLeft + (kRight - kLeft) / 2 + 30;
    constexpr int kQ3 = kLeft + (kRight - kLeft) * 3 / 4 - 60;
    painter.save();
    painter.setBrush(Qt::white);
    painter.drawRect(paper(kLeft, kTop, kRight, kBottom));
    painter.setFont(rowFont);
    text(painter, paper(kLeft + 30, kTop - 65, kMid, kTop - 95), Qt::AlignLeft, texts.testNumber);
    text(painter, paper(kLeft + 30, kTop - 110, kMid, kTop - 140), Qt::AlignLeft, texts.name);
    if (texts.assignment) text(painter, paper(kMid, kTop - 110, kQ3, kTop - 140), Qt::AlignLeft, *texts.assignment);
    text(painter, paper(kLeft + 30, kTop - 155, kMid, kTop - 185), Qt::AlignLeft, texts.date);
    // The kind of test is a fixed text that some languages make longer: it may use the box's free right part.
    const QString kind = QString::fromStdString(texts.testKind);
    const QRectF kindRoom = paper(kMid, kTop - 155, kQ3, kTop - 185);
    const bool kindFits =
        painter.boundingRect(kindRoom, Qt::AlignLeft | Qt::TextSingleLine, kind).width() <= kindRoom.width();
    text(painter, kindFits ? kindRoom : paper(kMid, kTop - 155, kRight - 30, kTop - 185), Qt::AlignLeft, kind);
    painter.restore();
}

void PrintReportPage(QPainter& painter, const report::PrintedReport& report, int page, const ViewFonts& fonts) {
    const int pages = report::PrintedPageCount(report.rows.size());
    painter.save();
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));

    const int headingTop = page == 1 ? -480 : -160;
    const int firstRowTop = headingTop - 80;

    PrintTitleFrame(painter, QString::fromStdString(report.title), page, pages, 1800, fonts.titleFont);
    if (page == 1) PrintHeaderBox(painter, report.box, fonts.rowFont);

    std::vector<int> edges{0};
    for (const report::Column& column : report.columns) edges.push_back(edges.back() + column.printWidth);
    painter.setFont(fonts.columnFont);
    for (std::size_t c = 0; c < report.columns.size(); ++c) {
        text(painter, paper(edges[c], headingTop, edges[c + 1] - 10, headingTop - 80), Qt::AlignRight,
             onOneLine(translation::TrMarked("Report", report.columns[c].header)));
    }
    painter.setFont(fonts.rowFont);
    const report::PageRows rows = report::RowsOfPage(page, report.rows.size());
    for (std::size_t r = rows.first; r < rows.end; ++r) {
        const int top = firstRowTop - 80 * static_cast<int>(r - rows.first);
        const report::Row& row = report.rows[r];
        for (std::size_t c = 0; c < report.columns.size() && c < row.size(); ++c)
            text(painter, paper(edges[c], top, edges[c + 1] - 30, top - 80), Qt::AlignRight,
                 HoldsTypedText(report.columns, c) ? QString::fromStdString(row[c]) : ShownCell(row[c]));
    }
    painter.restore();
}

QString ShownCell(const std::string& cell) {
    // A cell that is one of the report's marked words has a translation; any other keeps its text.
    const QString word = translation::TrMarked("Report", cell.c_str());
    if (word != QString::fromStdString(cell)) return word;
    return translation::LocalizedCell(cell);
}

bool HoldsTypedText(std::span<const report::Column> columns, std::size_t column) {
    // Only the serie report lists what was typed: the assignment in its second column.
    return columns.data() == report::SerieColumns().data() && column == report::kSerieAssignmentColumn;
}

bool PrintReport(QPagedPaintDevice& device, const report::PrintedReport& report, const ViewFonts& fonts, int first,
                 int last) {
    const int pages = report::PrintedPageCount(report.rows.size());
    if (last <= 0 || last > pages) last = pages;
    first = std::max(first, 1);
    QPainter painter;
    if (!painter.begin(&device)) return false;
    for (int page = first; page <= last; ++page) {
        if (page > first && !device.newPage()) return false;
        UseTenthsOfMillimetre(painter, device);
        PrintReportPage(painter, report, page, fonts);
    }
    return painter.end();
}

}  // namespace zvarne::printing

/*
 * Lays the statistics out on two pages of a paged device. PrintStatistics computes the figures
 * once, so that the table and the chart of means agree, and calls startPage on each page for the
 * width that page's coordinates are based on. The table is placed from column edges worked out in
 * advance. Each chart is built in a temporary scene, filled by the same functions the window uses,
 * and rendered into its rectangle on the page.
 */
#include "results/statistics_report.h"

#include <QChart>
#include <QDateTime>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <functional>

#include "printing/report_printer.h"
#include "printing/view_fonts.h"
#include "translation/translation.h"

namespace zvarne::results {
namespace {

// The width the pages are laid out for (A4 landscape within 15 mm margins);
// a narrower page draws them smaller.
constexpr double kLayoutWidth = 2670;
// Like the other lengths of the layout, in tenths of a millimetre before any scaling: 80 is 8 mm
// on a page of full width.
constexpr double kTitleHeight = 80;
constexpr double kTableTop = 200;
constexpr double kHeadingRowHeight = 100;
constexpr double kRowHeight = 50;
constexpr double kCellPadding = 15;
constexpr double kSerieColumnWidth = 120;
constexpr double kAssignmentColumnWidth = 360;
constexpr double kChartGap = 40;
// A chart is laid out at 4 of its units a millimetre, a little under a screen's, so
// that its fonts and lines keep their proportions, then drawn to size as vectors.
constexpr double kChartUnitsPerTenth = 0.4;

QString fromText(const std::string& text) { return QString::fromStdString(text); }

// Tenths of a millimetre, scaled down when the page is narrower than the layout; the width to lay out in.
double startPage(QPainter& painter, const QPagedPaintDevice& device) {
    printing::UseTenthsOfMillimetre(painter, device);
    const QSizeF page = printing::PageSizeInTenths(device);
    // Only ever shrinks. A page 1800 wide gets 1800 / 2670 = 0.674, and dividing by it again below
    // gives 2670 - 15 = 2655 to lay out in. On a wider page fit stays 1 and the extra width goes
    // to the layout.
    const double fit = std::min(1.0, page.width() / kLayoutWidth);
    painter.scale(fit, fit);
    return page.width() / fit - kCellPadding;  // the frame's pen and the last figure kept off the edge
}

// The page height in the scaled units of startPage, found from the page's proportions. As width
// already lacks the padding, the result falls a little short of the real height: 1800 by 1200 and
// a width of 2655 give 1770, not 1780.
double pageHeight(const QPagedPaintDevice& device, double width) {
    const QSizeF page = printing::PageSizeInTenths(device);
    return page.height() * width / page.width();
}

void drawTable(QPainter& painter, double width, const report::SessionStatistics& statistics,
               report::StimulusSplit split) {
    const std::vector<const char*>& columns = report::StatisticsColumns();
    // The figures share what the two fixed columns leave, hence the 2 taken off the count: 12
    // columns on a width of 2655 would get (2655 - 480) / 10 = 217.5 each.
    const double figureWidth =
        (width - kSerieColumnWidth - kAssignmentColumnWidth) / static_cast<double>(columns.size() - 2);
    // Holds one entry more than there are columns: column c runs from edges[c] to edges[c + 1].
    std::vector<double> edges{0};
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const double w = c == 0                           ? kSerieColumnWidth
                         : c == report::kAssignmentColumn ? kAssignmentColumnWidth
                                                          : figureWidth;
        edges.push_back(edges.back() + w);
    }
    const auto cell = [&](std::size_t column, double top, double height) {
        return QRectF(edges[column] + kCellPadding, top, edges[column + 1] - edges[column] - 2 * kCellPadding, height);
    };
    const auto alignment = [](std::size_t column) {
        return (column == report::kAssignmentColumn ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
    };

    const QFont headingFont = printing::ViewFonts::make(20, true);
    const QFont rowFont = printing::ViewFonts::make(24, false);
    painter.setFont(headingFont);
    for (std::size_t c = 0; c < columns.size(); ++c)
        painter.drawText(cell(c, kTableTop, kHeadingRowHeight), alignment(c) | Qt::TextWordWrap,
                         translation::TrMarked("Report", columns[c]));
    double top = kTableTop + kHeadingRowHeight;
    painter.drawLine(QLineF(0, top, width, top));

    painter.setFont(rowFont);
    const QFontMetricsF metrics(rowFont);
    const auto rows = report::StatisticsTableRows(statistics, split);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r + 1 == rows.size()) painter.drawLine(QLineF(0, top, width, top));  // the session under the series
        // The second bound keeps cell() within edges, which has places only for the headed
        // columns.
        for (std::size_t c = 0; c < rows[r].size() && c < columns.size(); ++c) {
            const QRectF place = cell(c, top, kRowHeight);
            // A long assignment is shortened and shown as typed; a figure never is.
            const QString content =
                c == report::kAssignmentColumn ? fromText(rows[r][c]) : printing::ShownCell(rows[r][c]);
            painter.drawText(
                place, alignment(c),
                c == report::kAssignmentColumn ? metrics.elidedText(content, Qt::ElideRight, place.width()) : content);
        }
        top += kRowHeight;
    }
    painter.drawLine(QLineF(0, top, width, top));
}

void drawChart(QPainter& painter, const QRectF& target, const std::function<void(QChart&)>& fill) {
    // A target 1300 wide, 130 mm, is laid out 520 units wide. Both rectangles have the same
    // proportions, so the rendering fills the target without distortion.
    const QRectF laidOut(QPointF(0, 0), target.size() * kChartUnitsPerTenth);
    QGraphicsScene scene;
    auto* chart = new QChart;  // the scene's
    scene.addItem(chart);
    // The scene is rendered straight away, so an animation would be caught at its start.
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setDropShadowEnabled(false);
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setGeometry(laidOut);
    fill(*chart);
    // No event loop runs between filling and rendering, so the pending layout has to be carried
    // out by hand, or the chart could be drawn with its parts not yet in place.
    chart->layout()->activate();
    scene.setSceneRect(laidOut);
    painter.save();
    scene.render(&painter, target, laidOut);
    painter.restore();
}

}  // namespace

// All texts go into one arg() call, which replaces the markers in a single pass; with chained
// calls, a subject typed as "%2" would be taken for a marker. The custom setup's name is a word of
// the program and is translated, while other names stay as typed. The start is shown in local
// time.
QString StatisticsHeading(const engine::SessionStore& store, report::StimulusSplit split) {
    const QDateTime start = QDateTime::fromSecsSinceEpoch(store.startTime);
    const QString subject =
        store.subject.name.empty() ? translation::Tr("Statistics", "no subject chosen") : fromText(store.subject.name);
    return translation::Tr("Statistics", "Subject: %1     Session of %2 at %3     Setup: %4     Figures of: %5")
        .arg(subject, translation::ShownDate(start, QStringLiteral("dd.MM.yyyy")),
             start.toString(QStringLiteral("HH:mm:ss")),
             store.setupName == report::kCustomSetupName ? translation::TrMarked("Report", report::kCustomSetupName)
                                                         : fromText(store.setupName),
             translation::TrMarked("Report", report::SplitName(split)));
}

// Returns false if painting cannot begin, the second page cannot be started or painting cannot be
// ended. On an early return the painter's destructor closes the painting.
bool PrintStatistics(QPagedPaintDevice& device, const engine::SessionStore& store,
                     const std::vector<ProgressPoint>& history, report::StimulusSplit split) {
    const printing::ViewFonts fonts;
    const report::SessionStatistics statistics = report::ComputeStatistics(store);
    QPainter painter;
    if (!painter.begin(&device)) return false;
    painter.setRenderHint(QPainter::Antialiasing);

    double width = startPage(painter, device);
    painter.setPen(QPen(Qt::black, 1));
    const QString title = translation::TrMarked("Statistics", kStatisticsTitle);
    printing::PrintTitleFrame(painter, title, 1, kStatisticsPages, width, fonts.titleFont);
    painter.setFont(fonts.rowFont);
    // Shortened in the middle, so that the subject at the front and the split at the end stay
    // readable.
    painter.drawText(QRectF(0, kTitleHeight + 30, width, 60), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(fonts.rowFont).elidedText(StatisticsHeading(store, split), Qt::ElideMiddle, width));
    drawTable(painter, width, statistics, split);

    if (!device.newPage()) return false;
    width = startPage(painter, device);
    printing::PrintTitleFrame(painter, title, 2, kStatisticsPages, width, fonts.titleFont);
    const double top = kTitleHeight + kChartGap;
    const double half = (width - kChartGap) / 2;
    // Two rows of charts with a gap between and one below: a height of 1790 gives (1790 - 120 -
    // 40) / 2 = 815. The two upper charts share the width, the progress has a row to itself.
    const double height = (pageHeight(device, width) - top - kChartGap) / 2;
    drawChart(painter, QRectF(0, top, half, height),
              [&](QChart& chart) { FillDistribution(chart, store, store.shownSerie); });
    drawChart(painter, QRectF(half + kChartGap, top, half, height),
              [&](QChart& chart) { FillSerieMeans(chart, statistics); });
    drawChart(painter, QRectF(0, top + height + kChartGap, width, height),
              [&](QChart& chart) { FillProgress(chart, history); });
    return painter.end();
}

}  // namespace zvarne::results

/*
 * Presents a report as a read-only table whose rows can be selected. Each showReport call empties
 * the table, sets up the columns and then fills in the rows. That order matters, because
 * setupColumns records each column's alignment in leftAligned_, and insertRows uses that list both
 * to align cells and to limit how many it takes from a row.
 */
#include "results/zvarne_list.h"

#include <QFontMetrics>
#include <QHeaderView>

#include <algorithm>

#include "printing/report_printer.h"
#include "report/hit_value_text.h"
#include "results/two_line_header.h"
#include "translation/translation.h"

namespace zvarne::results {

ZvarneList::ZvarneList(QWidget* parent) : QTableWidget(parent), header_(new CMLHeaderCtrl(this)) {
    setObjectName(QString::number(kControlId));
    setHorizontalHeader(header_);
    verticalHeader()->hide();
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);  // compact report rows
}

void ZvarneList::showReport(const report::ReportModel& report) {
    setRowCount(0);
    setColumnCount(0);
    // setupColumns appends to this list, so flags left from an earlier report would shift the
    // alignment of the new columns.
    leftAligned_.clear();
    setupColumns(report.columns());
    insertRows(report.columns(), report.rows());
}

namespace {
// Room left and right of a column title drawn by the two-line header.
constexpr int kTitlePadding = 6;
}  // namespace

void ZvarneList::setupColumns(std::span<const report::Column> columns) {
    setColumnCount(static_cast<int>(columns.size()));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int column = static_cast<int>(i);
        auto* heading = new QTableWidgetItem(translation::TrMarked("Report", columns[i].header));
        if (report::IsHitValueHeading(columns[i].header))
            heading->setToolTip(translation::TrMarked("Report", report::kHitValueLegend));
        setHorizontalHeaderItem(column, heading);
        // A translated title may need more room than the English one the width was made for.
        int titleWidth = 0;
        if (translation::InTranslation()) {
            const QFontMetrics metrics(horizontalHeader()->font());
            // The heading is drawn on separate lines, so the widest line counts, not the whole
            // text.
            for (const QString& line : heading->text().split(QLatin1Char('\n')))
                titleWidth = std::max(titleWidth, metrics.horizontalAdvance(line) + kTitlePadding);
        }
        // The width can only grow: with a screen width of 60, a widest line of 70 pixels gives 76,
        // while one of 40 gives 46 and the column stays at 60.
        setColumnWidth(column, std::max(columns[i].screenWidth, titleWidth));
        leftAligned_.push_back(columns[i].leftAligned);
    }
}

void ZvarneList::insertRows(std::span<const report::Column> columns, const std::vector<report::Row>& rows) {
    setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const report::Row& row = rows[r];
        const bool falseTest = report::ReportModel::isFalseRow(row);
        // A row shorter than the column list leaves its last cells without items, and surplus
        // cells in a longer row are dropped.
        for (std::size_t c = 0; c < row.size() && c < leftAligned_.size(); ++c) {
            auto* item = new QTableWidgetItem(printing::HoldsTypedText(columns, c) ? QString::fromStdString(row[c])
                                                                                   : printing::ShownCell(row[c]));
            item->setTextAlignment((leftAligned_[c] ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            item->setForeground(falseTest ? kFalseRowColour : QColor(Qt::black));
            setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
}

QString ZvarneList::cellText(int row, int column) const {
    // Cells that were never filled have no item and read as empty text, as do positions outside
    // the table.
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

std::vector<int> ZvarneList::selectedRowIndices() const {
    std::vector<int> rows;
    // The selection model promises no order, hence the sort. Table row r was filled from report
    // row r, so the results also index the rows of the report being shown.
    for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace zvarne::results

#include "zvarne_list.h"

#include <QHeaderView>
#include <algorithm>

#include "results/c_ml_header_ctrl.h"

namespace zvarne::results {

ZvarneList::ZvarneList(const engine::SessionStore& store, QWidget* parent)
    : QTableWidget(parent), store_(store), header_(new CMLHeaderCtrl(this)) {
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

void ZvarneList::ClearList() {
    setRowCount(0);
    setColumnCount(0);
    leftAligned_.clear();
}

void ZvarneList::SetupColumns(std::span<const Column> columns) {
    setColumnCount(static_cast<int>(columns.size()));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int column = static_cast<int>(i);
        setHorizontalHeaderItem(column, new QTableWidgetItem(QString::fromUtf8(columns[i].header)));
        setColumnWidth(column, columns[i].screenWidth);
        leftAligned_.push_back(columns[i].leftAligned);
    }
}

void ZvarneList::insertRows(const std::vector<Row>& rows) {
    setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        const bool falseTest = row.size() > kCorrectnessColumn && row[kCorrectnessColumn] == kFalseText;
        for (std::size_t c = 0; c < row.size() && c < leftAligned_.size(); ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(row[c]));
            item->setTextAlignment((leftAligned_[c] ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            item->setForeground(falseTest ? kFalseRowColour : QColor(Qt::black));
            setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
}

void ZvarneList::FillResponseList(int serie) {
    SetupColumns(ResponseColumns());
    insertRows(ResponseListRows(store_, serie));
}

void ZvarneList::FillSerieReport() {
    SetupColumns(SerieColumns());
    insertRows(SerieReportRows(store_, serieMeans_));
}

void ZvarneList::FillSortedSerieReport(int key) {
    SetupColumns(SerieColumns());
    insertRows(SortedSerieReportRows(store_, serieMeans_, key));
}

QString ZvarneList::cellText(int row, int column) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

std::vector<int> ZvarneList::selectedRowIndices() const {
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace zvarne::results

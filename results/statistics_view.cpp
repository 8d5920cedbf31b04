/*
 * Shows the figures of a session as a table above three charts. refresh() computes the statistics
 * from the store into statistics_ and redraws everything from them, the store and the history
 * source. Choosing another stimulus only rewrites the table from the statistics already held; the
 * charts do not depend on that choice. The print and PDF buttons are created here and reached
 * through their accessors.
 */
#include "results/statistics_view.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "printing/report_printer.h"
#include "report/hit_value_text.h"
#include "report/statistics_table.h"
#include "translation/translation.h"

namespace zvarne::results {

using translation::Tr;
using translation::TrMarked;

namespace {

// The view takes ownership of the new chart, and the parent of the view, so neither is deleted by
// hand.
QChartView* chartView(QWidget* parent) {
    auto* view = new QChartView(new QChart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(340, 240);
    QLegend* legend = view->chart()->legend();
    legend->setAlignment(Qt::AlignBottom);
    // A little smaller than the axes' text, so that "Bounce and Lunge" is read whole beside the other two.
    QFont font = legend->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    legend->setFont(font);
    return view;
}

}  // namespace

// The store is kept by reference and must outlive the window. Qt::Window makes this a window of
// its own even with a parent, which still deletes it. The history source may be empty.
StatisticsView::StatisticsView(const engine::SessionStore& store, History history, QWidget* parent)
    : QWidget(parent, Qt::Window), store_(store), history_(std::move(history)) {
    setObjectName(QStringLiteral("statistics"));
    setWindowTitle(Tr("Statistics", "Statistics"));
    stimulus_ = new QComboBox(this);
    stimulus_->setObjectName(QString::number(IdStimulus));
    // split() casts the chosen index straight to the enum, so this order must follow the enum's
    // values, and a further entry needs a higher limit there.
    for (const auto split :
         {report::StimulusSplit::All, report::StimulusSplit::Lunge, report::StimulusSplit::BounceAndLunge})
        stimulus_->addItem(TrMarked("Report", report::SplitName(split)));
    // Connected only after the entries are in: the first addItem moves the index from -1 to 0 and
    // would call fillTable() before table_ exists.
    connect(stimulus_, &QComboBox::currentIndexChanged, this, [this] { fillTable(); });
    print_ = new QPushButton(Tr("Statistics", "Print..."), this);
    print_->setObjectName(QString::number(IdPrint));
    pdf_ = new QPushButton(Tr("Statistics", "Export PDF..."), this);
    pdf_->setObjectName(QString::number(IdExportPdf));

    table_ = new QTableWidget(0, static_cast<int>(report::StatisticsColumns().size()), this);
    table_->setObjectName(QString::number(IdTable));
    QStringList headers;
    for (const char* column : report::StatisticsColumns()) headers << TrMarked("Report", column);
    // This also creates the header items, which the tooltips below need.
    table_->setHorizontalHeaderLabels(headers);
    for (int c = 0; c < table_->columnCount(); ++c)
        if (report::IsHitValueHeading(report::StatisticsColumns()[static_cast<std::size_t>(c)]))
            table_->horizontalHeaderItem(c)->setToolTip(TrMarked("Report", report::kHitValueLegend));
    legend_ = new QLabel(TrMarked("Report", report::kHitValueLegend), this);
    legend_->setObjectName(QString::number(IdHitValueLegend));
    legend_->setWordWrap(true);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setMinimumHeight(160);

    distribution_ = chartView(this);
    serieMeans_ = chartView(this);
    progress_ = chartView(this);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(Tr("Statistics", "Figures of:"), this));
    top->addWidget(stimulus_);
    top->addStretch();
    top->addWidget(print_);
    top->addWidget(pdf_);
    auto* charts = new QGridLayout;
    charts->addWidget(distribution_, 0, 0);
    charts->addWidget(serieMeans_, 0, 1);
    charts->addWidget(progress_, 0, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(table_, 1);
    layout->addWidget(legend_);
    layout->addLayout(charts, 2);
    resize(1100, 720);
    // Last, because it writes to the table and all three charts.
    refresh();
}

QChart* StatisticsView::distribution() const { return distribution_->chart(); }
QChart* StatisticsView::serieMeans() const { return serieMeans_->chart(); }
QChart* StatisticsView::progress() const { return progress_->chart(); }

// A combo box without a choice reports -1, which is taken as the first entry.
report::StimulusSplit StatisticsView::split() const {
    return static_cast<report::StimulusSplit>(std::clamp(stimulus_->currentIndex(), 0, 2));
}

// The statistics come first, since the table and the serie means read them. A source given to
// setHistory() shows only at the next call of this.
void StatisticsView::refresh() {
    statistics_ = report::ComputeStatistics(store_);
    fillTable();
    FillDistribution(*distribution_->chart(), store_, store_.shownSerie);
    FillSerieMeans(*serieMeans_->chart(), statistics_);
    // Calling an empty std::function would throw, so a missing source counts as no saved sessions
    // and the chart says so in its title.
    FillProgress(*progress_->chart(), history_ ? history_() : std::vector<ProgressPoint>{});
}

// Can be run again without leaking: the table owns its items, setItem deletes the one it replaces,
// and a smaller row count drops the rest.
void StatisticsView::fillTable() {
    const auto rows = report::StatisticsTableRows(statistics_, split());
    table_->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            // What the user typed as it is; the words and figures in the chosen language.
            auto* item = new QTableWidgetItem(c == report::kAssignmentColumn ? QString::fromStdString(rows[r][c])
                                                                             : printing::ShownCell(rows[r][c]));
            item->setTextAlignment((c == report::kAssignmentColumn ? Qt::AlignLeft : Qt::AlignRight) |
                                   Qt::AlignVCenter);
            table_->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    // After the filling, because the widths follow the texts now in the cells.
    table_->resizeColumnsToContents();
}

}  // namespace zvarne::results

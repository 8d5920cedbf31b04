#include "results/statistics_view.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "engine/action_code.h"

namespace zvarne::results {
namespace {

QString figure(const std::optional<double>& value, int decimals = 1) {
    return value ? QString::number(*value, 'f', decimals) : QStringLiteral("-");
}

QChartView* chartView(QWidget* parent) {
    auto* view = new QChartView(new QChart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(320, 240);
    view->chart()->legend()->setAlignment(Qt::AlignBottom);
    return view;
}

void clear(QChart& chart) {
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
}

}  // namespace

const std::vector<const char*>& StatisticsColumns() {
    static const std::vector<const char*> columns = {
        "Serie",       "Assignment", "Tests", "Correct",       "Wrong action", "Moved on No reaction",
        "Early start", "Other",      "n",     "RT mean",       "RT median",    "RT sd",
        "RT min",      "RT max",     "RT cv", "TT mean",       "TT median",    "TT sd",
        "TT min",      "TT max",     "TT cv", "Hit value mean"};
    return columns;
}

StatisticsView::StatisticsView(const engine::SessionStore& store, History history, QWidget* parent)
    : QWidget(parent, Qt::Window), store_(store), history_(std::move(history)) {
    setObjectName(QStringLiteral("statistics"));
    setWindowTitle(QStringLiteral("Statistics"));
    stimulus_ = new QComboBox(this);
    stimulus_->setObjectName(QString::number(IdStimulus));
    stimulus_->addItems({QStringLiteral("All stimuli"), QStringLiteral("Lunge"), QStringLiteral("Bounce and Lunge")});
    connect(stimulus_, &QComboBox::currentIndexChanged, this, [this] { fillTable(); });
    print_ = new QPushButton(QStringLiteral("Print..."), this);
    print_->setObjectName(QString::number(IdPrint));
    pdf_ = new QPushButton(QStringLiteral("Export PDF..."), this);
    pdf_->setObjectName(QString::number(IdExportPdf));

    table_ = new QTableWidget(0, static_cast<int>(StatisticsColumns().size()), this);
    table_->setObjectName(QString::number(IdTable));
    QStringList headers;
    for (const char* column : StatisticsColumns()) headers << QString::fromLatin1(column);
    table_->setHorizontalHeaderLabels(headers);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setMinimumHeight(160);

    distribution_ = chartView(this);
    serieMeans_ = chartView(this);
    progress_ = chartView(this);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Figures of:"), this));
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
    layout->addLayout(charts, 2);
    resize(1100, 720);
    refresh();
}

QChart* StatisticsView::distribution() const { return distribution_->chart(); }
QChart* StatisticsView::serieMeans() const { return serieMeans_->chart(); }
QChart* StatisticsView::progress() const { return progress_->chart(); }

void StatisticsView::refresh() {
    statistics_ = control::ComputeStatistics(store_);
    fillTable();
    drawDistribution();
    drawSerieMeans();
    drawProgress();
}

void StatisticsView::fillTable() {
    const int split = stimulus_->currentIndex();
    const auto pick = [split](const control::SplitStatistics& s) -> const control::GroupStatistics& {
        return split == 1 ? s.lunge : split == 2 ? s.bounceAndLunge : s.all;
    };
    table_->setRowCount(static_cast<int>(statistics_.series.size()) + 1);
    const auto fill = [this](int row, const QString& serie, const QString& assignment,
                             const control::GroupStatistics& g) {
        const control::OutcomeCounts& o = g.outcomes;
        const QStringList cells = {serie,
                                   assignment,
                                   QString::number(o.tests),
                                   QString::number(o.correct),
                                   QString::number(o.wrongAction),
                                   QString::number(o.movedOnNoReaction),
                                   QString::number(o.earlyStart),
                                   QString::number(o.other),
                                   QString::number(g.reactionMs.n),
                                   figure(g.reactionMs.mean),
                                   figure(g.reactionMs.median),
                                   figure(g.reactionMs.sd),
                                   figure(g.reactionMs.min, 0),
                                   figure(g.reactionMs.max, 0),
                                   figure(g.reactionMs.cv, 3),
                                   figure(g.totalMs.mean),
                                   figure(g.totalMs.median),
                                   figure(g.totalMs.sd),
                                   figure(g.totalMs.min, 0),
                                   figure(g.totalMs.max, 0),
                                   figure(g.totalMs.cv, 3),
                                   figure(g.hitValueMean, 2)};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment((c == 1 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            table_->setItem(row, c, item);
        }
    };
    int row = 0;
    for (const control::SerieStatistics& s : statistics_.series)
        fill(row++, QString::number(s.serie + 1), QString::fromStdString(s.assignment), pick(s.figures));
    fill(row, QStringLiteral("Session"), QString(), pick(statistics_.session));
    table_->resizeColumnsToContents();
}

void StatisticsView::drawDistribution() {
    QChart& chart = *distribution_->chart();
    clear(chart);
    const int serie = store_.shownSerie;
    chart.setTitle(QStringLiteral("Reaction times, serie %1 (10 ms bins)").arg(serie + 1));
    if (serie < 0 || serie > store_.currentSerie.load() || serie >= engine::kMaxSeries) return;
    const engine::Serie& shown = store_.series[static_cast<std::size_t>(serie)];
    // Bin -> count, for Lunge, Bounce and Lunge, and the false answers that moved. Times beyond the
    // last bin shown (a damaged file may hold any) count in it.
    std::map<std::int64_t, std::array<int, 3>> bins;
    const int count = std::clamp(shown.testCount.load(), 0, engine::kMaxTests);
    std::int64_t fastest = std::numeric_limits<std::int64_t>::max();
    for (int t = 0; t < count; ++t) {
        const engine::TestRecord& test = shown.tests[static_cast<std::size_t>(t)];
        if (test.reactionTime > 0) fastest = std::min<std::int64_t>(fastest, test.reactionTime);
    }
    const std::int64_t firstBin = fastest / kBinMs * kBinMs;
    const std::int64_t lastBin = firstBin + (kMaxBins - 1) * kBinMs;
    for (int t = 0; t < count; ++t) {
        const engine::TestRecord& test = shown.tests[static_cast<std::size_t>(t)];
        if (test.reactionTime <= 0) continue;
        const bool counted = engine::IsCorrectAnswer(test.actionCode) && test.actionCode != 0;
        const std::int32_t expected = engine::ExpectedAction(test.actionCode);
        if (counted && expected != 1 && expected != 2) continue;  // no stimulus of its own to colour
        const int kind = !counted ? 2 : expected == 2 ? 1 : 0;
        const std::int64_t bin = std::min<std::int64_t>(test.reactionTime / kBinMs * kBinMs, lastBin);
        ++bins[bin][static_cast<std::size_t>(kind)];
    }
    if (bins.empty()) {
        chart.setTitle(chart.title() + QStringLiteral(": no reaction times"));
        return;
    }
    auto* lunge = new QBarSet(QStringLiteral("Lunge"));
    auto* bounce = new QBarSet(QStringLiteral("Bounce and Lunge"));
    auto* falseAnswers = new QBarSet(QStringLiteral("False answers"));
    lunge->setColor(QColor(220, 40, 40));
    bounce->setColor(QColor(40, 170, 60));
    falseAnswers->setColor(QColor(120, 120, 120));
    std::vector<std::int64_t> shownBins;
    int highest = 0;
    for (std::int64_t bin = bins.begin()->first; bin <= bins.rbegin()->first; bin += kBinMs) {
        const auto found = bins.find(bin);
        const std::array<int, 3> counts = found == bins.end() ? std::array<int, 3>{} : found->second;
        *lunge << counts[0];
        *bounce << counts[1];
        *falseAnswers << counts[2];
        highest = std::max({highest, counts[0] + counts[1] + counts[2]});
        shownBins.push_back(bin);
    }
    // One wide bar a bin, its kinds stacked: side by side, many bins would leave hairlines.
    auto* series = new QStackedBarSeries;
    series->append({lunge, bounce, falseAnswers});
    series->setBarWidth(0.9);
    chart.addSeries(series);
    // A label every few bins, so that each stays readable whatever the spread.
    auto* x = new QCategoryAxis;
    const auto bars = static_cast<qreal>(shownBins.size());
    x->setRange(-0.5, bars - 0.5);
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const std::size_t step = (shownBins.size() + kMostBinLabels - 1) / kMostBinLabels;
    for (std::size_t i = 0; i < shownBins.size(); i += step)
        x->append(QString::number(shownBins[i]), static_cast<qreal>(i));
    x->setTitleText(QStringLiteral("ms (bins from)"));
    auto* y = new QValueAxis;
    // Whole tests on whole ticks.
    const int top = std::max(highest, 1);
    y->setRange(0, top);
    y->setTickCount(top <= 10 ? top + 1 : 6);
    y->setLabelFormat(QStringLiteral("%d"));
    y->setTitleText(QStringLiteral("tests"));
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
}

void StatisticsView::drawSerieMeans() {
    QChart& chart = *serieMeans_->chart();
    clear(chart);
    chart.setTitle(QStringLiteral("Mean reaction time of each serie, ± sd"));
    auto* mean = new QLineSeries;
    mean->setName(QStringLiteral("mean"));
    auto* upper = new QLineSeries;
    upper->setName(QStringLiteral("mean + sd"));
    auto* lower = new QLineSeries;
    lower->setName(QStringLiteral("mean - sd"));
    for (QLineSeries* spread : {upper, lower}) spread->setPen(QPen(QColor(90, 90, 200), 1, Qt::DashLine));
    mean->setPointsVisible(true);
    double low = 1e9;
    double high = 0;
    for (const control::SerieStatistics& s : statistics_.series) {
        const control::Figures& rt = s.figures.all.reactionMs;
        if (!rt.mean) continue;
        const double x = s.serie + 1;
        const double sd = rt.sd.value_or(0);
        mean->append(x, *rt.mean);
        upper->append(x, *rt.mean + sd);
        lower->append(x, *rt.mean - sd);
        low = std::min(low, *rt.mean - sd);
        high = std::max(high, *rt.mean + sd);
    }
    if (mean->count() == 0) {
        delete mean;
        delete upper;
        delete lower;
        chart.setTitle(chart.title() + QStringLiteral(": no correct reaction yet"));
        return;
    }
    for (QLineSeries* line : {mean, upper, lower}) chart.addSeries(line);
    auto* x = new QValueAxis;
    // A tick on every serie number.
    const int series = static_cast<int>(statistics_.series.size());
    x->setRange(0, series + 1);
    x->setTickCount(series + 2);
    x->setLabelFormat(QStringLiteral("%d"));
    x->setTitleText(QStringLiteral("serie"));
    auto* y = new QValueAxis;
    y->setRange(std::floor(std::max(0.0, low - 20) / 10) * 10, std::ceil((high + 20) / 10) * 10);
    y->setTitleText(QStringLiteral("ms"));
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    for (QLineSeries* line : {mean, upper, lower}) {
        line->attachAxis(x);
        line->attachAxis(y);
    }
}

void StatisticsView::drawProgress() {
    QChart& chart = *progress_->chart();
    clear(chart);
    chart.setTitle(QStringLiteral("Progress over the saved sessions"));
    std::vector<ProgressPoint> points = history_ ? history_() : std::vector<ProgressPoint>{};
    std::sort(points.begin(), points.end(),
              [](const ProgressPoint& a, const ProgressPoint& b) { return a.startTime < b.startTime; });
    if (points.empty()) {
        chart.setTitle(QStringLiteral("Progress: no saved session of a chosen subject yet"));
        return;
    }
    auto* line = new QLineSeries;
    line->setName(QStringLiteral("mean reaction time"));
    line->setPointsVisible(true);
    double low = points.front().meanReactionMs;
    double high = low;
    for (const ProgressPoint& p : points) {
        line->append(static_cast<double>(p.startTime) * 1000.0, p.meanReactionMs);
        low = std::min(low, p.meanReactionMs);
        high = std::max(high, p.meanReactionMs);
    }
    chart.addSeries(line);
    auto* x = new QDateTimeAxis;
    const qint64 first = points.front().startTime;
    const qint64 last = std::max<qint64>(points.back().startTime, first + 3600);
    // Sessions of one day are told apart by their time, the day named below.
    if (last - first < 86400) {
        x->setFormat(QStringLiteral("hh:mm"));
        x->setTitleText(QDateTime::fromSecsSinceEpoch(first).toString(QStringLiteral("dd.MM.yyyy")));
    } else {
        x->setFormat(QStringLiteral("dd.MM.yy"));
    }
    x->setLabelsAngle(-45);
    x->setRange(QDateTime::fromSecsSinceEpoch(first - 1800), QDateTime::fromSecsSinceEpoch(last + 1800));
    auto* y = new QValueAxis;
    y->setRange(std::floor(std::max(0.0, low - 20) / 10) * 10, std::ceil((high + 20) / 10) * 10);
    y->setTitleText(QStringLiteral("ms"));
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    line->attachAxis(x);
    line->attachAxis(y);
}

}  // namespace zvarne::results

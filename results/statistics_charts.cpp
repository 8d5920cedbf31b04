/*
 * Turns session figures into the contents of a QChart passed in: stacked bars for one serie's
 * reaction times, a mean line between two dashed spread lines, and a line over time. Each fill
 * empties the chart, adds its series, then the axes, and attaches them last, because Qt attaches
 * only an axis and a series the chart already holds. With nothing to plot, a fill leaves a title
 * and no axes. Nothing is kept between calls, so a chart can be filled again and again.
 */
#include "results/statistics_charts.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

#include "engine/action_code.h"
#include "report/reaction_histogram.h"
#include "translation/translation.h"

namespace zvarne::results {

using translation::Tr;

namespace {

// removeAllSeries deletes the series, but removeAxis hands the axis back to the caller, so it is
// deleted here; otherwise each refill would leak the old axes. axes() returns a list of its own,
// which the removal does not disturb.
void clear(QChart& chart) {
    // The axes' figures as the chosen language writes them; English keeps its points.
    chart.setLocalizeNumbers(true);
    chart.setLocale(translation::ShownLocale());
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
}

}  // namespace

void FillDistribution(QChart& chart, const engine::SessionStore& store, int serie) {
    clear(chart);
    chart.setTitle(Tr("Statistics", "Reaction times, serie %1 (10 ms bins)").arg(serie + 1));
    const report::ReactionHistogram histogram = report::MakeReactionHistogram(store, serie);
    if (histogram.bins.empty()) {
        if (serie >= 0 && serie <= store.currentSerie.load() && serie < engine::kMaxSeries)
            chart.setTitle(chart.title() + Tr("Statistics", ": no reaction times"));
        return;
    }
    auto* lunge = new QBarSet(Tr("Statistics", "Lunge"));
    auto* bounce = new QBarSet(Tr("Statistics", "Bounce and Lunge"));
    auto* falseAnswers = new QBarSet(Tr("Statistics", "False answers"));
    lunge->setColor(QColor(220, 40, 40));
    bounce->setColor(QColor(40, 170, 60));
    falseAnswers->setColor(QColor(120, 120, 120));
    std::vector<std::int64_t> shownBins;
    for (std::size_t bin = 0; bin < histogram.bins.size(); ++bin) {
        const std::array<int, 3>& counts = histogram.bins[bin];
        *lunge << counts[report::kLungeAnswers];
        *bounce << counts[report::kBounceAnswers];
        *falseAnswers << counts[report::kFalseAnswers];
        shownBins.push_back(histogram.binStart(bin));
    }
    const int highest = histogram.highest();
    // One wide bar a bin, its kinds stacked: side by side, many bins would leave hairlines.
    auto* series = new QStackedBarSeries;
    series->append({lunge, bounce, falseAnswers});
    series->setBarWidth(0.9);
    chart.addSeries(series);
    // A label every few bins, so that each stays readable whatever the spread.
    auto* x = new QCategoryAxis;
    const auto bars = static_cast<qreal>(shownBins.size());
    // Bar i is centred on x = i, so half a unit at both ends shows the outer bars whole: 13 bins
    // give -0.5 to 12.5.
    x->setRange(-0.5, bars - 0.5);
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Rounded up, so that at most kMostBinLabels labels appear: 13 bins give (13 + 5) / 6 = 3 and
    // labels at bars 0, 3, 6, 9 and 12. Empty bins have returned above, so the step is at least 1
    // and the loop ends.
    const std::size_t step = (shownBins.size() + kMostBinLabels - 1) / kMostBinLabels;
    for (std::size_t i = 0; i < shownBins.size(); i += step)
        x->append(QString::number(shownBins[i]), static_cast<qreal>(i));
    x->setTitleText(Tr("Statistics", "ms (bins from)"));
    auto* y = new QValueAxis;
    // Whole tests on whole ticks.
    const int top = std::max(highest, 1);
    y->setRange(0, top);
    y->setTickCount(top <= 10 ? top + 1 : 6);
    y->setLabelFormat(QStringLiteral("%d"));
    y->setTitleText(Tr("Statistics", "tests"));
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
}

// Plots a point for each serie that has a mean, at its number counted from 1. A serie without one
// is skipped and the line runs straight across the gap. Where there is no sd, the spread lines
// meet the mean.
void FillSerieMeans(QChart& chart, const report::SessionStatistics& statistics) {
    clear(chart);
    chart.setTitle(Tr("Statistics", "Mean reaction time of each serie, ± sd"));
    auto* mean = new QLineSeries;
    mean->setName(Tr("Statistics", "mean"));
    auto* upper = new QLineSeries;
    upper->setName(Tr("Statistics", "mean + sd"));
    auto* lower = new QLineSeries;
    lower->setName(Tr("Statistics", "mean - sd"));
    for (QLineSeries* spread : {upper, lower}) spread->setPen(QPen(QColor(90, 90, 200), 1, Qt::DashLine));
    mean->setPointsVisible(true);
    double low = 1e9;
    double high = 0;
    for (const report::SerieStatistics& s : statistics.series) {
        const report::Figures& rt = s.figures.all.reactionMs;
        if (!rt.mean) continue;
        const double x = s.serie + 1;
        const double sd = rt.sd.value_or(0);
        mean->append(x, *rt.mean);
        upper->append(x, *rt.mean + sd);
        lower->append(x, *rt.mean - sd);
        low = std::min(low, *rt.mean - sd);
        high = std::max(high, *rt.mean + sd);
    }
    // The three lines get their points together, so one count speaks for all. The chart does not
    // own them yet, so they must be deleted here.
    if (mean->count() == 0) {
        delete mean;
        delete upper;
        delete lower;
        chart.setTitle(chart.title() + Tr("Statistics", ": no correct reaction yet"));
        return;
    }
    for (QLineSeries* line : {mean, upper, lower}) chart.addSeries(line);
    auto* x = new QValueAxis;
    // A tick on whole serie numbers, every one while they fit, every few after.
    const int series = static_cast<int>(statistics.series.size());
    x->setRange(0, series + 1);
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(0);
    // Ticks count from the anchor 0. kMostSerieLabels is a double, so the division keeps its
    // fraction for ceil: 9 series give 10 / 10 = 1, 12 series give 1.3 and so a tick every 2.
    x->setTickInterval(std::ceil((series + 1) / kMostSerieLabels));
    x->setLabelFormat(QStringLiteral("%d"));
    x->setTitleText(Tr("Statistics", "serie"));
    auto* y = new QValueAxis;
    // At least 20 ms of room above and below, rounded outwards to tens and never under 0: a low of
    // 287 and a high of 412 give 260 to 440.
    y->setRange(std::floor(std::max(0.0, low - 20) / 10) * 10, std::ceil((high + 20) / 10) * 10);
    y->setTitleText(Tr("Statistics", "ms"));
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    for (QLineSeries* line : {mean, upper, lower}) {
        line->attachAxis(x);
        line->attachAxis(y);
    }
}

void FillProgress(QChart& chart, std::vector<ProgressPoint> points) {
    clear(chart);
    chart.setTitle(Tr("Statistics", "Progress over the saved sessions"));
    // The line joins its points in the order they are appended, and front() and back() stand for
    // the first and last session below, so both rely on this sort. It works on the function's own
    // copy of the points.
    std::sort(points.begin(), points.end(),
              [](const ProgressPoint& a, const ProgressPoint& b) { return a.startTime < b.startTime; });
    if (points.empty()) {
        chart.setTitle(Tr("Statistics", "Progress: no saved session of a chosen subject yet"));
        return;
    }
    auto* line = new QLineSeries;
    line->setName(Tr("Statistics", "mean reaction time"));
    line->setPointsVisible(true);
    double low = points.front().meanReactionMs;
    double high = low;
    for (const ProgressPoint& p : points) {
        // The date axis counts in milliseconds since 1970, startTime in seconds.
        line->append(static_cast<double>(p.startTime) * 1000.0, p.meanReactionMs);
        low = std::min(low, p.meanReactionMs);
        high = std::max(high, p.meanReactionMs);
    }
    chart.addSeries(line);
    auto* x = new QDateTimeAxis;
    const qint64 first = points.front().startTime;
    // At least an hour, so that a single session still gets a usable axis: with the half hour
    // added at each end, one at 10:00 shows 09:30 to 11:30.
    const qint64 last = std::max<qint64>(points.back().startTime, first + 3600);
    // Sessions of one day are told apart by their time, the day named below.
    if (last - first < 86400) {
        x->setFormat(QStringLiteral("hh:mm"));
        x->setTitleText(translation::ShownDate(QDateTime::fromSecsSinceEpoch(first), QStringLiteral("dd.MM.yyyy")));
    } else {
        x->setFormat(translation::ShownDateFormat(QStringLiteral("dd.MM.yy")));
    }
    x->setLabelsAngle(-45);
    x->setRange(QDateTime::fromSecsSinceEpoch(first - 1800), QDateTime::fromSecsSinceEpoch(last + 1800));
    auto* y = new QValueAxis;
    y->setRange(std::floor(std::max(0.0, low - 20) / 10) * 10, std::ceil((high + 20) / 10) * 10);
    y->setTitleText(Tr("Statistics", "ms"));
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    line->attachAxis(x);
    line->attachAxis(y);
}

}  // namespace zvarne::results

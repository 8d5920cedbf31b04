/*
 * Draws the recorded samples of one test as four step lines over a common time axis, with the
 * lamp's time shaded behind and the stored marks on top. Everything horizontal goes through one
 * function from sample index to position, so that lanes, lamp, ticks and marks line up. A sample
 * stands for one millisecond, and an index becomes a time by taking off figure.zero. Vertical
 * distances are multiples of the font's line height, so the drawing follows the painter's font on
 * screen or paper.
 */
#include "results/trace_drawing.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

#include "base/translation.h"
#include "engine/sample_bits.h"
#include "results/live_display.h"
#include "translation/translation.h"

namespace zvarne::results {

using translation::Tr;

namespace {

constexpr int kLanes = 4;
// The order must match the cases of laneValue(), and the hit zone must stay last, because the
// drawing gives the last lane its scale of 0 to 31.
constexpr std::array<const char*, kLanes> kLaneNames = {
    ZVARNE_TRANSLATE_NOOP("Trace", "Start position"), ZVARNE_TRANSLATE_NOOP("Trace", "Bounce"),
    ZVARNE_TRANSLATE_NOOP("Trace", "Touch"), ZVARNE_TRANSLATE_NOOP("Trace", "Hit zone")};

// The lane's value of a sample: 1 or 0 for the first three, the zone's code (0 to 31) for the last.
int laneValue(int lane, std::uint8_t sample, std::int32_t polarity) {
    switch (lane) {
    case 0: return engine::AtStartPosition(sample) ? 1 : 0;
    case 1: return engine::BounceSignalled(sample) ? 1 : 0;
    case 2: return engine::IsTouch(sample, polarity) ? 1 : 0;
    default: return engine::HitZoneOf(sample);
    }
}

// A vertical line in the plot; at is a sample index, not a time.
struct Mark {
    std::int32_t at;
    QString label;
    QColor colour;
};

}  // namespace

// The span runs from first up to but not including end. The painter's state is saved here and must
// be restored on each way out.
void DrawTrace(QPainter& painter, const QRectF& area, const report::TraceFigure& figure, TraceSpan span) {
    painter.save();
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.height();
    painter.setPen(Qt::black);
    const QFont plain = painter.font();
    QFont bold = plain;
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromStdString(figure.heading));
    painter.setFont(plain);
    QString subtitle = QString::fromStdString(figure.result);
    if (figure.cut) subtitle += Tr("Trace", " (only its last 60 s are kept)");
    painter.drawText(QRectF(area.left(), area.top() + line, area.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                     subtitle);
    const QRectF body = area.adjusted(0, 2.5 * line, 0, 0);
    span.end = std::min(span.end, figure.samples.size());
    // With end already cut to the samples, this also catches a span that begins beyond them. From
    // here on there is at least one sample, so x() never divides by zero and the first sample can
    // be read.
    if (!figure.kept || span.first >= span.end) {
        painter.drawText(body, Qt::AlignCenter, translation::TrMarked("Report", report::kNoTraceKept));
        painter.restore();
        return;
    }

    std::array<QString, kLanes> laneNames;
    double widestName = 0;
    for (std::size_t lane = 0; lane < laneNames.size(); ++lane) {
        laneNames[lane] = translation::TrMarked("Trace", kLaneNames[lane]);
        widestName = std::max(widestName, metrics.horizontalAdvance(laneNames[lane]));
    }
    const double labels = widestName + line;
    // Of the 3.5 lines taken off the height, 1.5 lie above the plot for the marks' labels and 2
    // below for the ticks and the axis title.
    const QRectF plot(body.left() + labels, body.top() + 1.5 * line, body.width() - labels - line,
                      body.height() - 3.5 * line);
    const std::size_t count = span.end - span.first;
    // With a span of 1000 to 3000 and a plot 400 wide, index 1500 lies 500 * 400 / 2000 = 100 from
    // the left. The clamp cuts a lamp that began before the span at the plot's edge.
    const auto x = [&](double index) {
        const double shown = std::clamp(index - static_cast<double>(span.first), 0.0, static_cast<double>(count));
        return plot.left() + shown * plot.width() / static_cast<double>(count);
    };
    const double laneHeight = plot.height() / kLanes;

    // The stimulus lamp, lit across every lane.
    if (figure.stimulusBegin >= 0 && figure.stimulusEnd > figure.stimulusBegin) {
        // Half transparent and painted before the lanes, so that their lines stay visible over it.
        QColor lamp = StimulusDiscColour(figure.expectedAction);
        lamp.setAlpha(70);
        painter.fillRect(
            QRectF(QPointF(x(figure.stimulusBegin), plot.top()), QPointF(x(figure.stimulusEnd), plot.bottom())), lamp);
    }

    // The lanes, as runs of one value each.
    for (int lane = 0; lane < kLanes; ++lane) {
        const double top = plot.top() + lane * laneHeight;
        const double high = top + laneHeight * 0.2;
        const double low = top + laneHeight * 0.85;
        painter.setPen(QPen(QColor(200, 200, 200), 0));
        painter.drawLine(QPointF(plot.left(), low), QPointF(plot.right(), low));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(body.left(), top, labels - line / 2, laneHeight), Qt::AlignRight | Qt::AlignVCenter,
                         laneNames[static_cast<std::size_t>(lane)]);
        const double maximum = lane == kLanes - 1 ? 31.0 : 1.0;
        // In a lane 100 high, 0 lies at 85 and the maximum at 20, so neighbouring lanes never
        // touch.
        const auto yOf = [&](int value) { return low - (low - high) * value / maximum; };
        QPainterPath path;
        int value = laneValue(lane, figure.samples[span.first], figure.hitPolarity);
        path.moveTo(x(static_cast<double>(span.first)), yOf(value));
        // Adds points only where the value changes. The round at span.end reads no sample; it
        // draws the last run to the right edge. Samples 0, 0, 1, 1 give a line at 0 up to index 2,
        // a step up there, and a line at 1 to index 4.
        for (std::size_t i = span.first + 1; i <= span.end; ++i) {
            const int next = i < span.end ? laneValue(lane, figure.samples[i], figure.hitPolarity) : value;
            if (i < span.end && next == value) continue;
            path.lineTo(x(static_cast<double>(i)), yOf(value));
            if (i < span.end) path.lineTo(x(static_cast<double>(i)), yOf(next));
            value = next;
        }
        painter.setPen(QPen(QColor(20, 60, 160), std::max(1.0, line / 8)));
        // Otherwise drawPath would fill the shape with whatever brush the painter carries.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }

    // The time axis in ms from the onset.
    painter.setPen(Qt::black);
    painter.drawRect(plot);
    const int step = TimeTickStep(count);
    const std::int64_t firstMs = static_cast<std::int64_t>(span.first) - figure.zero;
    const std::int64_t lastMs = static_cast<std::int64_t>(span.end) - 1 - figure.zero;
    // Starts on a multiple of the step, so that 0 is a tick whenever it is in view. The division
    // rounds towards zero: with a step of 100, -250 starts at -200, while 130 starts at 100, which
    // the test below skips.
    for (std::int64_t ms = (firstMs / step) * step; ms <= lastMs; ms += step) {
        if (ms < firstMs) continue;
        const double at = x(static_cast<double>(ms + figure.zero));
        painter.drawLine(QPointF(at, plot.bottom()), QPointF(at, plot.bottom() + line / 3));
        painter.drawText(QRectF(at - 4 * line, plot.bottom() + line / 3, 8 * line, line), Qt::AlignCenter,
                         QString::number(ms));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + 1.4 * line, plot.width(), line), Qt::AlignCenter,
                     Tr("Trace", "ms from the onset"));

    // The marks of the stored result, where the machine found them.
    std::vector<Mark> marks;
    const auto msAt = [&](std::int32_t index) { return QString::number(index - figure.zero); };
    if (figure.marks.onset >= 0) marks.push_back({figure.marks.onset, Tr("Trace", "onset"), QColor(0, 0, 0)});
    if (figure.marks.move >= 0)
        marks.push_back({figure.marks.move, Tr("Trace", "move %1 ms").arg(msAt(figure.marks.move)), QColor(0, 110, 0)});
    if (figure.marks.touch >= 0)
        marks.push_back({figure.marks.touch,
                         Tr("Trace", "touch %1 ms, hit %2").arg(msAt(figure.marks.touch)).arg(figure.hitValue),
                         QColor(170, 0, 0)});
    double labelRight = -1e9;
    int row = 0;
    for (const Mark& mark : marks) {
        // Only marks with an index of 0 or more were added, so the cast cannot wrap.
        if (static_cast<std::size_t>(mark.at) < span.first) continue;
        // The middle of the mark's sample, half a millisecond after its start.
        const double at = x(mark.at + 0.5);
        painter.setPen(QPen(mark.colour, std::max(1.0, line / 10), Qt::DashLine));
        painter.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
        const double width = metrics.horizontalAdvance(mark.label);
        // Centred over its line, but never past the figure's edge.
        const double left = std::clamp(at - width / 2, plot.left(), area.right() - width);
        // Compared with the label just before: one that ends at 140 pushes a label starting at 120
        // a row up, and the next label that is clear returns to row 0. The far negative start of
        // labelRight puts the first label in row 0.
        row = left < labelRight ? row + 1 : 0;  // labels close together go on two rows
        painter.setPen(mark.colour);
        // Row 0 begins 0.9 of a line above the plot and row 1 at 1.65, just inside the half line
        // left free under the subtitle.
        painter.drawText(QRectF(left, plot.top() - (row + 1.2) * line * 0.75, width, line), Qt::AlignCenter,
                         mark.label);
        labelRight = left + width;
    }
    painter.restore();
}

}  // namespace zvarne::results

/*
 * Draws the histogram, a subject's progress and one test's trace as SVG strings to be set straight
 * into a page. Each function fixes a plot area by its margins, maps the data onto it and appends
 * elements in painting order, so that later ones lie over earlier ones. SVG's y grows downwards,
 * which is why values are subtracted from the lower edge. With nothing to draw the result is an
 * empty string. Words go through XmlText because the page does not escape a drawing again;
 * colours, anchors and extra attributes go in as they are and must be fixed strings. Translated
 * words follow the thread's page language.
 */
#include "web/svg_charts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/sample_bits.h"
#include "text/time_text.h"
#include "text/utf8_text.h"
#include "web/page_language.h"

namespace zvarne::web {
namespace {

// The drawings are narrow, with text large for them: a phone shows them about 330 px wide, so that a
// letter is still 10 px high there; on a wide screen the page keeps them to 40rem.
constexpr double kFontSize = 14;

// Coordinates with one decimal: exact enough for any screen, short enough for a large trace.
std::string Number(double value) {
    char text[32];
    // Not passed through LocalFigure: SVG needs a decimal point in every language, as a comma
    // separates two coordinates.
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// The y is the baseline of the words, not their top. `extra` holds further attributes and must
// begin with a space, here and in Line and Rect.
std::string Text(double x, double y, const std::string& anchor, const std::string& words,
                 const std::string& extra = {}) {
    return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" text-anchor=\"" + anchor + "\"" + extra + ">" +
           XmlText(words) + "</text>";
}

std::string Line(double x1, double y1, double x2, double y2, const std::string& stroke, const std::string& extra = {}) {
    return "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) + "\" y2=\"" + Number(y2) +
           "\" stroke=\"" + stroke + "\"" + extra + "/>";
}

// Takes the top left corner, so a bar standing on an axis needs its upper edge as y. Width and
// height must not be negative, which SVG does not allow.
std::string Rect(double x, double y, double width, double height, const std::string& fill,
                 const std::string& extra = {}) {
    return "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(width) + "\" height=\"" +
           Number(height) + "\" fill=\"" + fill + "\"" + extra + "/>";
}

// Starts the drawing; the caller appends the closing tag. With a viewBox and no fixed size the
// page decides how large it appears. The label is given as aria-label and as title, so it is
// escaped for an attribute as well as for text.
std::string Open(double width, double height, const std::string& label) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\" viewBox=\"0 0 " + Number(width) + " " +
           Number(height) + "\" role=\"img\" aria-label=\"" + XmlText(label) + "\" font-size=\"" + Number(kFontSize) +
           "\">" + "<title>" + XmlText(label) + "</title>";
}

// A round step for about `ticks` ticks over `range`.
double NiceStep(double range, int ticks) {
    // The lower limit keeps log10 away from zero when the range is empty. `ticks` must be
    // positive.
    const double rough = std::max(range / ticks, 1e-9);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    // `power` is the power of ten at or below the rough step, so one of the factors reaches it. A
    // range of 130 with 4 ticks gives 32.5, power 10 and a step of 50. Rounding up keeps the
    // number of steps near or below `ticks`.
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (rough <= factor * power) return factor * power;
    // Reached only if rounding in log10 or pow leaves the rough step a hair above ten times the
    // power.
    return 10 * power;
}

// Shared by the histogram and the progress chart, so a stimulus has one colour in both.
constexpr const char* kLungeColour = "#dc2828";
constexpr const char* kBounceColour = "#28aa3c";
constexpr const char* kFalseColour = "#787878";

}  // namespace

std::string XmlText(const std::string& raw) {
    std::string out;
    // Made valid first, so the loop may go byte by byte: the bytes of a longer letter are all 0x80
    // or above and never match a character escaped here.
    const std::string text = text::ValidUtf8(raw);
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        // Both kinds of quotes are escaped, so the result may also stand in an attribute, as in
        // Open.
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default:
            // Control characters are no XML text.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') {
                // The cast above matters where char is signed: bytes from 0x80 on would be
                // negative and land here too. A carriage return does land here, as only tab and
                // newline are let through.
                out += "\xEF\xBF\xBD";
            } else {
                out += c;
            }
        }
    }
    return out;
}

std::string HistogramSvg(const report::ReactionHistogram& histogram, const std::string& title) {
    if (histogram.bins.empty()) return {};
    constexpr double kWidth = 420, kHeight = 250, kLeft = 40, kRight = 8, kTop = 48, kBottom = 40;
    const double plotWidth = kWidth - kLeft - kRight, plotHeight = kHeight - kTop - kBottom;
    // At least 1, so that bins without answers still give an axis and no division by zero.
    const int top = std::max(histogram.highest(), 1);
    const double barWidth = plotWidth / static_cast<double>(histogram.bins.size());
    std::string svg = Open(kWidth, kHeight, title);
    svg += Text(kWidth / 2, 16, "middle", title, " font-weight=\"bold\"");
    // Counts are whole, so the step is too: for a top of 2 NiceStep gives 0.5, and the labels, cut
    // to whole numbers, would read 0, 0, 1, 1, 2.
    const double step = std::max(1.0, NiceStep(top, 4));
    for (double tick = 0; tick <= top + 1e-9; tick += step) {
        const double y = kTop + plotHeight - tick * plotHeight / top;
        svg += Line(kLeft, y, kLeft + plotWidth, y, "#dddddd");
        svg += Text(kLeft - 4, y + 4, "end", std::to_string(static_cast<int>(tick)));
    }
    for (std::size_t bin = 0; bin < histogram.bins.size(); ++bin) {
        // The kinds are stacked: each bar moves `base` up by its height and the next one stands on
        // it. The stack stays inside the plot as long as highest() is the largest sum of the three
        // counts in a bin.
        double base = kTop + plotHeight;
        const double x = kLeft + static_cast<double>(bin) * barWidth;
        for (const auto& [kind, colour] :
             {std::pair{report::kLungeAnswers, kLungeColour}, std::pair{report::kBounceAnswers, kBounceColour},
              std::pair{report::kFalseAnswers, kFalseColour}}) {
            const int count = histogram.bins[bin][kind];
            if (count == 0) continue;
            const double height = count * plotHeight / top;
            base -= height;
            // A twentieth of the width stays free on each side, so neighbouring bars don't touch.
            svg += Rect(x + barWidth * 0.05, base, barWidth * 0.9, height, colour);
        }
    }
    // Rounded up, so there are at most four labels and the step is never 0: 40 bins give 10 and
    // labels at bins 0, 10, 20 and 30.
    const std::size_t labelEvery = (histogram.bins.size() + 3) / 4;
    for (std::size_t bin = 0; bin < histogram.bins.size(); bin += labelEvery)
        svg += Text(kLeft + (static_cast<double>(bin) + 0.5) * barWidth, kTop + plotHeight + 16, "middle",
                    std::to_string(histogram.binStart(bin)));
    svg += Line(kLeft, kTop + plotHeight, kLeft + plotWidth, kTop + plotHeight, "#000000");
    svg +=
        Text(kLeft + plotWidth / 2, kHeight - 6, "middle", Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "ms (bins from)")));
    // The legend on its own line under the title.
    double legend = kLeft;
    for (const auto& [label, colour] : {std::pair{ZVARNE_TRANSLATE_NOOP("Report", "Lunge"), kLungeColour},
                                        std::pair{ZVARNE_TRANSLATE_NOOP("Report", "Bounce and Lunge"), kBounceColour},
                                        std::pair{ZVARNE_TRANSLATE_NOOP("Web", "False answers"), kFalseColour}}) {
        // Compares pointers, which works because the pair holds the very constant. It picks the
        // context under which the label was marked; with the wrong one the lookup would not find
        // its translation.
        const std::string shown = Say(colour == kFalseColour ? "Web" : "Report", label);
        svg += Rect(legend, 25, 10, 10, colour) + Text(legend + 13, 35, "start", shown);
        // Estimates the text's width at 7.4 per byte, so "Lunge" takes 24 + 37 = 61 and the next
        // entry starts at 101. A letter of two bytes only leaves a wider gap.
        legend += 24 + 7.4 * static_cast<double>(shown.size());
    }
    return svg + "</svg>";
}

std::string ProgressSvg(const std::vector<club::SubjectSession>& sessions) {
    struct Point {
        double time, mean, sd;
    };
    // Index 0 is the lunge and 1 the bounce and lunge; `figures`, `colours` and `names` below must
    // keep this order.
    std::array<std::vector<Point>, 2> stimuli;
    // Starting values beyond any real one, so the first point replaces all four.
    double lowest = 1e18, highest = -1e18, first = 1e18, last = -1e18;
    for (const club::SubjectSession& s : sessions) {
        const std::array<const club::StimulusFigures*, 2> figures = {&s.lunge, &s.bounceAndLunge};
        for (std::size_t k = 0; k < 2; ++k) {
            // Without answers there is no mean to draw, and a point at 0 would pull the scale
            // down.
            if (figures[k]->answers == 0) continue;
            // A missing deviation counts as 0: the point is drawn, its vertical bar is not.
            const double sd = figures[k]->sdReactionMs.value_or(0);
            stimuli[k].push_back({static_cast<double>(s.startTime), figures[k]->meanReactionMs, sd});
            lowest = std::min(lowest, figures[k]->meanReactionMs - sd);
            highest = std::max(highest, figures[k]->meanReactionMs + sd);
            first = std::min(first, static_cast<double>(s.startTime));
            last = std::max(last, static_cast<double>(s.startTime));
        }
    }
    if (stimuli[0].empty() && stimuli[1].empty()) return {};
    constexpr double kWidth = 420, kHeight = 270, kLeft = 44, kRight = 12, kTop = 30, kBottom = 50;
    const double plotWidth = kWidth - kLeft - kRight, plotHeight = kHeight - kTop - kBottom;
    // A range of at least 10 ms gives a usable step even for a single point. From 212 to 268 the
    // range is 56, the step 20, and the axis runs from 200 to 280.
    const double step = NiceStep(std::max(highest - lowest, 10.0), 4);
    const double bottom = std::max(0.0, std::floor(lowest / step) * step);
    // A lone mean of 250 without deviation lies on the bottom line itself: step 5, bottom 250 and
    // a rounded top of 250. The added step makes it 255; without it y would divide by zero.
    const double top = std::ceil(highest / step) * step + (highest - bottom < 1e-9 ? step : 0);
    const double span = std::max(last - first, 1.0);
    const auto x = [&](double time) {
        // With a single moment there is no span to spread over, so the point goes to the middle.
        return last == first ? kLeft + plotWidth / 2 : kLeft + (time - first) * plotWidth / span;
    };
    const auto y = [&](double ms) { return kTop + plotHeight - (ms - bottom) * plotHeight / (top - bottom); };
    std::string svg =
        Open(kWidth, kHeight, Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "Mean reaction time per session, ± sd")));
    svg += Text(kWidth / 2, 16, "middle", Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "Mean reaction time, ± sd")),
                " font-weight=\"bold\"");
    // The small surplus keeps the top line when adding up the steps ends a hair above it.
    for (double tick = bottom; tick <= top + 1e-9; tick += step) {
        svg += Line(kLeft, y(tick), kLeft + plotWidth, y(tick), "#dddddd");
        svg += Text(kLeft - 4, y(tick) + 4, "end", std::to_string(static_cast<long long>(std::lround(tick))));
    }
    // Turned about its own anchor point, so it stays in place and reads upwards along the axis.
    svg += Text(12, kTop + plotHeight / 2, "middle", "ms",
                " transform=\"rotate(-90 12 " + Number(kTop + plotHeight / 2) + ")\"");
    // The first and last day under the axis.
    svg += Text(kLeft, kHeight - 30, "start", text::UtcTimeText(static_cast<std::int64_t>(first), "%Y-%m-%d"));
    if (last > first)
        svg += Text(kLeft + plotWidth, kHeight - 30, "end",
                    text::UtcTimeText(static_cast<std::int64_t>(last), "%Y-%m-%d"));
    const std::array<const char*, 2> colours = {kLungeColour, kBounceColour};
    const std::array<const char*, 2> names = {ZVARNE_TRANSLATE_NOOP("Report", "Lunge"),
                                              ZVARNE_TRANSLATE_NOOP("Report", "Bounce and Lunge")};
    for (std::size_t k = 0; k < 2; ++k) {
        std::string path;
        for (const Point& p : stimuli[k]) {
            // The first point opens the path and the others are joined by lines in the order of
            // the sessions, which must therefore be by time or the line would run backwards.
            path += (path.empty() ? "M" : " L") + Number(x(p.time)) + " " + Number(y(p.mean));
            if (p.sd > 0)
                svg += Line(x(p.time), y(p.mean - p.sd), x(p.time), y(p.mean + p.sd), colours[k], " opacity=\"0.5\"");
            // The dot keeps a single point visible, since a path that only moves draws nothing.
            svg += "<circle cx=\"" + Number(x(p.time)) + "\" cy=\"" + Number(y(p.mean)) + "\" r=\"3\" fill=\"" +
                   colours[k] + "\"/>";
        }
        if (!path.empty()) svg += "<path d=\"" + path + "\" fill=\"none\" stroke=\"" + colours[k] + "\"/>";
        // Drawn for both stimuli, also for one without points, so each keeps its place in the
        // legend.
        svg += Rect(kLeft + static_cast<double>(k) * 110, kHeight - 14, 10, 10, colours[k]) +
               Text(kLeft + 14 + static_cast<double>(k) * 110, kHeight - 4, "start", Say("Report", names[k]));
    }
    svg += Line(kLeft, kTop + plotHeight, kLeft + plotWidth, kTop + plotHeight, "#000000");
    return svg + "</svg>";
}

std::string TraceSvg(const report::TraceFigure& figure, report::TraceSpan span) {
    // The span may reach past the recording. After these two lines first < end <= samples.size(),
    // which the reads of samples[span.first] and the divisions by `count` below rely on.
    span.end = std::min(span.end, figure.samples.size());
    if (!figure.kept || span.first >= span.end) return {};
    // In the order of the cases in valueOf: lane 0 is the start position, lane 3 the hit zone.
    constexpr std::array<const char*, 4> kLaneNames = {
        ZVARNE_TRANSLATE_NOOP("Web", "Start position"), ZVARNE_TRANSLATE_NOOP("Web", "Bounce"),
        ZVARNE_TRANSLATE_NOOP("Web", "Touch"), ZVARNE_TRANSLATE_NOOP("Web", "Hit zone")};
    constexpr double kWidth = 520, kHeight = 330, kLeft = 104, kRight = 10, kTop = 50, kBottom = 40;
    const double plotWidth = kWidth - kLeft - kRight, plotHeight = kHeight - kTop - kBottom;
    const double laneHeight = plotHeight / 4;
    const std::size_t count = span.end - span.first;
    const auto x = [&](double index) {
        // Held inside the plot, so whatever begins or ends outside the span stops at its edge. For
        // a span from 100 to 500, index 300 lies at 104 + 200 * 406 / 400 = 307.
        const double shown = std::clamp(index - static_cast<double>(span.first), 0.0, static_cast<double>(count));
        return kLeft + shown * plotWidth / static_cast<double>(count);
    };
    std::string svg = Open(kWidth, kHeight, figure.title);
    // A negative begin means there is no stimulus to shade. The shading comes first and is faint,
    // so the lanes stay readable over it; if it lies wholly outside the span, its width is 0.
    if (figure.stimulusBegin >= 0 && figure.stimulusEnd > figure.stimulusBegin) {
        const char* lamp = figure.expectedAction == 1 ? "#ff0000" : figure.expectedAction == 2 ? "#00ff00" : "#ffff00";
        svg += Rect(x(figure.stimulusBegin), kTop, x(figure.stimulusEnd) - x(figure.stimulusBegin), plotHeight, lamp,
                    " opacity=\"0.27\"");
    }
    for (int lane = 0; lane < 4; ++lane) {
        // The curve uses the part from 20 to 85 percent of its lane, so a high value doesn't touch
        // the lane above.
        const double top = kTop + lane * laneHeight, high = top + laneHeight * 0.2, low = top + laneHeight * 0.85;
        svg += Line(kLeft, low, kLeft + plotWidth, low, "#c8c8c8");
        svg += Text(kLeft - 6, top + laneHeight / 2 + 4, "end", Say("Web", kLaneNames[static_cast<std::size_t>(lane)]));
        // The hit zone is a number and not a yes or no, so its lane has a scale of its own, on
        // which 31 reaches the top.
        const double maximum = lane == 3 ? 31.0 : 1.0;
        const auto valueOf = [&](std::uint8_t sample) {
            switch (lane) {
            case 0: return engine::AtStartPosition(sample) ? 1 : 0;
            case 1: return engine::BounceSignalled(sample) ? 1 : 0;
            case 2: return engine::IsTouch(sample, figure.hitPolarity) ? 1 : 0;
            default: return static_cast<int>(engine::HitZoneOf(sample));
            }
        };
        const auto yOf = [&](int value) { return low - (low - high) * value / maximum; };
        int value = valueOf(figure.samples[span.first]);
        std::string path = "M" + Number(x(static_cast<double>(span.first))) + " " + Number(yOf(value));
        // Runs of one value each: a step where the value changes.
        for (std::size_t i = span.first + 1; i <= span.end; ++i) {
            const int next = i < span.end ? valueOf(figure.samples[i]) : value;
            if (i < span.end && next == value) continue;
            path += " H" + Number(x(static_cast<double>(i)));
            if (i < span.end) path += " V" + Number(yOf(next));
            value = next;
        }
        svg += "<path d=\"" + path + "\" fill=\"none\" stroke=\"#143ca0\" stroke-width=\"1.5\"/>";
    }
    // Without a fill, as it is drawn over the lanes.
    svg += Rect(kLeft, kTop, plotWidth, plotHeight, "none", " stroke=\"#000000\"");
    const int step = report::TimeTickStep(count);
    // One sample counts as one millisecond, and `zero` is the index of 0 ms, so samples before it
    // have negative times.
    const std::int64_t firstMs = static_cast<std::int64_t>(span.first) - figure.zero;
    const std::int64_t lastMs = static_cast<std::int64_t>(span.end) - 1 - figure.zero;
    for (std::int64_t ms = (firstMs / step) * step; ms <= lastMs; ms += step) {
        // The division rounds towards zero. With a step of 50, a first time of -130 starts at
        // -100, which is inside; 130 starts at 100, which lies before the plot and is skipped.
        if (ms < firstMs) continue;
        const double at = x(static_cast<double>(ms + figure.zero));
        svg += Line(at, kTop + plotHeight, at, kTop + plotHeight + 4, "#000000");
        svg += Text(at, kTop + plotHeight + 16, "middle", std::to_string(ms));
    }
    svg += Text(kLeft + plotWidth / 2, kHeight - 6, "middle",
                Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "ms from the onset")));
    struct Mark {
        std::int32_t at;
        std::string label;
        const char* colour;
    };
    // A negative index means the event did not happen and gets no mark. Onset, move and touch are
    // added in this order, and the placing of labels below compares each one only with the label
    // before it.
    std::vector<Mark> marks;
    const auto msAt = [&](std::int32_t index) { return std::to_string(index - figure.zero); };
    if (figure.marks.onset >= 0)
        marks.push_back({figure.marks.onset, Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "onset")), "#000000"});
    if (figure.marks.move >= 0)
        marks.push_back({figure.marks.move,
                         FillIn(Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "move %1 ms")), {msAt(figure.marks.move)}),
                         "#006e00"});
    if (figure.marks.touch >= 0)
        marks.push_back({figure.marks.touch,
                         FillIn(Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "touch %1 ms, hit %2")),
                                {msAt(figure.marks.touch), std::to_string(figure.hitValue)}),
                         "#aa0000"});
    int row = 0;
    double labelRight = -1e9;
    for (const Mark& mark : marks) {
        // A mark before the span is left out; one after its end is drawn at the right edge by x.
        if (static_cast<std::size_t>(mark.at) < span.first) continue;
        // Half a sample further, so the line stands in the middle of its sample's width.
        const double at = x(mark.at + 0.5);
        svg += Line(at, kTop, at, kTop + plotHeight, mark.colour, " stroke-dasharray=\"4 3\"");
        const double width = 7.4 * static_cast<double>(mark.label.size());
        // Centred on the line but kept inside the drawing. std::clamp needs its lower limit at or
        // below its upper one, so a label must stay under about 56 bytes (416 / 7.4).
        const double left = std::clamp(at - width / 2, kLeft, kWidth - width);
        // Counts up while a label overlaps the one before and falls back to 0 otherwise. With
        // three marks at most, the baselines are 44, 28 and 12, all within the top margin.
        row = left < labelRight ? row + 1 : 0;  // labels close together go on two rows
        svg += Text(left, kTop - 6 - row * 16, "start", mark.label, std::string(" fill=\"") + mark.colour + "\"");
        labelRight = left + width;
    }
    return svg + "</svg>";
}

}  // namespace zvarne::web

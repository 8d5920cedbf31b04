#pragma once
// Draws one test's trace: its title and result, then the samples as four
// lanes over time in ms from the onset (start position, bounce, touch, hit
// zone), the stimulus as a band of its lamp's colour, and the onset, the move
// and the touch marked. The window and the printed page draw it alike.

#include <QPainter>
#include <QRectF>

#include "report/trace_figure.h"

namespace zvarne::results {

// The samples drawn: [first, end).
struct TraceSpan {
    std::size_t first = 0;
    std::size_t end = 0;
};
// Every sample of the test.
[[nodiscard]] TraceSpan WholeTest(const report::TraceFigure& figure);
// The answer: from half a second before the onset to the end (the whole test without an onset).
[[nodiscard]] TraceSpan AroundTheStimulus(const report::TraceFigure& figure);

void DrawTrace(QPainter& painter, const QRectF& area, const report::TraceFigure& figure, TraceSpan span);

// The step between the time axis's labelled ticks, in ms, for a test of
// `samples` samples: about eight of them.
[[nodiscard]] int TimeTickStep(std::size_t samples);

}  // namespace zvarne::results

#pragma once
// Draws one test's trace: its title and result, then the samples as four
// lanes over time in ms from the onset (start position, bounce, touch, hit
// zone), the stimulus as a band of its lamp's colour, and the onset, the move
// and the touch marked. The window and the printed page draw it alike.

#include <QPainter>
#include <QRectF>

#include "report/trace_figure.h"

namespace zvarne::results {

using report::AroundTheStimulus;
using report::TimeTickStep;
using report::TraceSpan;
using report::WholeTest;

void DrawTrace(QPainter& painter, const QRectF& area, const report::TraceFigure& figure, TraceSpan span);

}  // namespace zvarne::results

#pragma once
// The web view's charts, drawn on the server as SVG from the figures the
// window draws (report/), so that a page shows them without any script,
// scales them to the screen and prints them cleanly. Every text in them is
// escaped here.

#include <string>
#include <vector>

#include "club/club_results.h"
#include "report/reaction_histogram.h"
#include "report/trace_figure.h"

namespace zvarne::web {

// A text made safe inside XML or HTML, also inside a quoted attribute.
[[nodiscard]] std::string XmlText(const std::string& text);

// One serie's reaction times in 10 ms bins, its kinds stacked; empty without any.
[[nodiscard]] std::string HistogramSvg(const report::ReactionHistogram& histogram, const std::string& title);

// A subject's mean reaction time per session and stimulus over time, each with its spread (± sd).
[[nodiscard]] std::string ProgressSvg(const std::vector<club::SubjectSession>& sessions);

// One test's samples as four lanes over ms from the onset, the stimulus as a
// band of its lamp's colour, the onset, move and touch marked.
[[nodiscard]] std::string TraceSvg(const report::TraceFigure& figure, report::TraceSpan span);

}  // namespace zvarne::web

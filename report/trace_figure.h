#pragma once
// What the trace view draws for one test, computed without Qt: its samples
// with the place of 0 ms (the onset), the marks of its stored result (the
// onset, the move the reaction time counts to, the touch the total time
// counts to) and the stretch the stimulus lamp was lit. Printing and the
// window draw the same figure.

#include <cstdint>
#include <string>
#include <vector>

#include "base/translation.h"
#include "engine/session_store.h"
#include "engine/trace_judge.h"
#include "files/session_traces.h"

namespace zvarne::report {

struct TraceFigure {
    std::int32_t serie = 0;  // counted from 0
    std::int32_t test = 0;   // counted from 0
    bool kept = false;       // false: the session keeps no trace for this test
    bool cut = false;        // only the test's last samples are kept
    std::string title;       // "Serie 1, test 4"
    // Whose test it is, for the window's title and the page: "Anna, 17.12.2026 - Serie 1, test 4 - Lunge drill"
    // (the subject, the session's date and the serie's assignment where there are any).
    std::string heading;
    std::string result;  // the expected action and the stored result, in words
    std::vector<std::uint8_t> samples;
    std::int64_t zero = 0;  // the index of the sample at 0 ms
    engine::TraceMarks marks;
    std::int32_t hitValue = 0;
    std::int32_t expectedAction = 0;  // the stimulus's colour
    std::int32_t hitPolarity = 0;     // how the touch bit reads
    // The samples during which the stimulus lamp was lit: [stimulusBegin, stimulusEnd); empty without an onset.
    std::int32_t stimulusBegin = -1;
    std::int32_t stimulusEnd = -1;
};

// The figure of one finished test of the session; `kept` is false when the
// test has no trace, and also when the serie or test is not there.
// The translator gives the words (title, heading, result) in the reader's language.
[[nodiscard]] TraceFigure MakeTraceFigure(const engine::SessionStore& store, const files::SessionTraces& traces,
                                          std::int32_t serie, std::int32_t test,
                                          const TextTranslator& translate = KeepEnglish);

// The samples drawn: [first, end).
struct TraceSpan {
    std::size_t first = 0;
    std::size_t end = 0;
};
// Every sample of the test.
[[nodiscard]] TraceSpan WholeTest(const TraceFigure& figure);
// The answer: from half a second before the onset to the end (the whole test without an onset).
[[nodiscard]] TraceSpan AroundTheStimulus(const TraceFigure& figure);

// The step between the time axis's labelled ticks, in ms, for a test of
// `samples` samples: about eight of them.
[[nodiscard]] int TimeTickStep(std::size_t samples);

// "No trace was kept for this test."
inline constexpr const char* kNoTraceKept = ZVARNE_TRANSLATE_NOOP("Report", "No trace was kept for this test.");

}  // namespace zvarne::report

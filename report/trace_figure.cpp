#include "report/trace_figure.h"

#include <algorithm>
#include <array>

#include "engine/action_code.h"
#include "files/data_file.h"
#include "report/statistics.h"
#include "text/time_text.h"

namespace zvarne::report {
namespace {

std::string resultText(const engine::TestRecord& r, const TextTranslator& say) {
    const auto t = [&say](const char* source) { return say("Report", source); };
    const std::string expected = ExpectedName(r.actionCode);
    // ExpectedName's words are marked where it makes them; "action N" is not a word to say.
    std::string text = (engine::ExpectedAction(r.actionCode) <= 2 ? t(expected.c_str()) : expected) + ": ";
    if (r.reactionTime > 0) {
        text += FillIn(t(ZVARNE_TRANSLATE_NOOP("Report", "reaction %1 ms, total %2 ms, hit value %3, ")),
                       {std::to_string(r.reactionTime), std::to_string(r.totalTime), std::to_string(r.hitValue)});
    }
    switch (OutcomeOf(r.actionCode)) {
    case Outcome::Correct: return text + t(ZVARNE_TRANSLATE_NOOP("Report", "correct"));
    case Outcome::WrongAction: return text + t(ZVARNE_TRANSLATE_NOOP("Report", "wrong action"));
    case Outcome::MovedOnNoReaction: return text + t(ZVARNE_TRANSLATE_NOOP("Report", "moved on No reaction"));
    case Outcome::EarlyStart: return text + t(ZVARNE_TRANSLATE_NOOP("Report", "early start"));
    case Outcome::Other: break;
    }
    return text + FillIn(t(ZVARNE_TRANSLATE_NOOP("Report", "code %1")), {std::to_string(r.actionCode)});
}

}  // namespace

TraceFigure MakeTraceFigure(const engine::SessionStore& store, const files::SessionTraces& traces, std::int32_t serie,
                            std::int32_t test, const TextTranslator& say) {
    TraceFigure figure;
    figure.serie = serie;
    figure.test = test;
    figure.title = FillIn(say("Report", ZVARNE_TRANSLATE_NOOP("Report", "Serie %1, test %2")),
                          {std::to_string(serie + 1), std::to_string(test + 1)});
    figure.heading = figure.title;
    if (serie < 0 || serie > store.currentSerie.load() || serie >= engine::kMaxSeries) return figure;
    const engine::Serie& tests = store.series[static_cast<std::size_t>(serie)];
    std::string whose = store.subject.name;
    if (store.startTime > 0)
        whose += (whose.empty() ? "" : ", ") + text::LocalTimeText(store.startTime, say("Report", "%d.%m.%Y").c_str());
    if (!whose.empty()) figure.heading = whose + " - " + figure.heading;
    if (!tests.assignment.empty()) figure.heading += " - " + tests.assignment;
    if (test < 0 || test >= tests.testCount.load(std::memory_order_acquire)) return figure;
    const engine::TestRecord& stored = tests.tests[static_cast<std::size_t>(test)];
    figure.result = resultText(stored, say);
    figure.expectedAction = engine::ExpectedAction(stored.actionCode);
    figure.hitValue = stored.hitValue;
    figure.hitPolarity = files::HitPolarityOf(store);

    const files::PackedTrace* packed = traces.find(serie, test);
    if (packed == nullptr || packed->result != files::ResultCheck(stored)) return figure;
    files::TraceRecord trace = files::Unpack(*packed);
    figure.kept = true;
    figure.cut = trace.cut;
    engine::TraceJudge judge;
    figure.zero = judge.zeroOf(trace.samples, trace.onset, trace.cut, stored, trace.dropped);
    figure.marks = engine::MarksOf(trace.onset, trace.samples.size(), stored, trace.dropped);
    const auto count = static_cast<std::int64_t>(trace.samples.size());
    if (trace.onset >= 0 && figure.zero < count - 1) {
        // Lit from the onset (or the first kept sample) until the sample that ended the stimulus; the last one
        // closed the test after it.
        figure.stimulusBegin = static_cast<std::int32_t>(std::max<std::int64_t>(figure.zero, 0));
        figure.stimulusEnd = static_cast<std::int32_t>(count - 1);
    }
    figure.samples = std::move(trace.samples);
    return figure;
}

TraceSpan WholeTest(const TraceFigure& figure) { return {0, figure.samples.size()}; }

TraceSpan AroundTheStimulus(const TraceFigure& figure) {
    constexpr std::int32_t kBefore = 500;
    if (figure.marks.onset < 0) return WholeTest(figure);
    return {static_cast<std::size_t>(std::max(0, figure.marks.onset - kBefore)), figure.samples.size()};
}

int TimeTickStep(std::size_t samples) {
    constexpr std::array<int, 12> kSteps = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000};
    for (const int step : kSteps)
        if (samples / static_cast<std::size_t>(step) <= 10) return step;
    return 10000;
}

}  // namespace zvarne::report

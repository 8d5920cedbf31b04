#include "report/statistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "base/translation.h"
#include "engine/action_code.h"

namespace zvarne::report {
namespace {

// The tests of one group, as they come.
struct Collected {
    OutcomeCounts outcomes;
    std::vector<double> reactions;
    std::vector<double> totals;
    std::vector<double> hitValues;

    void add(const engine::TestRecord& test) {
        ++outcomes.tests;
        switch (OutcomeOf(test.actionCode)) {
        case Outcome::Correct: ++outcomes.correct; break;
        case Outcome::WrongAction: ++outcomes.wrongAction; break;
        case Outcome::MovedOnNoReaction: ++outcomes.movedOnNoReaction; break;
        case Outcome::EarlyStart: ++outcomes.earlyStart; break;
        case Outcome::Other: ++outcomes.other; break;
        }
        // As the reports' means count: correct answers with an action.
        if (!engine::IsCorrectAnswer(test.actionCode) || test.actionCode == 0) return;
        reactions.push_back(test.reactionTime);
        totals.push_back(test.totalTime);
        hitValues.push_back(test.hitValue);
    }

    // Consumes the collected values.
    [[nodiscard]] GroupStatistics figures() {
        GroupStatistics group;
        group.outcomes = outcomes;
        group.reactionMs = Describe(std::move(reactions));
        group.totalMs = Describe(std::move(totals));
        if (!hitValues.empty())
            group.hitValueMean =
                std::accumulate(hitValues.begin(), hitValues.end(), 0.0) / static_cast<double>(hitValues.size());
        return group;
    }
};

struct CollectedSplit {
    Collected all, lunge, bounceAndLunge;

    void add(const engine::TestRecord& test) {
        all.add(test);
        const std::int32_t expected = engine::ExpectedAction(test.actionCode);
        if (expected == 1) lunge.add(test);
        if (expected == 2) bounceAndLunge.add(test);
    }
    [[nodiscard]] SplitStatistics figures() { return {all.figures(), lunge.figures(), bounceAndLunge.figures()}; }
};

}  // namespace

Outcome OutcomeOf(std::int32_t actionCode) {
    if (engine::IsCorrectAnswer(actionCode)) return Outcome::Correct;
    switch (actionCode) {
    case 11:
    case 12: return Outcome::WrongAction;
    case 20: return Outcome::MovedOnNoReaction;
    case 23:
    case 31:
    case 32: return Outcome::EarlyStart;
    default: return Outcome::Other;
    }
}

const char* OutcomeName(Outcome outcome) {
    switch (outcome) {
    case Outcome::Correct: return "correct";
    case Outcome::WrongAction: return "wrong_action";
    case Outcome::MovedOnNoReaction: return "moved_on_no_reaction";
    case Outcome::EarlyStart: return "early_start";
    case Outcome::Other: return "other";
    }
    return "other";
}

std::string ExpectedName(std::int32_t actionCode) {
    switch (engine::ExpectedAction(actionCode)) {
    case 0: return ZVARNE_TRANSLATE_NOOP("Report", "No reaction");
    case 1: return ZVARNE_TRANSLATE_NOOP("Report", "Lunge");
    case 2: return ZVARNE_TRANSLATE_NOOP("Report", "Bounce and Lunge");
    default: return "action " + std::to_string(engine::ExpectedAction(actionCode));
    }
}

Figures Describe(std::vector<double> values) {
    Figures figures;
    figures.n = values.size();
    if (values.empty()) return figures;
    const double n = static_cast<double>(values.size());
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / n;
    figures.mean = mean;
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    figures.min = *lowest;
    figures.max = *highest;
    // The median without sorting: the middle value, and for an even count the largest below it.
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    figures.median = values.size() % 2 == 1 ? *middle : (*std::max_element(values.begin(), middle) + *middle) / 2.0;
    if (values.size() >= 2) {
        double squares = 0;
        for (const double v : values) squares += (v - mean) * (v - mean);
        figures.sd = std::sqrt(squares / (n - 1.0));
        if (mean != 0) figures.cv = *figures.sd / mean;
    }
    return figures;
}

SessionStatistics ComputeStatistics(const engine::SessionStore& store) {
    SessionStatistics statistics;
    CollectedSplit session;
    const int last = std::min(store.currentSerie.load(), engine::kMaxSeries - 1);
    for (int s = 0; s <= last; ++s) {
        const engine::Serie& serie = store.series[static_cast<std::size_t>(s)];
        CollectedSplit collected;
        const int count = std::clamp(serie.testCount.load(), 0, engine::kMaxTests);
        for (int t = 0; t < count; ++t) {
            const engine::TestRecord& test = serie.tests[static_cast<std::size_t>(t)];
            collected.add(test);
            session.add(test);
        }
        statistics.series.push_back({s, serie.assignment, collected.figures()});
    }
    statistics.session = session.figures();
    return statistics;
}

}  // namespace zvarne::report

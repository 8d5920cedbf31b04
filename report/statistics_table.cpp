#include "report/statistics_table.h"

#include <cstdio>

namespace zvarne::report {
namespace {

std::string figure(const std::optional<double>& value, int decimals = 1) {
    if (!value) return "-";
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, *value);
    return text;
}

const GroupStatistics& pick(const SplitStatistics& figures, StimulusSplit split) {
    switch (split) {
    case StimulusSplit::Lunge: return figures.lunge;
    case StimulusSplit::BounceAndLunge: return figures.bounceAndLunge;
    case StimulusSplit::All: break;
    }
    return figures.all;
}

// Mean, median, sd, minimum, maximum and cv of one time.
void appendTimes(std::vector<std::string>& cells, const Figures& times) {
    for (const std::string& cell : {figure(times.mean), figure(times.median), figure(times.sd), figure(times.min, 0),
                                    figure(times.max, 0), figure(times.cv, 3)})
        cells.push_back(cell);
}

std::vector<std::string> row(std::string serie, std::string assignment, const GroupStatistics& g) {
    const OutcomeCounts& o = g.outcomes;
    std::vector<std::string> cells = {std::move(serie),
                                      std::move(assignment),
                                      std::to_string(o.tests),
                                      std::to_string(o.correct),
                                      std::to_string(o.wrongAction),
                                      std::to_string(o.movedOnNoReaction),
                                      std::to_string(o.earlyStart),
                                      std::to_string(o.other),
                                      std::to_string(g.reactionMs.n)};
    appendTimes(cells, g.reactionMs);
    appendTimes(cells, g.totalMs);
    cells.push_back(figure(g.hitValueMean, 2));
    return cells;
}

}  // namespace

const char* SplitName(StimulusSplit split) {
    switch (split) {
    case StimulusSplit::Lunge: return "Lunge";
    case StimulusSplit::BounceAndLunge: return "Bounce and Lunge";
    case StimulusSplit::All: break;
    }
    return "All stimuli";
}

const std::vector<const char*>& StatisticsColumns() {
    static const std::vector<const char*> columns = {
        "Serie",       "Assignment", "Tests", "Correct",       "Wrong action", "Moved on No reaction",
        "Early start", "Other",      "n",     "RT mean",       "RT median",    "RT sd",
        "RT min",      "RT max",     "RT cv", "TT mean",       "TT median",    "TT sd",
        "TT min",      "TT max",     "TT cv", "Hit value mean"};
    return columns;
}

std::vector<std::vector<std::string>> StatisticsTableRows(const SessionStatistics& statistics, StimulusSplit split) {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(statistics.series.size() + 1);
    for (const SerieStatistics& s : statistics.series)
        rows.push_back(row(std::to_string(s.serie + 1), s.assignment, pick(s.figures, split)));
    rows.push_back(row("Session", {}, pick(statistics.session, split)));
    return rows;
}

}  // namespace zvarne::report

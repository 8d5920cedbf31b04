#include "report/statistics_table.h"

#include <cstdio>

#include "base/translation.h"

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
    case StimulusSplit::Lunge: return ZVARNE_TRANSLATE_NOOP("Report", "Lunge");
    case StimulusSplit::BounceAndLunge: return ZVARNE_TRANSLATE_NOOP("Report", "Bounce and Lunge");
    case StimulusSplit::All: break;
    }
    return ZVARNE_TRANSLATE_NOOP("Report", "All stimuli");
}

const std::vector<const char*>& StatisticsColumns() {
    static const std::vector<const char*> columns = {ZVARNE_TRANSLATE_NOOP("Report", "Serie"),
                                                     ZVARNE_TRANSLATE_NOOP("Report", "Assignment"),
                                                     ZVARNE_TRANSLATE_NOOP("Report", "Tests"),
                                                     ZVARNE_TRANSLATE_NOOP("Report", "Correct"),
                                                     ZVARNE_TRANSLATE_NOOP("Report", "Wrong action"),
                                                     ZVARNE_TRANSLATE_NOOP("Report", "Moved on No reaction"),
                                                     ZVARNE_TRANSLATE_NOOP("Report", "Early start"),
                                                     ZVARNE_TRANSLATE_NOOP("Report", "Other"),
                                                     ZVARNE_TRANSLATE_NOOP("Report", "n"),
                                                     ZVARNE_TRANSLATE_NOOP("Report", "RT mean"),
                                                     ZVARNE_TRANSLATE_NOOP("Report", "RT median"),
                                                     ZVARNE_TRANSLATE_NOOP("Report", "RT sd"),
                                                     ZVARNE_TRANSLATE_NOOP("Report", "RT min"),
                                                     ZVARNE_TRANSLATE_NOOP("Report", "RT max"),
                                                     ZVARNE_TRANSLATE_NOOP("Report", "RT cv"),
                                                     ZVARNE_TRANSLATE_NOOP("Report", "TT mean"),
                                                     ZVARNE_TRANSLATE_NOOP("Report", "TT median"),
                                                     ZVARNE_TRANSLATE_NOOP("Report", "TT sd"),
                                                     ZVARNE_TRANSLATE_NOOP("Report", "TT min"),
                                                     ZVARNE_TRANSLATE_NOOP("Report", "TT max"),
                                                     ZVARNE_TRANSLATE_NOOP("Report", "TT cv"),
                                                     ZVARNE_TRANSLATE_NOOP("Report", "Hit value mean")};
    return columns;
}

std::vector<std::vector<std::string>> StatisticsTableRows(const SessionStatistics& statistics, StimulusSplit split) {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(statistics.series.size() + 1);
    for (const SerieStatistics& s : statistics.series)
        rows.push_back(row(std::to_string(s.serie + 1), s.assignment, pick(s.figures, split)));
    rows.push_back(row(ZVARNE_TRANSLATE_NOOP("Report", "Session"), {}, pick(statistics.session, split)));
    return rows;
}

}  // namespace zvarne::report

#include "report/reaction_histogram.h"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/action_code.h"

namespace zvarne::report {

int ReactionHistogram::highest() const {
    int most = 0;
    for (const std::array<int, 3>& counts : bins) most = std::max(most, counts[0] + counts[1] + counts[2]);
    return most;
}

ReactionHistogram MakeReactionHistogram(const engine::SessionStore& store, int serie) {
    ReactionHistogram histogram;
    if (serie < 0 || serie > store.currentSerie.load() || serie >= engine::kMaxSeries) return histogram;
    const engine::Serie& shown = store.series[static_cast<std::size_t>(serie)];
    const int count = std::clamp(shown.testCount.load(), 0, engine::kMaxTests);
    std::int64_t fastest = std::numeric_limits<std::int64_t>::max();
    for (int t = 0; t < count; ++t) {
        const engine::TestRecord& test = shown.tests[static_cast<std::size_t>(t)];
        if (test.reactionTime > 0) fastest = std::min<std::int64_t>(fastest, test.reactionTime);
    }
    const std::int64_t firstBin = fastest / kBinMs * kBinMs;
    const std::int64_t lastBin = firstBin + (kMaxBins - 1) * kBinMs;
    std::map<std::int64_t, std::array<int, 3>> counted;
    for (int t = 0; t < count; ++t) {
        const engine::TestRecord& test = shown.tests[static_cast<std::size_t>(t)];
        if (test.reactionTime <= 0) continue;
        const bool correct = engine::IsCorrectAnswer(test.actionCode) && test.actionCode != 0;
        const std::int32_t expected = engine::ExpectedAction(test.actionCode);
        if (correct && expected != 1 && expected != 2) continue;  // no stimulus of its own to colour
        const HistogramKind kind = !correct ? kFalseAnswers : expected == 2 ? kBounceAnswers : kLungeAnswers;
        const std::int64_t bin = std::min<std::int64_t>(test.reactionTime / kBinMs * kBinMs, lastBin);
        ++counted[bin][kind];
    }
    if (counted.empty()) return histogram;
    histogram.firstBin = counted.begin()->first;
    for (std::int64_t bin = counted.begin()->first; bin <= counted.rbegin()->first; bin += kBinMs) {
        const auto found = counted.find(bin);
        histogram.bins.push_back(found == counted.end() ? std::array<int, 3>{} : found->second);
    }
    return histogram;
}

}  // namespace zvarne::report

/*
 * Pairs the finished tests that reached their stimulus with the fencer's own records, one after
 * the other across series, and takes the measured reaction time less the real one. The pairing is
 * by position alone, so store and truth must come from the same run. The differences are then
 * sorted to read percentiles from them.
 */
#include "engine/lamp_latency.h"

#include <algorithm>
#include <cmath>

namespace zvarne::engine {
namespace {

// A test that ended before its stimulus (an early start) still holds its delay in hitValue.
bool endedBeforeTheStimulus(const TestRecord& test) { return test.actionCode >= 20 && test.hitValue >= 100; }

}  // namespace

std::vector<int> LampLatencies(const SessionStore& store, const std::vector<StimulusTruth>& truth) {
    std::vector<int> latencies;
    std::size_t stimulus = 0;
    for (int s = 0; s <= std::min(store.currentSerie.load(), kMaxSeries - 1); ++s) {
        const Serie& serie = store.series[static_cast<std::size_t>(s)];
        const int finished = std::clamp(serie.testCount.load(), 0, kMaxTests);
        for (int t = 0; t < finished && stimulus < truth.size(); ++t) {
            const TestRecord& test = serie.tests[static_cast<std::size_t>(t)];
            if (endedBeforeTheStimulus(test)) continue;
            // Used up even if the test gives no latency, so later tests stay paired with their own
            // stimuli.
            const StimulusTruth& shown = truth[stimulus++];
            if (test.reactionTime > 0 && shown.reactionMs > 0)
                latencies.push_back(test.reactionTime - shown.reactionMs);
        }
    }
    return latencies;
}

LatencySummary Summarise(std::vector<int> latencies) {
    LatencySummary summary;
    summary.count = latencies.size();
    if (latencies.empty()) return summary;
    std::sort(latencies.begin(), latencies.end());
    const auto rank = [&](double fraction) {
        // With 4 latencies, 0.50 gives the 2nd smallest and 0.99 gives ceil(3.96) = 4, the
        // largest.
        const auto index = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(latencies.size())));
        return latencies[std::clamp<std::size_t>(index, 1, latencies.size()) - 1];
    };
    summary.p50 = rank(0.50);
    summary.p99 = rank(0.99);
    summary.max = latencies.back();
    return summary;
}

}  // namespace zvarne::engine

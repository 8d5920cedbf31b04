#pragma once
// How late the trainer's lamp lit after the onset sample from which reaction
// times are counted, seen on a serie run against the simulated trainer: for
// every stimulus answered by a move, the measured reaction time less the
// modelled fencer's own (0: the lamp lit on the sample right after the onset).

#include <vector>

#include "engine/fencer_model.h"
#include "engine/session_store.h"

namespace zvarne::engine {

// Latencies in samples (ms) over series 0 to currentSerie, matching the
// finished tests with the stimuli the trainer showed, in order.
[[nodiscard]] std::vector<int> LampLatencies(const SessionStore& store, const std::vector<StimulusTruth>& truth);

struct LatencySummary {
    int p50 = 0;
    int p99 = 0;
    int max = 0;
    std::size_t count = 0;
};

// Nearest-rank percentiles; all zero for no latencies.
[[nodiscard]] LatencySummary Summarise(std::vector<int> latencies);

}  // namespace zvarne::engine

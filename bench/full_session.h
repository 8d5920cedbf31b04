#pragma once
// The largest session there is for the benchmarks: 20 series of 1200 tests,
// with every kind of answer.

#include <memory>
#include <string>

#include "engine/session_store.h"

namespace zvarne::bench {

inline std::unique_ptr<engine::SessionStore> fullSession() {
    auto store = std::make_unique<engine::SessionStore>();
    for (int s = 0; s < engine::kMaxSeries; ++s) {
        engine::Serie& serie = store->series[static_cast<std::size_t>(s)];
        serie.assignment = "Serie " + std::to_string(s + 1);
        for (int t = 0; t < engine::kMaxTests; ++t) {
            const std::int32_t code = t % 17 == 0 ? 11 : t % 5 == 0 ? 0 : 1 + t % 2;
            serie.tests[static_cast<std::size_t>(t)] = {150 + (t * 37 + s) % 300, 300 + t % 250, t % 9, code, 0};
        }
        serie.testCount = engine::kMaxTests;
    }
    store->currentSerie = engine::kMaxSeries - 1;
    store->shownSerie = 0;
    return store;
}

}  // namespace zvarne::bench

#pragma once
// The distribution of one serie's reaction times in 10 ms bins, as the
// statistics window, its printout and the web view draw it: correct Lunge
// and Bounce-and-Lunge answers and the false answers that moved, counted
// apart so that a chart can colour them.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/session_store.h"

namespace zvarne::report {

inline constexpr int kBinMs = 10;
inline constexpr int kMaxBins = 200;  // 2 s of reaction times from the fastest

// Which count of a bin a test adds to.
enum HistogramKind : std::size_t { kLungeAnswers = 0, kBounceAnswers = 1, kFalseAnswers = 2 };

struct ReactionHistogram {
    std::int64_t firstBin = 0;  // ms where the first bin starts
    // One entry a bin from the first with a test to the last, empty ones between included; none without
    // any reaction time. Times beyond the last bin (a damaged file may hold any) count in it.
    std::vector<std::array<int, 3>> bins;
    [[nodiscard]] std::int64_t binStart(std::size_t bin) const {
        return firstBin + static_cast<std::int64_t>(bin) * kBinMs;
    }
    // The most tests in one bin, all kinds together.
    [[nodiscard]] int highest() const;
};

// The serie's histogram; empty for a serie that is not there.
[[nodiscard]] ReactionHistogram MakeReactionHistogram(const engine::SessionStore& store, int serie);

}  // namespace zvarne::report

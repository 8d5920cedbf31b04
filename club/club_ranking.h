#pragma once
// The club's ranking: every subject with at least one correct Lunge or
// Bounce-and-Lunge answer in the period, from every station's sessions,
// fastest mean reaction first.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"

namespace zvarne::club {

class ClubDatabase;

enum class RankedStimulus { Lunge, BounceAndLunge, All };

struct RankingFilter {
    std::optional<std::int64_t> since;  // seconds since 1970 UTC, inclusive
    std::optional<std::int64_t> until;  // exclusive
    RankedStimulus stimulus = RankedStimulus::All;
};

struct RankingRow {
    std::int64_t rank = 0;
    std::int64_t subjectId = 0;
    std::string name;
    std::int64_t sessions = 0;
    std::int64_t tests = 0;  // the answers counted
    double meanReactionMs = 0;
    double meanTotalMs = 0;
    double bestSerieMeanMs = 0;  // the fastest mean reaction of one serie
};

// The ranking of the filter's period and stimulus, best first.
[[nodiscard]] Result<std::vector<RankingRow>> ReadRanking(ClubDatabase& database, const RankingFilter& filter);

// The ranking as CSV: its header, then a line per row with two decimals.
[[nodiscard]] std::string RankingCsv(const std::vector<RankingRow>& rows);

// "2026-12-16" as seconds since 1970 UTC at 00:00; none when it is no such date.
[[nodiscard]] std::optional<std::int64_t> ParseUtcDate(const std::string& text);

}  // namespace zvarne::club

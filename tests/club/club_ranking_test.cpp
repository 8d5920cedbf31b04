// The club's ranking against figures computed here from the sessions' own
// tests, with its period and stimulus filters, and the dates it reads.

#include "club/club_ranking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>

#include "club_fixture.h"
#include "engine/action_code.h"

namespace zvarne::club {
namespace {

struct Sent {
    std::int64_t subjectId;
    files::SessionData session;
};

// The ranking as the coach would work it out from the data files.
std::vector<RankingRow> Expected(const std::vector<Sent>& sent, const std::map<std::int64_t, std::string>& names,
                                 const RankingFilter& filter) {
    struct Sums {
        std::set<int> sessions;
        double reaction = 0, total = 0;
        std::int64_t count = 0;
        double best = 1e18;
    };
    std::map<std::int64_t, Sums> by;
    for (std::size_t k = 0; k < sent.size(); ++k) {
        const files::SessionData& session = sent[k].session;
        if (filter.since && session.startTime < *filter.since) continue;
        if (filter.until && session.startTime >= *filter.until) continue;
        for (const files::SerieData& serie : session.series) {
            double serieSum = 0;
            int serieCount = 0;
            for (const engine::TestRecord& r : serie.tests) {
                const bool counted = filter.stimulus == RankedStimulus::Lunge ? r.actionCode == 1
                                     : filter.stimulus == RankedStimulus::BounceAndLunge
                                         ? r.actionCode == 2
                                         : (r.actionCode == 1 || r.actionCode == 2);
                if (!counted) continue;
                Sums& s = by[sent[k].subjectId];
                s.sessions.insert(static_cast<int>(k));
                s.reaction += r.reactionTime;
                s.total += r.totalTime;
                ++s.count;
                serieSum += r.reactionTime;
                ++serieCount;
            }
            if (serieCount > 0)
                by[sent[k].subjectId].best = std::min(by[sent[k].subjectId].best, serieSum / serieCount);
        }
    }
    std::vector<RankingRow> rows;
    for (const auto& [id, s] : by)
        rows.push_back({0, id, names.at(id), static_cast<std::int64_t>(s.sessions.size()), s.count,
                        s.reaction / static_cast<double>(s.count), s.total / static_cast<double>(s.count), s.best});
    std::sort(rows.begin(), rows.end(), [](const RankingRow& a, const RankingRow& b) {
        return a.meanReactionMs != b.meanReactionMs ? a.meanReactionMs < b.meanReactionMs : a.subjectId < b.subjectId;
    });
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].rank = static_cast<std::int64_t>(i) + 1;
    return rows;
}

// The server's ranking for each filter equals the one worked out from `sent`.
void ExpectRankings(ClubDatabase& database, const std::vector<Sent>& sent,
                    const std::map<std::int64_t, std::string>& names, std::span<const RankingFilter> filters) {
    for (const RankingFilter& filter : filters) {
        SCOPED_TRACE("since " + std::to_string(filter.since.value_or(-1)) + " until " +
                     std::to_string(filter.until.value_or(-1)) + " stimulus " +
                     std::to_string(static_cast<int>(filter.stimulus)));
        const auto rows = ReadRanking(database, filter);
        ASSERT_TRUE(testing::Succeeded(rows));
        const std::vector<RankingRow> expected = Expected(sent, names, filter);
        ASSERT_EQ(rows->size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE("rank " + std::to_string(i + 1));
            EXPECT_EQ((*rows)[i].rank, expected[i].rank);
            EXPECT_EQ((*rows)[i].subjectId, expected[i].subjectId);
            EXPECT_EQ((*rows)[i].name, expected[i].name);
            EXPECT_EQ((*rows)[i].sessions, expected[i].sessions);
            EXPECT_EQ((*rows)[i].tests, expected[i].tests);
            EXPECT_NEAR((*rows)[i].meanReactionMs, expected[i].meanReactionMs, 1e-6);
            EXPECT_NEAR((*rows)[i].meanTotalMs, expected[i].meanTotalMs, 1e-6);
            EXPECT_NEAR((*rows)[i].bestSerieMeanMs, expected[i].bestSerieMeanMs, 1e-6);
        }
    }
}

using ClubRanking = ClubFixture;

TEST_F(ClubRanking, MatchesTheFiguresOfTheSessionsSentByEveryStation) {
    ClubDatabase database;
    ASSERT_TRUE(database.open(url()));
    std::map<std::int64_t, std::string> names;
    for (const char* name : {"Anna", "Bo", "Cleo, \"the fast\"", "Dan (no answers)"})
        names[addSubject(database, name)] = name;
    const std::int64_t day = 86400, december = 1796083200;  // 2026-12-01 00:00 UTC
    std::vector<Sent> sent;
    for (std::uint32_t k = 0; k < 12; ++k) {
        const std::int64_t subject = 1 + k % 3;
        sent.push_back({subject, makeSession(k + 10, 1 + static_cast<int>(k % 3), 25,
                                             static_cast<std::int32_t>(december + (k % 6) * day + 3600))});
        const std::string station = k % 2 == 0 ? "piste-1" : "piste-2";
        ASSERT_EQ(database.sendSession(clubSession(sent.back().session, "r-" + std::to_string(k), subject, station)),
                  ClubDatabase::Sent::Stored);
    }
    // An older save of a session (sent late by a station that was away) is not the session: the newest save is.
    ASSERT_EQ(database.sendSession(clubSession(makeSession(77, 3, 25, static_cast<std::int32_t>(december)), "r-0", 1,
                                               "piste-1", 1'600'000'000'000)),
              ClubDatabase::Sent::Stored);
    files::SessionData silent = makeSession(99, 1, 3, static_cast<std::int32_t>(december));
    for (engine::TestRecord& r : silent.series[0].tests) r.actionCode = 0;
    ASSERT_EQ(database.sendSession(clubSession(silent, "r-silent", 4)), ClubDatabase::Sent::Stored);

    // All time, whole days (as months and days), and periods that start or end within a day, which read the
    // sessions themselves.
    const RankingFilter filters[] = {
        {},
        {std::nullopt, std::nullopt, RankedStimulus::Lunge},
        {std::nullopt, std::nullopt, RankedStimulus::BounceAndLunge},
        {december + 2 * day, december + 4 * day, RankedStimulus::All},
        {december + 30 * day, std::nullopt, RankedStimulus::All},
        {std::nullopt, december + 3 * day, RankedStimulus::Lunge},
        {december + 2 * day + 3601, december + 5 * day - 1, RankedStimulus::All},
        {december + 3600, std::nullopt, RankedStimulus::BounceAndLunge},
        {december, december + 31 * day, RankedStimulus::All},              // a whole month
        {december - 5 * day, december + 33 * day, RankedStimulus::Lunge},  // days, a month, days
        {december + 5 * day, december + 62 * day, RankedStimulus::All},    // days, then a month
    };
    ExpectRankings(database, sent, names, filters);

    // The sums follow a newer save of a session (other answers, another day, another subject) and a session a
    // coach removed, in the same transaction that changed them.
    sent[1] = {2, makeSession(55, 2, 25, static_cast<std::int32_t>(december + 5 * day + 60))};
    ASSERT_EQ(database.sendSession(clubSession(sent[1].session, "r-1", 2, "piste-2", 1'800'000'000'000)),
              ClubDatabase::Sent::Stored);
    sent[2] = {3, makeSession(56, 3, 25, static_cast<std::int32_t>(december + 2 * day))};
    sent[2].subjectId = 1;  // the station put the session under another subject when it saved it again
    ASSERT_EQ(database.sendSession(clubSession(sent[2].session, "r-2", 1, "piste-1", 1'800'000'000'000)),
              ClubDatabase::Sent::Stored);
    ASSERT_EQ(coachQuery("DELETE FROM sessions WHERE identity = 'r-4'"), "");
    sent.erase(sent.begin() + 4);
    ExpectRankings(database, sent, names, filters);

    // The CSV quotes what needs quoting.
    const auto all = ReadRanking(database, {});
    ASSERT_TRUE(all);
    EXPECT_NE(RankingCsv(*all).find("\"Cleo, \"\"the fast\"\"\""), std::string::npos);

    // Every session emptied at once by a coach takes the sums with it.
    ASSERT_EQ(coachQuery("TRUNCATE sessions, tests CASCADE"), "");
    ExpectRankings(database, {}, names, filters);
}

TEST(ClubRankingDates, ReadsCalendarDatesOnly) {
    const struct {
        const char* text;
        std::optional<std::int64_t> seconds;
    } cases[] = {
        {"1970-01-01", 0},
        {"2026-12-16", 1797379200},
        {"2024-02-29", 1709164800},
        {"2026-02-29", std::nullopt},
        {"2026-13-01", std::nullopt},
        {"2026-1-16", std::nullopt},
        {"2026-+1-16", std::nullopt},
        {"16.12.2026", std::nullopt},
        {"2026-12-16x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseUtcDate(c.text), c.seconds) << c.text;
}

}  // namespace
}  // namespace zvarne::club

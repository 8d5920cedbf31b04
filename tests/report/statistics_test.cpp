// Statistics and the tidy table against sessions worked out by hand.
#include "report/statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "report/session_csv.h"

namespace zvarne::report {
namespace {

class Statistics : public ::testing::Test {
protected:
    void serie(int index, const std::string& assignment, std::vector<engine::TestRecord> tests) {
        engine::Serie& s = store->series[static_cast<std::size_t>(index)];
        s.assignment = assignment;
        for (std::size_t t = 0; t < tests.size(); ++t) s.tests[t] = tests[t];
        s.testCount = static_cast<std::int32_t>(tests.size());
        store->currentSerie = std::max(store->currentSerie.load(), index);
    }
    std::unique_ptr<engine::SessionStore> store = std::make_unique<engine::SessionStore>();
};

TEST(Describe, FiguresByHand) {
    const Figures none = Describe({});
    EXPECT_EQ(none.n, 0u);
    EXPECT_FALSE(none.mean);
    EXPECT_FALSE(none.median);

    const Figures one = Describe({250});
    EXPECT_EQ(one.mean, 250.0);
    EXPECT_EQ(one.median, 250.0);
    EXPECT_EQ(one.min, 250.0);
    EXPECT_FALSE(one.sd) << "no spread below two values";
    EXPECT_FALSE(one.cv);

    // 200, 240, 240, 320: mean 250, median (240 + 240) / 2, sd sqrt((2500 + 100 + 100 + 4900) / 3).
    const Figures four = Describe({320, 240, 200, 240});
    EXPECT_EQ(four.mean, 250.0);
    EXPECT_EQ(four.median, 240.0);
    EXPECT_NEAR(*four.sd, 50.3322, 1e-4);
    EXPECT_NEAR(*four.cv, 50.3322 / 250.0, 1e-6);
    EXPECT_EQ(four.min, 200.0);
    EXPECT_EQ(four.max, 320.0);

    EXPECT_EQ(Describe({100, 300}).median, 200.0) << "even count: the middle two averaged";
    EXPECT_EQ(Describe({5, 1, 4, 2, 6, 3}).median, 3.5) << "unsorted, the lower middle found";
    const Figures balanced = Describe({-10, 10});
    EXPECT_EQ(balanced.mean, 0.0);
    ASSERT_TRUE(balanced.sd);
    EXPECT_FALSE(balanced.cv) << "no coefficient of variation around a mean of 0";
}

TEST(Outcomes, EveryCodeHasOne) {
    struct Case {
        std::int32_t code;
        const char* outcome;
        const char* expected;
    };
    for (const Case& c :
         {Case{0, "correct", "No reaction"}, Case{1, "correct", "Lunge"}, Case{2, "correct", "Bounce and Lunge"},
          Case{5, "correct", "action 5"}, Case{11, "wrong_action", "Lunge"},
          Case{12, "wrong_action", "Bounce and Lunge"}, Case{20, "moved_on_no_reaction", "No reaction"},
          Case{23, "early_start", "action 3"}, Case{31, "early_start", "Lunge"},
          Case{32, "early_start", "Bounce and Lunge"}, Case{21, "other", "Lunge"}, Case{6, "other", "action 6"},
          Case{99, "other", "action 9"}, Case{-3, "correct", "action -3"}}) {
        EXPECT_STREQ(OutcomeName(OutcomeOf(c.code)), c.outcome) << c.code;
        EXPECT_EQ(ExpectedName(c.code), c.expected) << c.code;
    }
}

TEST_F(Statistics, SeriesSessionAndStimuli) {
    serie(0, "A", {{200, 400, 5, 1, 0}, {300, 500, 3, 2, 0}, {0, 0, 0, 0, 0}, {250, 450, 7, 11, 0}});
    serie(1, "B", {{220, 420, 9, 1, 0}, {0, 0, 0, 20, 0}, {0, 0, 1500, 31, 0}, {0, 0, 0, 7, 0}});
    const SessionStatistics s = ComputeStatistics(*store);
    ASSERT_EQ(s.series.size(), 2u);

    const GroupStatistics& first = s.series[0].figures.all;
    EXPECT_EQ(s.series[0].assignment, "A");
    EXPECT_EQ(first.outcomes.tests, 4u);
    EXPECT_EQ(first.outcomes.correct, 3u);
    EXPECT_EQ(first.outcomes.wrongAction, 1u);
    EXPECT_EQ(first.reactionMs.n, 2u) << "the correct No reaction and the wrong answer do not count";
    EXPECT_EQ(first.reactionMs.mean, 250.0);
    EXPECT_EQ(first.totalMs.mean, 450.0);
    EXPECT_EQ(first.hitValueMean, 4.0);
    EXPECT_EQ(s.series[0].figures.lunge.outcomes.tests, 2u) << "the correct Lunge and the wrong one";
    EXPECT_EQ(s.series[0].figures.lunge.reactionMs.n, 1u);
    EXPECT_EQ(s.series[0].figures.bounceAndLunge.reactionMs.mean, 300.0);

    const OutcomeCounts& second = s.series[1].figures.all.outcomes;
    EXPECT_EQ(second.movedOnNoReaction, 1u);
    EXPECT_EQ(second.earlyStart, 1u);
    EXPECT_EQ(second.other, 1u);
    EXPECT_EQ(s.series[1].figures.all.reactionMs.n, 1u);
    EXPECT_FALSE(s.series[1].figures.all.reactionMs.sd);

    const GroupStatistics& session = s.session.all;
    EXPECT_EQ(session.outcomes.tests, 8u);
    EXPECT_EQ(session.reactionMs.n, 3u);
    EXPECT_NEAR(*session.reactionMs.mean, 240.0, 1e-9);
    EXPECT_EQ(session.reactionMs.median, 220.0);
    EXPECT_NEAR(*session.reactionMs.sd, std::sqrt((1600.0 + 3600.0 + 400.0) / 2.0), 1e-9);
}

TEST_F(Statistics, NoCorrectAnswerHasNoFigures) {
    serie(0, "", {{0, 0, 0, 12, 0}, {0, 0, 0, 0, 0}});
    const GroupStatistics& all = ComputeStatistics(*store).session.all;
    EXPECT_EQ(all.outcomes.correct, 1u);
    EXPECT_EQ(all.reactionMs.n, 0u);
    EXPECT_FALSE(all.reactionMs.mean);
    EXPECT_FALSE(all.hitValueMean);
}

TEST_F(Statistics, TidyTableOneLinePerTest) {
    store->subject.name = "O'Brien, \"Bea\"";
    store->startTime = 1700000000;
    serie(0, "parry, riposte", {{250, 410, 7, 1, 0}, {0, 0, 0, 23, 0}});
    serie(1, "", {{0, 0, 0, 0, 0}});
    store->series[0].startTime = 1699999000;  // the second serie's start is not known: a file kept none
    EXPECT_EQ(SessionCsv(*store),
              "subject,start_utc,serie,assignment,test,expected,reaction_ms,total_ms,hit_value,action_code,outcome,"
              "serie_start_utc\r\n"
              "\"O'Brien, \"\"Bea\"\"\",2023-11-14T22:13:20Z,1,\"parry, riposte\",1,Lunge,250,410,7,1,correct,"
              "2023-11-14T21:56:40Z\r\n"
              "\"O'Brien, \"\"Bea\"\"\",2023-11-14T22:13:20Z,1,\"parry, riposte\",2,action 3,0,0,0,23,early_start,"
              "2023-11-14T21:56:40Z\r\n"
              "\"O'Brien, \"\"Bea\"\"\",2023-11-14T22:13:20Z,2,,1,No reaction,0,0,0,0,correct,\r\n");
}

}  // namespace
}  // namespace zvarne::report

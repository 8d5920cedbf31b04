#include "report/result_rows.h"

#include <gtest/gtest.h>

#include <clocale>
#include <memory>

#include "report/delete_tests.h"
#include "report/header_box_texts.h"

namespace zvarne::report {
namespace {

using engine::TestRecord;

class Rows : public ::testing::Test {
protected:
    void SetUp() override { std::setlocale(LC_NUMERIC, "C"); }

    void setSerie(int serie, std::vector<TestRecord> tests, std::string assignment = {}) {
        engine::Serie& s = store->series[static_cast<std::size_t>(serie)];
        std::copy(tests.begin(), tests.end(), s.tests.begin());
        s.testCount = static_cast<std::int32_t>(tests.size());
        s.assignment = std::move(assignment);
        store->currentSerie = std::max(store->currentSerie.load(), serie);
    }

    std::unique_ptr<engine::SessionStore> store = std::make_unique<engine::SessionStore>();
};

TEST_F(Rows, ResponseListFormatsEveryCell) {
    setSerie(0, {{200, 150, 5, 1, 0}, {301, 99, 4, 1, 0}, {0, 0, 1500, 31, 0}, {0, 0, 0, 0, 0}});
    const auto rows = ResponseListRows(*store, 0);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], (Row{"            1", "          200", "          150", "            5", " Lunge ", " OK    "}));
    EXPECT_EQ(rows[2], (Row{"            3", "            0", "            0", "         1500", " Lunge ", " False "}));
    EXPECT_EQ(rows[3][4], " No reaction ");
    EXPECT_EQ(rows[4], (Row{" ", "", "", "", "", ""}));
    // Means over the correct tests other than a correct No reaction: 200 and 301.
    EXPECT_EQ(rows[5], (Row{" total: ", "       250.50", "       124.50", "          4.5", "", ""}));
}

TEST_F(Rows, SerieWithoutCorrectReactionsSaysSo) {
    for (const auto& tests : {std::vector<TestRecord>{}, std::vector<TestRecord>{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
                              std::vector<TestRecord>{{250, 300, 5, 11, 0}, {0, 0, 0, 20, 0}}}) {
        setSerie(0, tests);
        const auto rows = ResponseListRows(*store, 0);
        ASSERT_EQ(rows.size(), tests.size() + 2);
        EXPECT_EQ(rows.back(), (Row{" total: ", " no correct reaction time", "", "", "", ""}));
    }
}

struct NameCase {
    std::int32_t code;
    const char* name;
};

class ActionNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(ActionNames, ByExpectedAction) { EXPECT_EQ(ActionName(GetParam().code), GetParam().name); }

INSTANTIATE_TEST_SUITE_P(Results, ActionNames,
                         ::testing::Values(NameCase{0, " No reaction "}, NameCase{20, " No reaction "},
                                           NameCase{1, " Lunge "}, NameCase{11, " Lunge "}, NameCase{31, " Lunge "},
                                           NameCase{2, "Bounce and Lunge"}, NameCase{3, " xxxx "}, NameCase{4, " xxxx"},
                                           NameCase{5, "xxx"}, NameCase{6, " xxxx "}, NameCase{7, " xxxx"},
                                           NameCase{8, "xxx"}, NameCase{9, " xxxx "}));

TEST_F(Rows, SerieReportAndItsMeans) {
    setSerie(0, {{200, 100, 5, 1, 0}, {300, 200, 3, 2, 0}}, "Parry 4");
    setSerie(1, {{0, 0, 0, 11, 0}}, "Lunges");
    SerieMeans means{};
    const auto rows = SerieReportRows(*store, means);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (Row{"            1", "Parry 4", "       250.00", "       150.00", "          4.0"}));
    EXPECT_EQ(rows[1], (Row{"            2", "Lunges", " no correct reaction time", "", ""}));
    EXPECT_FLOAT_EQ(means[0].reactionTime, 250.0f);
    EXPECT_FLOAT_EQ(means[1].totalTime, 9999.0f);

    const auto sorted = SortedSerieReportRows(*store, means, 1);
    EXPECT_EQ(sorted[1], (Row{"            2", "Lunges", "      9999.00", "      9999.00", ""}));
}

TEST_F(Rows, NoSerieNoRows) {
    SerieMeans means{};
    EXPECT_TRUE(SerieReportRows(*store, means).empty());
    EXPECT_TRUE(SortedSerieReportRows(*store, means, 0).empty());
}

TEST_F(Rows, ExchangeSortOrdersEqualKeysAsItDoes) {
    store->currentSerie = 2;
    SerieMeans means{};
    means[0] = {2, 0};
    means[1] = {2, 0};
    means[2] = {1, 0};
    const auto rows = SortedSerieReportRows(*store, means, 0);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], "            3");
    EXPECT_EQ(rows[1][0], "            2");
    EXPECT_EQ(rows[2][0], "            1");
}

TEST_F(Rows, DeleteRemovesExactlyTheSelectedTests) {
    std::vector<TestRecord> tests;
    for (int i = 1; i <= 6; ++i) tests.push_back({i * 100, i, i, 1, i * 7});
    setSerie(0, tests);
    // Rows 2 and 3 are tests 3 and 4; row 7 is the total row, which is ignored.
    EXPECT_EQ(DeleteTestsOfRows(*store, 0, {2, 3, 7}), 2);
    const engine::Serie& serie = store->series[0];
    EXPECT_EQ(serie.testCount.load(), 4);
    EXPECT_EQ(serie.tests[2], (TestRecord{500, 5, 5, 1, 35})) << "the former test 5, reserved field included";
    EXPECT_EQ(serie.tests[3], (TestRecord{600, 6, 6, 1, 42}));
    EXPECT_EQ(DeleteTestsOfRows(*store, 0, {4, 5}), 0) << "the blank and total rows show no test";
    EXPECT_EQ(serie.testCount.load(), 4);
}

TEST_F(Rows, HeaderBoxTexts) {
    setSerie(0, {}, "Attack in preparation");
    store->subject.name = "Anna K.";
    store->setupName = "Custom";
    store->activeCustomSetup.timingMode = 1;
    store->startTime = 0;
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    const HeaderBoxTexts screen = MakeHeaderBoxTexts(*store, DisplayMode::ResponseList, false);
    EXPECT_EQ(screen.testNumber, "Test No:  1");
    EXPECT_EQ(screen.name, "Name: Anna K.");
    EXPECT_EQ(screen.assignment, "Assignment:Attack in preparation");
    EXPECT_EQ(screen.date, "Date: 01.01.1970  at  00:00:00");
    EXPECT_EQ(screen.testKind, "Test: Custom Fix");

    EXPECT_EQ(MakeHeaderBoxTexts(*store, DisplayMode::ResponseList, true).assignment,
              "Assignment: Attack in preparation");
    EXPECT_FALSE(MakeHeaderBoxTexts(*store, DisplayMode::SerieReport, false).assignment.has_value());
    EXPECT_TRUE(MakeHeaderBoxTexts(*store, DisplayMode::SortedByReactionTime, false).assignment.has_value());
    store->activeCustomSetup.timingMode = 2;  // only a file can bring it: played as random, so shown so
    EXPECT_EQ(MakeHeaderBoxTexts(*store, DisplayMode::None, false).testKind, "Test: Custom Random");
    store->activeCustomSetup.timingMode = 0;
    EXPECT_EQ(MakeHeaderBoxTexts(*store, DisplayMode::None, false).testKind, "Test: Custom Random");
    store->setupName = "Protocol";
    EXPECT_EQ(MakeHeaderBoxTexts(*store, DisplayMode::None, false).testKind, "Test: Protocol");
}

// On screen each serie shows its own start where it is known; paper keeps the session's (the latest serie's).
TEST_F(Rows, TheBoxOnScreenShowsTheShownSeriesOwnStart) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    setSerie(0, {}, "first");
    setSerie(1, {}, "second");
    store->startTime = 7200;
    store->series[0].startTime = 3600;
    store->series[1].startTime = 7200;
    store->shownSerie = 0;
    EXPECT_EQ(MakeHeaderBoxTexts(*store, DisplayMode::ResponseList, false).date, "Date: 01.01.1970  at  01:00:00");
    EXPECT_EQ(MakeHeaderBoxTexts(*store, DisplayMode::ResponseList, true).date, "Date: 01.01.1970  at  02:00:00");
    store->shownSerie = 1;
    EXPECT_EQ(MakeHeaderBoxTexts(*store, DisplayMode::ResponseList, false).date, "Date: 01.01.1970  at  02:00:00");
    store->series[0].startTime = 0;  // a file saved before series' starts were kept
    store->shownSerie = 0;
    EXPECT_EQ(MakeHeaderBoxTexts(*store, DisplayMode::ResponseList, false).date, "Date: 01.01.1970  at  02:00:00");
    store->series[0].startTime = 3600;
    store->series[1].startTime = 5000;  // an earlier session's second serie, beyond this session's one
    store->currentSerie = 0;
    store->shownSerie = 1;
    EXPECT_EQ(MakeHeaderBoxTexts(*store, DisplayMode::ResponseList, false).date, "Date: 01.01.1970  at  02:00:00");
}

}  // namespace
}  // namespace zvarne::report

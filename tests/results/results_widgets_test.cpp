#include <QLabel>
#include <QPainter>
#include <gtest/gtest.h>

#include <clocale>
#include <memory>

#include "printing/view_fonts.h"
#include "report/hit_value_text.h"
#include "results/header_box.h"
#include "results/live_display.h"
#include "results/statistics_view.h"
#include "results/trace_view.h"
#include "results/two_line_header.h"
#include "results/zvarne_list.h"
#include "tests/support/recording_paint_device.h"

namespace zvarne::results {
namespace {

using testing::DrawnShape;
using testing::RecordingPaintDevice;

std::vector<DrawnShape> drawLive(int width, int height, const LiveFrame& frame) {
    RecordingPaintDevice device(width, height);
    QPainter painter(&device);
    DrawLiveDisplay(painter, QRect(0, 0, width, height), frame, printing::ViewFonts().liveFont);
    painter.end();
    return device.shapes();
}

struct DiscCase {
    int width, height;
    QRectF box;
};

class StimulusDisc : public ::testing::TestWithParam<DiscCase> {};

TEST_P(StimulusDisc, HalfTheHeightCentred) {
    LiveFrame frame;
    frame.phase = 2;
    frame.expectedAction = 1;
    const auto shapes = drawLive(GetParam().width, GetParam().height, frame);
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].kind, DrawnShape::Rect);
    EXPECT_EQ(shapes[0].brush, QColor(Qt::black));
    EXPECT_EQ(shapes[1].kind, DrawnShape::Ellipse);
    EXPECT_EQ(shapes[1].rect, GetParam().box);
    EXPECT_EQ(shapes[1].brush, QColor(255, 0, 0));
}

// Boxes as (left, top, width, height): (268, 100, 468, 300) and (268, 100, 469, 301).
INSTANTIATE_TEST_SUITE_P(Live, StimulusDisc,
                         ::testing::Values(DiscCase{736, 400, QRectF(268, 100, 200, 200)},
                                           DiscCase{737, 401, QRectF(268, 100, 201, 201)}));

struct ColourCase {
    std::int32_t action;
    QColor colour;
};

class DiscColours : public ::testing::TestWithParam<ColourCase> {};

TEST_P(DiscColours, FollowTheExpectedAction) {
    LiveFrame frame;
    frame.phase = 2;
    frame.expectedAction = GetParam().action;
    const auto shapes = drawLive(736, 400, frame);
    ASSERT_EQ(shapes.back().kind, DrawnShape::Ellipse);
    EXPECT_EQ(shapes.back().brush, GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(Live, DiscColours,
                         ::testing::Values(ColourCase{0, QColor(255, 255, 0)}, ColourCase{1, QColor(255, 0, 0)},
                                           ColourCase{2, QColor(0, 255, 0)}, ColourCase{3, QColor(255, 255, 0)}));

TEST(LiveDisplay, BlackWhileWaitingAndWhiteBetweenTests) {
    for (int phase : {0, 1, 3}) {
        LiveFrame frame;
        frame.phase = phase;
        const auto shapes = drawLive(736, 400, frame);
        ASSERT_EQ(shapes.size(), 1u) << phase;
        EXPECT_EQ(shapes[0].brush, QColor(Qt::black)) << phase;
    }
    LiveFrame start;
    start.phase = -1;
    const auto shapes = drawLive(736, 400, start);
    ASSERT_EQ(shapes.size(), 1u) << "no text before the first test is done";
    EXPECT_EQ(shapes[0].brush, QColor(Qt::white));
}

TEST(LiveDisplay, FiguresOfTheLastTestBetweenTests) {
    LiveFrame frame;
    frame.phase = -1;
    frame.lastFinishedTest = engine::TestRecord{312, 205, 5, 1, 0};
    RecordingPaintDevice device(736, 400);
    QPainter painter(&device);
    DrawLiveDisplay(painter, QRect(0, 0, 736, 400), frame, printing::ViewFonts().liveFont);
    painter.end();
    const auto texts = device.ofKind(DrawnShape::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, QStringLiteral("Reaction time: 312 ms "));
    EXPECT_EQ(texts[1].text, QStringLiteral("Total time:  205 ms"));
    EXPECT_EQ(texts[2].text, QStringLiteral("Hit value: 5 "));
    for (std::size_t i = 0; i < 3; ++i) {
        const int band = 70 * static_cast<int>(i);
        EXPECT_GT(texts[i].point.y(), 100 + band) << "line " << i << " lies in its band";
        EXPECT_LT(texts[i].point.y(), 170 + band) << "line " << i;
        EXPECT_TRUE(texts[i].font.bold());
        EXPECT_EQ(texts[i].font.pixelSize(), 36);
    }
}

TEST(LiveDisplay, CurrentFrameReadsTheTestInProgress) {
    auto store = std::make_unique<engine::SessionStore>();
    store->currentSerie = 0;
    store->series[0].tests[0] = {250, 300, 4, 1, 0};
    store->series[0].testCount = 1;
    engine::RunStatus status;
    status.stimulusAction = 2;
    const LiveFrame frame = CurrentLiveFrame(*store, status, 2);
    EXPECT_EQ(frame.expectedAction, 2);
    ASSERT_TRUE(frame.lastFinishedTest.has_value());
    EXPECT_EQ(frame.lastFinishedTest->reactionTime, 250);
}

// Where the serie stands, small and grey in the corner, in every phase and never over the disc.
TEST(LiveDisplay, WhereTheSerieStandsIsInTheCornerBesideTheDisc) {
    auto store = std::make_unique<engine::SessionStore>();
    store->currentSerie = 0;
    store->series[0].testCount = 6;
    store->subject.name = "Anna";
    engine::RunStatus status;
    status.testLimit = 10;
    status.stimulusAction = 1;
    for (const std::int32_t phase : {-1, 0, 1, 2}) {
        SCOPED_TRACE(phase);
        const LiveFrame frame = CurrentLiveFrame(*store, status, phase);
        EXPECT_EQ(frame.progress, "Test 7 of 10 \u2013 Anna");
        RecordingPaintDevice device(736, 400);
        QPainter painter(&device);
        DrawLiveDisplay(painter, QRect(0, 0, 736, 400), frame, printing::ViewFonts().liveFont);
        painter.end();
        const auto texts = device.ofKind(DrawnShape::Text);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0].text, QString::fromUtf8("Test 7 of 10 \u2013 Anna"));
        EXPECT_LT(texts[0].point.x(), StimulusDiscBox(QRect(0, 0, 736, 400)).left());
        EXPECT_LT(texts[0].point.y(), 40);
        EXPECT_LT(texts[0].font.pixelSize(), printing::ViewFonts().liveFont.pixelSize());
    }
    store->series[0].testCount = 10;
    EXPECT_EQ(CurrentLiveFrame(*store, status, -1).progress, "Test 10 of 10 \u2013 Anna")
        << "the last, once all are done";
    status.testLimit = 0;
    EXPECT_EQ(CurrentLiveFrame(*store, status, -1).progress, "") << "no serie runs";
}

TEST(HeaderBox, TextsInTheirRectangles) {
    report::HeaderBoxTexts texts{"Test No:  1", "Name: Anna", "Assignment:Lunge", "Date: 01.01.1970  at  00:00:00",
                                 "Test: Custom Random"};
    RecordingPaintDevice device(800, 200);
    QPainter painter(&device);
    DrawHeaderBox(painter, kScreenHeaderBox, texts, printing::ViewFonts().boxFont);
    painter.end();
    const auto rects = device.ofKind(DrawnShape::Rect);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].rect, QRectF(10, 5, 700, 70)) << "edges 10, 5, 710, 75";
    const auto drawn = device.ofKind(DrawnShape::Text);
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(drawn[0].text, QStringLiteral("Test No:  1"));
    EXPECT_NEAR(drawn[0].point.x(), 20, 1);
    EXPECT_EQ(drawn[2].text, QStringLiteral("Assignment:Lunge"));
    EXPECT_NEAR(drawn[2].point.x(), 370, 1) << "the right column starts at mid = 370";
    EXPECT_NEAR(drawn[4].point.x(), 370, 1);
    EXPECT_EQ(drawn[4].font.pixelSize(), 12);
}

class ListFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::setlocale(LC_NUMERIC, "C");
        store->currentSerie = 0;
        store->series[0].tests[0] = {200, 150, 5, 1, 0};
        store->series[0].tests[1] = {0, 0, 1500, 31, 0};
        store->series[0].testCount = 2;
    }
    std::unique_ptr<engine::SessionStore> store = std::make_unique<engine::SessionStore>();
    report::ReportModel report{*store};
    ZvarneList list;
};

TEST_F(ListFixture, ResponseListRowsAndColours) {
    report.showResponseList(0);
    list.showReport(report);
    ASSERT_EQ(list.columnCount(), 6);
    ASSERT_EQ(list.rowCount(), 4);
    EXPECT_EQ(list.cellText(0, 1), QStringLiteral("          200"));
    EXPECT_EQ(list.cellText(1, 5), QStringLiteral(" False "));
    EXPECT_EQ(list.item(1, 0)->foreground().color(), QColor(255, 0, 0)) << "a false test's whole row is red";
    EXPECT_EQ(list.item(1, 4)->foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(list.item(0, 0)->foreground().color(), QColor(Qt::black));
    EXPECT_EQ(list.columnWidth(1), 150);
    EXPECT_EQ(list.item(0, 1)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(list.item(0, 2)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(list.horizontalHeaderItem(5)->text(), QStringLiteral("Attempt correctness\n(OK/False)"));
}

// A hit value is explained where it is shown: the lists' column, the statistics and the trace windows.
TEST_F(ListFixture, HitValuesAreExplainedWhereTheyAreShown) {
    const QString legend = QString::fromUtf8(report::kHitValueLegend);
    EXPECT_NE(legend.indexOf(QStringLiteral("-5")), -1);
    report.showResponseList(0);
    list.showReport(report);
    EXPECT_EQ(list.horizontalHeaderItem(3)->toolTip(), legend);
    EXPECT_EQ(list.horizontalHeaderItem(1)->toolTip(), QString()) << "only the hit value's column";
    report.showSerieReport();
    list.showReport(report);
    EXPECT_EQ(list.horizontalHeaderItem(4)->toolTip(), legend);

    StatisticsView statistics(*store, {});
    auto* shown = statistics.findChild<QLabel*>(QString::number(StatisticsView::IdHitValueLegend));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), legend);
    TraceView trace;
    shown = trace.findChild<QLabel*>(QString::number(TraceView::IdHitValueLegend));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), legend);
}

TEST_F(ListFixture, AnotherReportReplacesRowsAndColumns) {
    report.showResponseList(0);
    list.showReport(report);
    report.clear();
    list.showReport(report);
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(list.columnCount(), 0);
    report.showSerieReport();
    list.showReport(report);
    EXPECT_EQ(list.columnCount(), 5);
    EXPECT_EQ(list.horizontalHeaderItem(1)->text(), QStringLiteral("Assigment\n "));
}

TEST_F(ListFixture, HeaderIsFortyEightPixelsOfTwoLines) {
    report.showResponseList(0);
    list.showReport(report);
    EXPECT_EQ(list.header()->height(), 48);
    EXPECT_EQ(list.header()->sizeHint().height(), 48);
    EXPECT_FALSE(list.header()->sectionsClickable());
}

}  // namespace
}  // namespace zvarne::results

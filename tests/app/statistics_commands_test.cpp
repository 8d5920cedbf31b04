// View > Statistics and File > Export CSV from the main window.
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QDateTime>
#include <QFile>
#include <QLegend>
#include <QLegendMarker>
#include <QPushButton>
#include <QTableWidget>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <cmath>

#include "app/zvarne_app.h"
#include "control/command_ids.h"
#include "report/statistics.h"
#include "report/statistics_table.h"
#include "results/statistics_report.h"
#include "results/statistics_view.h"
#include "tests/support/app_fixture.h"
#include "tests/support/csv_reader.h"

namespace zvarne::app {
namespace {

using namespace control;

// Fills the session store by hand with two series, so each figure the tests expect can be worked
// out from four records. A record's first four fields are reaction time, total time, hit value and
// a code: 1 is a Lunge, 2 a Bounce and Lunge, 11 a false answer.
class StatisticsCommandsTest : public testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        engine::SessionStore& store = context->session.store;
        // The comma, the blank and the quotes are there on purpose: the CSV export has to quote
        // them and the suggested file names have to replace them.
        store.subject.name = "Smith, \"Bo\"";
        store.startTime = 1700000000;
        // Both serie numbers are indexes from 0. currentSerie is the last serie in use, so 1 makes
        // two series count, while shownSerie picks the one whose distribution is drawn.
        store.currentSerie = 1;
        store.shownSerie = 0;
        store.headerValid = true;
        store.series[0].assignment = "one, two";
        store.series[0].tests[0] = {200, 400, 5, 1, 0};
        store.series[0].tests[1] = {300, 500, 3, 2, 0};
        store.series[0].tests[2] = {260, 0, 0, 11, 0};
        // Nothing counts the records written straight into the array, so testCount has to be set
        // to match them.
        store.series[0].testCount = 3;
        store.series[1].tests[0] = {220, 420, 9, 1, 0};
        store.series[1].testCount = 1;
    }
    // The text of the table's cell in `row` under the heading `column`.
    static std::string cell(const results::StatisticsView& view, int row, const char* column) {
        const auto& columns = report::StatisticsColumns();
        // Looks the column up by its heading, so the tests do not depend on the column order. The
        // headings are C strings, and without the std::string the comparison would be of
        // addresses, not of text.
        const auto found = std::find_if(columns.begin(), columns.end(),
                                        [column](const char* name) { return std::string(name) == column; });
        EXPECT_NE(found, columns.end()) << column;
        return view.table()->item(row, static_cast<int>(found - columns.begin()))->text().toStdString();
    }
    // Runs the menu command and then looks for the view among the frame's children. The result is
    // null when the command made no view, so callers assert it before use.
    results::StatisticsView* open() {
        frame->executeCommand(IdStatistics);
        return frame->findChild<results::StatisticsView*>();
    }
};

TEST_F(StatisticsCommandsTest, TheViewShowsTheFiguresOfEachSerieAndTheSession) {
    results::StatisticsView* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(view->isWindow()) << "a window of its own, not a modal box";
    ASSERT_EQ(view->table()->rowCount(), 3) << "two series and the session";
    EXPECT_EQ(cell(*view, 0, "Tests"), "3");
    EXPECT_EQ(cell(*view, 0, "Wrong action"), "1");
    // Only the two correct answers count: (200 + 300) / 2 = 250. The false answer's 260 ms would
    // have made it 253.3.
    EXPECT_EQ(cell(*view, 0, "RT mean"), "250.0");
    // The deviation is that of a sample, divided by n - 1: sqrt((50² + 50²) / 1) = 70.7. Dividing
    // by n would give 50.0.
    EXPECT_EQ(cell(*view, 0, "RT sd"), "70.7");
    // With an even number of values the median lies midway between the middle two, here 400 and
    // 500.
    EXPECT_EQ(cell(*view, 0, "TT median"), "450.0");
    EXPECT_EQ(cell(*view, 2, "Serie"), "Session");
    // The session row is computed from the tests, not from the series' means: (200 + 300 + 220) /
    // 3 = 240, where the mean of 250 and 220 would be 235.
    EXPECT_EQ(cell(*view, 2, "RT mean"), "240.0");
    EXPECT_EQ(cell(*view, 2, "RT median"), "220.0");

    // The shown serie's reaction times: 200 (Lunge), 300 (Bounce and Lunge), 260 (false) in 10 ms bins.
    const auto series = view->distribution()->series();
    ASSERT_EQ(series.size(), 1);
    const auto* bars = qobject_cast<QAbstractBarSeries*>(series.front());
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->barSets().size(), 3);
    // Both ends have a bin of their own: (300 - 200) / 10 + 1 = 11. A time's bin is its distance
    // from 200 divided by 10, so 300 falls in bin 10 and 260 in bin 6.
    EXPECT_EQ(bars->barSets()[0]->count(), 11) << "200 to 300 ms";
    EXPECT_EQ(bars->barSets()[0]->at(0), 1.0);
    EXPECT_EQ(bars->barSets()[1]->at(10), 1.0);
    EXPECT_EQ(bars->barSets()[2]->at(6), 1.0) << "the false answer marked apart";
    EXPECT_EQ(view->serieMeans()->series().size(), 3) << "mean and mean ± sd";
}

// However wide the spread, the bars stay wide (one a bin, the kinds stacked) and the labels few.
TEST_F(StatisticsCommandsTest, TheDistributionStaysReadableWhateverTheSpread) {
    engine::Serie& serie = context->session.store.series[0];
    // The last test has t = 39 and so 150 + 39 * 30 = 1320 ms, which gives (1320 - 150) / 10 + 1 =
    // 118 bins.
    for (int t = 0; t < 40; ++t) serie.tests[static_cast<std::size_t>(t)] = {150 + t * 30, 400 + t * 30, 5, 1, 0};
    serie.testCount = 40;  // 150 to 1320 ms: 118 bins
    context->session.store.shownSerie = 0;
    results::StatisticsView* view = open();
    ASSERT_NE(view, nullptr);
    const auto* bars = qobject_cast<QAbstractBarSeries*>(view->distribution()->series().front());
    ASSERT_NE(bars, nullptr);
    // Grouped bars would split each bin's width among the three kinds of answer; stacked ones each
    // keep the full width.
    EXPECT_EQ(bars->type(), QAbstractSeries::SeriesTypeStackedBar);
    EXPECT_GE(bars->barWidth(), 0.9);
    EXPECT_EQ(bars->barSets()[0]->count(), 118);
    const auto axes = view->distribution()->axes(Qt::Horizontal);
    ASSERT_EQ(axes.size(), 1);
    auto* x = qobject_cast<QCategoryAxis*>(axes.front());
    ASSERT_NE(x, nullptr);
    // The upper bound keeps the labels from running into each other over 118 bins, the lower one
    // keeps the axis from losing its scale.
    EXPECT_LE(x->count(), 6);
    EXPECT_GE(x->count(), 4);
    EXPECT_EQ(x->categoriesLabels().front(), QStringLiteral("150"));
}

TEST_F(StatisticsCommandsTest, TheViewFollowsTheSession) {
    results::StatisticsView* view = open();
    ASSERT_NE(view, nullptr);
    context->session.store.series[0].testCount = 1;  // as Delete leaves it, and tells
    // Writing to the store tells nobody. The view reads the new count when the event arrives, so
    // the store has to be changed before publishing.
    context->session.events.publish(SessionEvent::SessionEdited);
    EXPECT_EQ(cell(*view, 0, "Tests"), "1");
    context->session.store.shownSerie = 1;
    context->session.events.publish(SessionEvent::ShownSerieChanged);
    // The title counts series from 1, so index 1 reads as serie 2.
    EXPECT_TRUE(view->distribution()->title().contains(QStringLiteral("serie 2")));
    EXPECT_EQ(open(), view) << "one window, shown again";
}

// Export PDF is a report of its own, not a picture of the window: a title
// page with the whole table, and a page of charts drawn with their legends.
TEST_F(StatisticsCommandsTest, ExportPdfWritesTheStatisticsAsReportPages) {
    results::StatisticsView* view = open();
    ASSERT_NE(view, nullptr);
    const QString path = folder.filePath(QStringLiteral("DATA/stats.pdf"));
    // The file dialog is answered from this list, so the answer has to be queued before the click.
    prompt.fileAnswers = {path.toStdString()};
    view->pdfButton()->click();
    ASSERT_EQ(prompt.fileDialogs.size(), 1u);
    // Each run of comma, blank and quotes in the subject's name becomes one underscore, and none
    // is left at the end before the suffix.
    EXPECT_EQ(prompt.fileDialogs[0].initialName, "Smith_Bo_statistics.pdf");
    EXPECT_TRUE(prompt.messages.empty()) << prompt.messages.front();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // Counts the page objects by the character after "/Type /Page". Without it the search would
    // also match "/Type /Pages", the node that holds the page tree.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "),
              results::kStatisticsPages);
}

// What the printed pages hold: the heading, every column of the table for the
// stimulus chosen in the window, and charts whose legends keep every entry.
TEST_F(StatisticsCommandsTest, ThePrintedPagesHoldTheWholeTableAndEveryLegend) {
    // The date is formatted here from the same seconds in local time, so the test holds in any
    // time zone. The setup has no name, which leaves only blanks after its label.
    EXPECT_EQ(results::StatisticsHeading(context->session.store, report::StimulusSplit::Lunge).toStdString(),
              "Subject: Smith, \"Bo\"     Session of " +
                  QDateTime::fromSecsSinceEpoch(1700000000)
                      .toString(QStringLiteral("dd.MM.yyyy' at 'HH:mm:ss"))
                      .toStdString() +
                  "     Setup:      Figures of: Lunge");
    const auto rows =
        report::StatisticsTableRows(report::ComputeStatistics(context->session.store), report::StimulusSplit::Lunge);
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& row : rows) EXPECT_EQ(row.size(), report::StatisticsColumns().size());
    EXPECT_EQ(rows[0].back(), "5.00") << "the Hit value mean of serie 1's one lunge";
    EXPECT_EQ(rows[2][0], "Session");

    QChart chart;
    // The last argument is the serie's index. Both Fill functions work on a bare QChart, so the
    // charts can be tested without a window or a PDF.
    results::FillDistribution(chart, context->session.store, 0);
    EXPECT_EQ(chart.legend()->markers().size(), 3) << "Lunge, Bounce and Lunge, False answers";
    QChart means;
    results::FillSerieMeans(means, report::ComputeStatistics(context->session.store));
    EXPECT_EQ(means.legend()->markers().size(), 3);

    // Twenty series: every serie number would not fit under the chart, every other one does.
    report::SessionStatistics twenty;
    for (int s = 0; s < engine::kMaxSeries; ++s) {
        // Only the serie's index and its mean reaction time are set; the horizontal axis is what
        // is tested here.
        report::SerieStatistics serie;
        serie.serie = s;
        serie.figures.all.reactionMs.mean = 250.0;
        twenty.series.push_back(serie);
    }
    QChart crowded;
    results::FillSerieMeans(crowded, twenty);
    const auto axes = crowded.axes(Qt::Horizontal);
    ASSERT_EQ(axes.size(), 1);
    const auto* x = qobject_cast<QValueAxis*>(axes.front());
    ASSERT_NE(x, nullptr);
    // QValueAxis heeds tickInterval only in this mode; with fixed ticks it divides the range by a
    // tick count instead.
    EXPECT_EQ(x->tickType(), QValueAxis::TicksDynamic);
    // Serie numbers 1 to 20 span at least 19, so a label at each number would break this limit,
    // while an interval of 2 gives about ten.
    EXPECT_LE((x->max() - x->min()) / x->tickInterval(), 11.0);
    EXPECT_EQ(x->tickInterval(), std::round(x->tickInterval())) << "whole serie numbers";
}

TEST_F(StatisticsCommandsTest, ExportCsvReadsBackOneRecordPerTest) {
    const QString path = folder.filePath(QStringLiteral("DATA/s.csv"));
    prompt.fileAnswers = {path.toStdString()};
    frame->executeCommand(IdFileExportCsv);
    ASSERT_EQ(prompt.fileDialogs.size(), 1u);
    EXPECT_EQ(prompt.fileDialogs[0].initialName, "Smith_Bo.csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Parsing the file instead of comparing its raw text shows that the commas and quotes inside
    // fields survive the round trip.
    const auto records = testing::ReadCsv(file.readAll().toStdString());
    ASSERT_EQ(records.size(), 5u) << "the header and four tests";
    EXPECT_EQ(records[0].size(), 12u);
    // The serie's own start is not known: the session was made without one.
    EXPECT_EQ(records[1], (std::vector<std::string>{"Smith, \"Bo\"", "2023-11-14T22:13:20Z", "1", "one, two", "1",
                                                    "Lunge", "200", "400", "5", "1", "correct", ""}));
    // Record 0 is the header, so record 3 is serie 1's third test, the one with code 11.
    EXPECT_EQ(records[3][10], "wrong_action");
    // Records run on from one serie to the next: record 4 is serie 2's only test.
    EXPECT_EQ(records[4][2], "2");
}

}  // namespace
}  // namespace zvarne::app

// The printed pages, read back from a paint device that records what is drawn
// where; at 254 dots per inch one unit is a tenth of a millimetre.
#include "printing/report_printer.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>

#include "printing/report_pdf.h"
#include "tests/support/recording_paint_device.h"
#include "tests/support/utc_time_zone.h"

namespace zvarne::printing {
namespace {

using testing::DrawnShape;
using testing::RecordingPaintDevice;

// A layout rectangle (y counted upwards, at or below 0) as the painter sees it.
QRectF paper(int left, int top, int right, int bottom) { return QRectF(left, -top, right - left, top - bottom); }

// Each test fills the store, turns it into a printed report, draws one page on a recording device
// and compares the recorded shapes with layout rectangles. Inside the class `report` is also a
// member, but `report::` still means the namespace, since a name before `::` is never looked up as
// an object.
class PrintedPage : public ::testing::Test {
protected:
    // The start time is 1700000000 seconds after the epoch, which in UTC is 14.11.2023 22:13:20,
    // the date expected in the box on page 1. Changing it means changing that text too.
    void SetUp() override {
        store->setupName = "Custom";
        store->startTime = 1700000000;
        store->subject.name = "Anna";
        store->currentSerie = 0;
        store->shownSerie = 0;
        store->series[0].assignment = "Warm-up";
    }
    // A serie of `tests` correct lunges, its response list shown.
    report::PrintedReport responses(int tests) {
        // Reaction times count up from 200, so a time tells which test a row shows: 201 is the
        // second test, 222 the twenty-third. The later-pages test relies on this to tell on which
        // page a row landed.
        for (int t = 0; t < tests; ++t) store->series[0].tests[static_cast<std::size_t>(t)] = {200 + t, 400, 5, 1, 0};
        store->series[0].testCount = tests;
        report.setDisplayMode(report::DisplayMode::ResponseList);
        report.showResponseList(0);
        return *report::MakePrintedReport(report, *store);
    }
    std::vector<DrawnShape> draw(const report::PrintedReport& printed, int page, int dpi = 254) {
        // An A4 sheet, 2100 by 2970 tenths of a millimetre, in device dots. Multiplying before
        // dividing keeps the integer arithmetic close: 300 dpi gives 2480 dots across, where dpi /
        // 254 taken first would give 1 and a sheet of 2100.
        auto device = std::make_unique<RecordingPaintDevice>(2100 * dpi / 254, 2970 * dpi / 254, dpi);
        QPainter painter(device.get());
        // Must come before the page is drawn: it sets the scale that lets the layout's units be
        // used at every resolution.
        UseTenthsOfMillimetre(painter, *device);
        PrintReportPage(painter, printed, page, fonts);
        // Painting is ended before the shapes are read, because the painter itself lives until the
        // function returns.
        painter.end();
        return device->shapes();
    }
    // The text drawn with `content` (the cells' padding aside), or a failure.
    static const DrawnShape* find(const std::vector<DrawnShape>& shapes, const QString& content) {
        // Gives the first match, as a pointer into `shapes`, so the caller has to keep that vector
        // alive while using it. That is why the tests store the result of draw() in a variable
        // first.
        for (const DrawnShape& s : shapes)
            if (s.kind == DrawnShape::Text && s.text.trimmed() == content.trimmed()) return &s;
        ADD_FAILURE() << "not drawn: " << content.toStdString();
        return nullptr;
    }
    // Left- or right-aligned in the rectangle and on its line.
    static void expectIn(const DrawnShape* text, const QRectF& rect, Qt::Alignment alignment) {
        // A missing text was already reported by find(), so it is passed over here and does not
        // fail twice.
        if (text == nullptr) return;
        // Only the edge the text is aligned to is compared, within 0.1 mm; the other edge depends
        // on the font's widths. Any alignment other than AlignLeft is treated as right-aligned.
        const double x = alignment == Qt::AlignLeft ? text->point.x() : text->point.x() + text->width;
        const double edge = alignment == Qt::AlignLeft ? rect.left() : rect.right();
        EXPECT_NEAR(x, edge, 1.0) << text->text.toStdString();
        EXPECT_GT(text->point.y(), rect.top()) << text->text.toStdString();
        EXPECT_LT(text->point.y(), rect.bottom()) << text->text.toStdString();
    }

    testing::UtcTimeZone utc;  // dates in the texts are known
    std::unique_ptr<engine::SessionStore> store = std::make_unique<engine::SessionStore>();
    // Built from *store, so it has to stay declared after it: members are initialized in order of
    // declaration and destroyed in reverse.
    report::ReportModel report{*store};
    ViewFonts fonts;
};

TEST_F(PrintedPage, FirstPageLaysOutTitleBoxHeadingsAndRows) {
    const report::PrintedReport printed = responses(2);
    const auto shapes = draw(printed, 1);
    // The whole list is compared, so the four sides of the title frame must come in this order and
    // direction, and any further line on the page fails the test.
    std::vector<QLineF> lines;
    for (const DrawnShape& s : shapes)
        if (s.kind == DrawnShape::Line) lines.push_back(s.line);
    EXPECT_EQ(lines, (std::vector<QLineF>{{0, 0, 1800, 0}, {1800, 0, 1800, 80}, {1800, 80, 0, 80}, {0, 80, 0, 0}}));
    expectIn(find(shapes, QStringLiteral("DIGITAL REPORT")), paper(100, 0, 1000, -80), Qt::AlignLeft);
    expectIn(find(shapes, QStringLiteral("Page: 1/1")), paper(1000, 0, 1700, -80), Qt::AlignRight);

    // In painter coordinates the box starts at y 160 and is 240 high, that is 180 by 24 mm.
    bool boxDrawn = false;
    for (const DrawnShape& s : shapes) boxDrawn |= s.kind == DrawnShape::Rect && s.rect == paper(0, -160, 1800, -400);
    EXPECT_TRUE(boxDrawn);
    // The box's text lines are 3 mm high and follow each other every 4.5 mm: -225, -270, -315. The
    // left column starts at 30, the right one at 930.
    expectIn(find(shapes, QStringLiteral("Test No:  1")), paper(30, -225, 930, -255), Qt::AlignLeft);
    expectIn(find(shapes, QStringLiteral("Name: Anna")), paper(30, -270, 930, -300), Qt::AlignLeft);
    expectIn(find(shapes, QStringLiteral("Assignment: Warm-up")), paper(930, -270, 1290, -300), Qt::AlignLeft);
    expectIn(find(shapes, QStringLiteral("Date: 14.11.2023  at  22:13:20")), paper(30, -315, 930, -345), Qt::AlignLeft);
    expectIn(find(shapes, QStringLiteral("Test: Custom Random")), paper(930, -315, 1290, -345), Qt::AlignLeft);

    // Headings on one line in the band -480..-560, right-aligned 1 mm before each column's edge.
    expectIn(find(shapes, QStringLiteral("Reaction time (ms)")), paper(160, -480, 510, -560), Qt::AlignRight);
    expectIn(find(shapes, QStringLiteral("Attempt correctness (OK/False)")), paper(1410, -480, 1790, -560),
             Qt::AlignRight);
    // Rows from -560 down, 8 mm each, right-aligned 3 mm before each column's edge.
    expectIn(find(shapes, QStringLiteral("201")), paper(160, -640, 490, -720), Qt::AlignRight);
    // The cells' texts as the list holds them, padding and all.
    const auto drawnExactly = [&shapes](const std::string& text) {
        // Compares without trimming, unlike find(), so lost padding is noticed.
        return std::any_of(shapes.begin(), shapes.end(), [&text](const DrawnShape& s) {
            return s.kind == DrawnShape::Text && s.text == QString::fromStdString(text);
        });
    };
    // Two tests give four rows, the total being the last. It is an assertion because the lines
    // below index up to row 3.
    ASSERT_EQ(printed.rows.size(), 4u);
    EXPECT_NE(printed.rows[1][1], "201") << "the list pads its numbers";
    for (const std::string& cell : {printed.rows[1][1], printed.rows[3][0], printed.rows[0][5]})
        EXPECT_TRUE(drawnExactly(cell)) << "[" << cell << "]";
    // The total is row 3 counted from 0, so its top is at -560 - 3 * 80 = -800.
    const DrawnShape* total = find(shapes, QStringLiteral(" total: "));
    expectIn(total, paper(0, -800, 130, -880), Qt::AlignRight);
    if (total != nullptr) {
        EXPECT_EQ(total->font.pixelSize(), 30);
        EXPECT_FALSE(total->font.bold());
    }
}

// Every shape must carry the same scale in both directions. At 600 dpi it is 600 / 254, about
// 2.36, so the 1800 units of the frame become about 4252 dots, still 180 mm.
TEST_F(PrintedPage, ThePrintersResolutionScalesTheLayout) {
    for (int dpi : {300, 600, 1200}) {
        const auto shapes = draw(responses(2), 1, dpi);
        ASSERT_FALSE(shapes.empty());
        for (const DrawnShape& s : shapes) {
            EXPECT_DOUBLE_EQ(s.transform.m11(), dpi / 254.0) << dpi;
            EXPECT_DOUBLE_EQ(s.transform.m22(), dpi / 254.0) << dpi;
        }
        // 180 mm of title frame whatever the resolution.
        EXPECT_DOUBLE_EQ(shapes.front().transform.map(QPointF(1800, 0)).x(), 1800 * dpi / 254.0);
    }
}

TEST_F(PrintedPage, LaterPagesCarryOnUnderTheirHeadings) {
    // 23 tests: 25 rows; page 2 holds only the total row.
    const report::PrintedReport printed = responses(23);
    ASSERT_EQ(report::PrintedPageCount(printed.rows.size()), 2);
    // Without the box the headings move up to -160 and the rows start at -240, so the total, the
    // only row here, ends at -320.
    const auto second = draw(printed, 2);
    expectIn(find(second, QStringLiteral("Page: 2/2")), paper(1000, 0, 1700, -80), Qt::AlignRight);
    expectIn(find(second, QStringLiteral("No (#)")), paper(0, -160, 150, -240), Qt::AlignRight);
    expectIn(find(second, QStringLiteral(" total: ")), paper(0, -240, 130, -320), Qt::AlignRight);
    for (const DrawnShape& s : second) {
        EXPECT_FALSE(s.kind == DrawnShape::Text && s.text.startsWith(QStringLiteral("Name: "))) << "box on page 1 only";
        EXPECT_FALSE(s.kind == DrawnShape::Text && s.text.trimmed() == QStringLiteral("222")) << "on page 1";
    }
    const auto first = draw(printed, 1);
    // The twenty-third test is row 22 counted from 0, hence the 22 row heights of 80 below the
    // first row.
    expectIn(find(first, QStringLiteral("222")), paper(160, -560 - 80 * 22, 490, -640 - 80 * 22), Qt::AlignRight);
}

TEST_F(PrintedPage, SerieReportHasNoAssignmentInItsBox) {
    // Called only to fill the store with three tests; the report it returns is not used, and the
    // display mode it sets is replaced below.
    responses(3);
    report.setDisplayMode(report::DisplayMode::SerieReport);
    report.showSerieReport();
    const auto shapes = draw(*report::MakePrintedReport(report, *store), 1);
    // The result is not needed: find() itself fails the test when the title is not drawn.
    find(shapes, QStringLiteral("SERIE REPORT"));
    for (const DrawnShape& s : shapes)
        EXPECT_FALSE(s.kind == DrawnShape::Text && s.text.startsWith(QStringLiteral("Assignment"))) << "serie report";
    expectIn(find(shapes, QStringLiteral("Hit value (#)")), paper(1200, -480, 1510, -560), Qt::AlignRight);
}

TEST_F(PrintedPage, PdfHoldsEveryPage) {
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("report.pdf")).toStdString();
    ASSERT_TRUE(WriteReportPdf(responses(60), path));  // 62 rows: 3 pages
    QFile pdf(QString::fromStdString(path));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // The character after "Page" is part of each pattern so that the page tree's "/Type /Pages" is
    // not counted as a page.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r\n") + bytes.count("/Type /Page "), 3)
        << "three page objects";
    // The folders in this path do not exist, so the file cannot be created and the failure has to
    // show in the return value.
    EXPECT_FALSE(WriteReportPdf(responses(1), folder.filePath(QStringLiteral("no/such/folder.pdf")).toStdString()));

    // A range of pages: pages 2 and 3 of a four-page report.
    QBuffer range;
    range.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the buffer's bytes are counted.
        QPdfWriter writer(&range);
        ASSERT_TRUE(PrintReport(writer, responses(80), fonts, 2, 3));  // 82 rows: 4 pages
    }
    const QByteArray& printed = range.data();
    EXPECT_EQ(printed.count("/Type /Page\n") + printed.count("/Type /Page\r\n") + printed.count("/Type /Page "), 2);
}

}  // namespace
}  // namespace zvarne::printing

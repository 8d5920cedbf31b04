// The report as exported (SpreadsheetML) and as printed (pages and rows).
#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>

#include "files/atomic_file.h"
#include "files/spreadsheet_xml.h"
#include "report/printed_report.h"
#include "report/report_export.h"
#include "tests/support/utc_time_zone.h"

namespace zvarne::report {
namespace {

// Local time is UTC in these tests, so dates are known.
class ReportOutput : public ::testing::Test {
protected:
    void SetUp() override {
        store->setupName = "Custom";
        store->startTime = 1700000000;  // 14.11.2023 22:13:20 UTC
        store->subject.name = "Anna";
        store->currentSerie = 0;
        store->shownSerie = 0;
        store->series[0].assignment = "Warm-up";
        // One correct Lunge and one correct No reaction.
        store->series[0].tests[0] = {250, 410, 7, 1, 0};
        store->series[0].tests[1] = {0, 0, 0, 0, 0};
        store->series[0].testCount = 2;
    }

    void showResponses() {
        report.setDisplayMode(DisplayMode::ResponseList);
        report.showResponseList(0);
    }

    zvarne::testing::UtcTimeZone utc;  // dates in the texts are known
    std::unique_ptr<engine::SessionStore> store = std::make_unique<engine::SessionStore>();
    ReportModel report{*store};
};

std::string dataRow(std::initializer_list<std::pair<const char*, const char*>> cells) {
    std::string row = "  <ss:Row>\n";
    for (const auto& [type, text] : cells)
        row += std::string("      <ss:Cell><ss:Data ss:Type=\"") + type + "\">" + text + "</ss:Data></ss:Cell>\n";
    return row + "  </ss:Row>\n";
}

std::string headingRow(std::initializer_list<const char*> texts) {
    std::string row = "  <ss:Row>\n";
    for (const char* text : texts)
        row += std::string("      <ss:Cell ss:StyleID=\"2\"><ss:Data ss:Type=\"String\"> ") + text +
               " </ss:Data></ss:Cell>\n";
    return row + "    </ss:Row>\n";
}

std::string infoRow(const char* text) {
    return std::string("    <ss:Row ss:StyleID=\"1\"><ss:Cell><ss:Data ss:Type=\"String\">") + text +
           " </ss:Data></ss:Cell></ss:Row>\n";
}

TEST_F(ReportOutput, ResponseListExportCharacterForCharacter) {
    showResponses();
    const std::string expected =
        std::string(
            "<?xml version=\"1.0\"?>\n"
            "<ss:Workbook xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
            "<ss:Styles>\n"
            "  <ss:Style ss:ID=\"1\">\n"
            "    <ss:Font ss:Bold=\"1\"/>\n"
            "  </ss:Style>\n"
            "  <ss:Style ss:ID=\"2\">\n"
            "    <ss:Font ss:Bold=\"1\"/>\n"
            "    <ss:Interior ss:Color=\"#FFFF00\" ss:Pattern=\"Solid\"/>\n"
            "  </ss:Style>\n"
            "</ss:Styles>\n"
            "<ss:Worksheet ss:Name=\"Sheet1\">\n"
            "  <ss:Table>\n"
            "      <ss:Column ss:Width=\"90\"/>\n"
            "      <ss:Column ss:Width=\"150\"/>\n"
            "      <ss:Column ss:Width=\"120\"/>\n"
            "      <ss:Column ss:Width=\"90\"/>\n"
            "      <ss:Column ss:Width=\"130\"/>\n"
            "      <ss:Column ss:Width=\"120\"/>\n") +
        infoRow("Test No:  1") + infoRow("Name: Anna") + infoRow("Assignment: Warm-up") +
        infoRow("Date: 14.11.2023  at  22:13:20") + infoRow("Test: Custom Random") + infoRow(" ") +
        headingRow({"No", "Reaction time", "Total time", "Hit value", "Generated", "Attempt correctness"}) +
        headingRow({"(#)", "(ms)", "(ms)", "(#)", " ", "(OK/False)"}) +
        dataRow({{"Number", "1"},
                 {"Number", "250"},
                 {"Number", "410"},
                 {"Number", "7"},
                 {"String", "Lunge"},
                 {"String", "OK"}}) +
        dataRow({{"Number", "2"},
                 {"Number", "0"},
                 {"Number", "0"},
                 {"Number", "0"},
                 {"String", "No reaction"},
                 {"String", "OK"}}) +
        dataRow({{"String", ""}, {"String", ""}, {"String", ""}, {"String", ""}, {"String", ""}, {"String", ""}}) +
        dataRow({{"String", "total:"},
                 {"Number", "250.00"},
                 {"Number", "410.00"},
                 {"Number", "7.0"},
                 {"String", ""},
                 {"String", ""}}) +
        "    </ss:Table>\n</ss:Worksheet>\n</ss:Workbook>\n";
    EXPECT_EQ(files::SpreadsheetXml(ReportSheet(report, *store)), expected);
}

TEST_F(ReportOutput, SerieReportsHaveAnAssignmentLineOnlyWhenSorted) {
    report.setDisplayMode(DisplayMode::SerieReport);
    report.showSerieReport();
    auto lines = ReportSheet(report, *store).infoLines;
    EXPECT_EQ(lines, (std::vector<std::string>{"Test No:  1", "Name: Anna", "Date: 14.11.2023  at  22:13:20",
                                               "Test: Custom Random", " "}));
    report.setDisplayMode(DisplayMode::SortedByReactionTime);
    report.showSortedSerieReport(SortKey::ReactionTime);
    lines = ReportSheet(report, *store).infoLines;
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[2], "Assignment: Warm-up");
    const std::string xml = files::SpreadsheetXml(ReportSheet(report, *store));
    EXPECT_NE(xml.find("      <ss:Column ss:Width=\"140\"/>\n"), std::string::npos) << "the serie columns";
    // The serie's number, its assignment as text, the means as numbers.
    EXPECT_NE(xml.find("<ss:Data ss:Type=\"Number\">1</ss:Data>"), std::string::npos);
    EXPECT_NE(xml.find("<ss:Data ss:Type=\"String\">Warm-up</ss:Data>"), std::string::npos);
}

// Texts that would break the file or a spreadsheet program's reading of it.
TEST_F(ReportOutput, TextsThatCouldBreakTheFile) {
    store->subject.name = "A&B <C> 100%\x01\x1F\t";
    store->series[0].assignment = std::string("bad \xE9 byte");
    store->series[0].tests[0] = {0, 0, 0, 12, 0};  // a false answer: no correct reaction time
    store->series[0].testCount = 1;
    showResponses();
    const std::string xml = files::SpreadsheetXml(ReportSheet(report, *store));
    EXPECT_NE(xml.find(">Name: A&amp;B &lt;C&gt; 100%\t </ss:Data>"), std::string::npos) << xml;
    EXPECT_NE(xml.find(">Assignment: bad \xEF\xBF\xBD byte </ss:Data>"), std::string::npos);
    // The total row's "no correct reaction time" sits in a Number column: it is text.
    EXPECT_NE(xml.find("<ss:Data ss:Type=\"String\">no correct reaction time</ss:Data>"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("ss:Type=\"Number\">no"), std::string::npos);
}

TEST(SpreadsheetCells, CleaningAndNumbers) {
    struct Case {
        const char* raw;
        const char* cleaned;
        bool number;
    };
    for (const Case& c : {Case{"  250,50 ", "250.50", true}, Case{" -12", "-12", true}, Case{"7.0", "7.0", true},
                          Case{" total: ", "total:", false}, Case{"1.", "1.", false}, Case{".5", ".5", false},
                          Case{"...", "...", false}, Case{"1.2.3", "1.2.3", false}, Case{"-", "-", false},
                          Case{"\t\n", "", false}, Case{"1e5", "1e5", false},
                          // The user's own commas in a text are not decimal commas.
                          Case{" Lunge, then bounce ", "Lunge, then bounce", false}, Case{"1,2,3", "1,2,3", false},
                          Case{"a,5", "a,5", false}}) {
        EXPECT_EQ(files::CleanCellText(c.raw), c.cleaned) << c.raw;
        EXPECT_EQ(files::ReadsAsNumber(files::CleanCellText(c.raw)), c.number) << c.raw;
    }
}

TEST_F(ReportOutput, ASecondExportReplacesTheFirst) {
    const std::string path = ::testing::TempDir() + "zvarne-noname-" + std::to_string(::getpid()) + ".xml";
    showResponses();
    ASSERT_TRUE(WriteReportSheet(report, *store, path));
    store->subject.name = "Bea";
    ASSERT_TRUE(WriteReportSheet(report, *store, path));
    const files::FileRead written = files::ReadWholeFile(path, 1 << 20);
    ASSERT_TRUE(written.ok());
    const std::string text(written.bytes.begin(), written.bytes.end());
    EXPECT_NE(text.find("Name: Bea"), std::string::npos);
    EXPECT_EQ(text.find("Name: Anna"), std::string::npos);
    std::remove(path.c_str());
    EXPECT_FALSE(WriteReportSheet(report, *store, "/nonexistent-folder/noname.xml"));
}

TEST(PrintedPages, RowsFallOnPagesOf24Then27) {
    struct Case {
        std::size_t rows;
        int pages;
        PageRows last;
    };
    for (const Case& c :
         {Case{0, 1, {0, 0}}, Case{24, 1, {0, 24}}, Case{25, 2, {24, 25}}, Case{51, 2, {24, 51}}, Case{52, 3, {51, 52}},
          Case{78, 3, {51, 78}}, Case{79, 4, {78, 79}}, Case{1202, 45, {1185, 1202}}}) {
        EXPECT_EQ(PrintedPageCount(c.rows), c.pages) << c.rows;
        const PageRows last = RowsOfPage(c.pages, c.rows);
        EXPECT_EQ(last.first, c.last.first) << c.rows;
        EXPECT_EQ(last.end, c.last.end) << c.rows;
    }
    EXPECT_EQ(RowsOfPage(2, 200).first, 24u);
    EXPECT_EQ(RowsOfPage(2, 200).end, 51u);
    EXPECT_EQ(RowsOfPage(3, 200).first, 51u);
    EXPECT_EQ(RowsOfPage(3, 200).end, 78u);
}

TEST_F(ReportOutput, WhatPrintsIsWhatTheListShows) {
    EXPECT_FALSE(MakePrintedReport(report, *store)) << "nothing listed";
    // Right after a serie: its responses are listed, no report is chosen.
    report.showResponseList(0);
    ASSERT_EQ(report.displayMode(), DisplayMode::None);
    auto printed = MakePrintedReport(report, *store);
    ASSERT_TRUE(printed);
    EXPECT_EQ(printed->title, "DIGITAL REPORT");
    EXPECT_EQ(printed->rows.size(), 4u);
    EXPECT_EQ(printed->box.assignment, "Assignment: Warm-up");

    report.setDisplayMode(DisplayMode::SerieReport);
    report.showSerieReport();
    printed = MakePrintedReport(report, *store);
    ASSERT_TRUE(printed);
    EXPECT_EQ(printed->title, "SERIE REPORT");
    EXPECT_FALSE(printed->box.assignment);

    report.setDisplayMode(DisplayMode::Live);
    EXPECT_FALSE(MakePrintedReport(report, *store));
}

}  // namespace
}  // namespace zvarne::report

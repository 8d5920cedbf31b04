// An exported spreadsheet read back by an XML parser, as a spreadsheet
// program would: well-formed whatever the texts, every Number a number.
#include <QString>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <memory>

#include "report/report_export.h"

namespace zvarne::control {
namespace {

TEST(SpreadsheetReadBack, AFullSerieWithHostileTextsParsesAndKeepsItsNumbers) {
    auto store = std::make_unique<engine::SessionStore>();
    store->setupName = "Custom";
    store->startTime = 1700000000;
    store->subject.name = "<Anna> & \"Bea\" \x01\x1B[31m 100% ]]>";
    store->currentSerie = 0;
    store->series[0].assignment = std::string("café \xC3 \xED\xA0\x80 end");  // broken UTF-8 and a surrogate
    for (int t = 0; t < engine::kMaxTests; ++t)
        store->series[0].tests[static_cast<std::size_t>(t)] = {150 + t % 300, 300 + t % 200, t % 9, 1 + t % 2, 0};
    store->series[0].tests[7] = {0, 0, 0, 12, 0};  // a wrong action
    store->series[0].testCount = engine::kMaxTests;
    report::ReportModel report(*store);
    report.setDisplayMode(report::DisplayMode::ResponseList);
    report.showResponseList(0);

    const std::string xml = files::SpreadsheetXml(report::ReportSheet(report, *store));
    QXmlStreamReader reader(QString::fromStdString(xml));
    int rows = 0;
    int numbers = 0;
    QString type;
    QStringList infoTexts;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QStringLiteral("Row")) ++rows;
        if (reader.isStartElement() && reader.name() == QStringLiteral("Data")) {
            type = reader.attributes()
                       .value(QStringLiteral("urn:schemas-microsoft-com:office:spreadsheet"), QStringLiteral("Type"))
                       .toString();
            const QString text = reader.readElementText();
            if (rows <= 5) infoTexts << text;
            if (type == QStringLiteral("Number")) {
                ++numbers;
                bool isNumber = false;
                text.toDouble(&isNumber);
                EXPECT_TRUE(isNumber) << text.toStdString();
            }
        }
    }
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString() << " at line " << reader.lineNumber();
    EXPECT_EQ(rows, 6 + 2 + engine::kMaxTests + 2) << "information, headings, tests, blank and total rows";
    EXPECT_EQ(numbers, 4 * engine::kMaxTests + 3);
    ASSERT_GE(infoTexts.size(), 3);
    EXPECT_EQ(infoTexts[1], QStringLiteral("Name: <Anna> & \"Bea\" [31m 100% ]]> "));
    EXPECT_EQ(infoTexts[2], QString::fromUtf8("Assignment: café \xEF\xBF\xBD  end "))
        << "a broken byte marked, a surrogate left out";
}

}  // namespace
}  // namespace zvarne::control

// The desktop's file types for Zvarne's files, as the desktop reads them: the
// installed type definitions compiled by update-mime-database with the
// system's own, then a file matched by its name and, without a known name, by
// its first bytes.

#include <QMimeDatabase>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "files/spreadsheet_xml.h"
#include "tests/support/temporary_folder.h"

namespace zvarne {
namespace {

namespace fs = std::filesystem;

class FileTypes : public testing::TemporaryFolder {
protected:
    void SetUp() override {
        TemporaryFolder::SetUp();
        const fs::path mime = folder / "share" / "mime";
        fs::create_directories(mime / "packages");
        fs::copy_file(ZVARNE_MIME_TYPES, mime / "packages" / "org.zvarne.Zvarne.xml");
        // Beside the system's own types, as on a desktop (shared-mime-info comes with Qt).
        fs::copy_file("/usr/share/mime/packages/freedesktop.org.xml", mime / "packages" / "freedesktop.org.xml");
        ASSERT_EQ(std::system(("update-mime-database " + mime.string()).c_str()), 0);
        // The desktop's database is this one alone; read when first asked.
        ::setenv("XDG_DATA_HOME", (folder / "home").c_str(), 1);
        ::setenv("XDG_DATA_DIRS", (folder / "share").c_str(), 1);
    }

    void copyAs(const char* source, const std::string& name) {
        fs::copy_file(fs::path(ZVARNE_TEST_DATA) / source, folder / name);
    }
};

// One test: Qt reads the database once and looks again only seconds later, so a second test in the
// same process would see the first one's folder.
TEST_F(FileTypes, DataProtocolAndReportFilesAreKnownByNameAndByTheirFirstBytes) {
    copyAs("worked_example.vrn", "session.vrn");
    copyAs("worked_example.vrn", "afternoon");
    copyAs("out_of_range_values.vrnprt", "drill.vrnprt");
    copyAs("out_of_range_values.vrnprt", "drill");
    std::ofstream(folder / "notes") << "Zvarne_V1.0 is the tag of a data file\n";
    files::Sheet sheet;
    sheet.columns = {{8, "Test\nno.", files::SheetColumn::Type::Number}};
    sheet.infoLines = {"Name: Anna"};
    sheet.rows = {{"1"}};
    // Named so that the content decides: "*.xml" says XML before any content is read.
    std::ofstream(folder / "report") << files::SpreadsheetXml(sheet);
    std::ofstream(folder / "sheets") << "<?xml version=\"1.0\"?>\n<ss:Workbook xmlns:ss=\"urn:example:sheets\"/>\n";

    const struct {
        const char* name;
        const char* type;
    } cases[] = {
        {"session.vrn", "application/x-zvarne-data"},
        {"afternoon", "application/x-zvarne-data"},
        {"drill.vrnprt", "application/x-zvarne-protocol"},
        {"drill", "application/x-zvarne-protocol"},
        {"notes", "text/plain"},
        {"report", "application/x-zvarne-spreadsheet"},
        {"sheets", "application/xml"},  // another program's workbook
    };
    const QMimeDatabase types;
    for (const auto& each : cases) {
        const QMimeType found = types.mimeTypeForFile(QString::fromStdString(path(each.name)));
        EXPECT_EQ(found.name().toStdString(), each.type) << each.name;
    }
    EXPECT_EQ(types.mimeTypeForName(QStringLiteral("application/x-zvarne-data")).comment().toStdString(),
              "Zvarne session data");
    const QMimeType report = types.mimeTypeForName(QStringLiteral("application/x-zvarne-spreadsheet"));
    EXPECT_EQ(report.comment().toStdString(), "Zvarne spreadsheet report");
    EXPECT_TRUE(report.inherits(QStringLiteral("application/xml"))) << "still offered to XML programs";
}

}  // namespace
}  // namespace zvarne

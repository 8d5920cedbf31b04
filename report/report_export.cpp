#include "report/report_export.h"

#include "files/atomic_file.h"
#include "report/header_box_texts.h"

namespace zvarne::report {
namespace {

using Type = files::SheetColumn::Type;

// The test number column of the response list also holds the " total: " label.
constexpr Type kResponseTypes[] = {Type::ByContent, Type::Number, Type::Number,
                                   Type::Number,    Type::String, Type::String};
constexpr Type kSerieTypes[] = {Type::Number, Type::String, Type::Number, Type::Number, Type::Number};

}  // namespace

files::Sheet ReportSheet(const ReportModel& report, const engine::SessionStore& store) {
    files::Sheet sheet;
    const auto columns = report.columns();
    const bool responses = columns.data() == ResponseColumns().data();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const Type type =
            responses ? kResponseTypes[c % std::size(kResponseTypes)] : kSerieTypes[c % std::size(kSerieTypes)];
        sheet.columns.push_back({columns[c].screenWidth, columns[c].header, type});
    }
    const HeaderBoxTexts box = MakeHeaderBoxTexts(store, report.displayMode(), true);
    sheet.infoLines = {box.testNumber, box.name};
    if (box.assignment) sheet.infoLines.push_back(*box.assignment);
    sheet.infoLines.insert(sheet.infoLines.end(), {box.date, box.testKind, " "});
    sheet.rows.assign(report.rows().begin(), report.rows().end());
    return sheet;
}

Status WriteReportSheet(const ReportModel& report, const engine::SessionStore& store, const std::string& path) {
    const std::string xml = files::SpreadsheetXml(ReportSheet(report, store));
    const Status written = files::WriteFileAtomically(path, std::vector<std::uint8_t>(xml.begin(), xml.end()));
    if (written) return {};
    return Fail("The report could not be written to " + path + ": " + written.error());
}

}  // namespace zvarne::report

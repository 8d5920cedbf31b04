#include "report/printed_report.h"

#include <algorithm>

namespace zvarne::report {

std::optional<PrintedReport> MakePrintedReport(const ReportModel& report, const engine::SessionStore& store,
                                               const TextTranslator& say) {
    DisplayMode mode = report.displayMode();
    if (mode == DisplayMode::Live || report.rows().empty()) return std::nullopt;
    if (mode == DisplayMode::None) mode = DisplayMode::ResponseList;  // what the screen shows
    PrintedReport printed;
    printed.title = say("Report", mode == DisplayMode::ResponseList ? ZVARNE_TRANSLATE_NOOP("Report", "DIGITAL REPORT")
                                                                    : ZVARNE_TRANSLATE_NOOP("Report", "SERIE REPORT"));
    printed.columns = report.columns();
    printed.rows = report.rows();
    printed.box = MakeHeaderBoxTexts(store, mode, true, say);
    return printed;
}

int PrintedPageCount(std::size_t rows) {
    if (rows <= kRowsOnFirstPage) return 1;
    return 1 + static_cast<int>((rows - kRowsOnFirstPage + kRowsOnLaterPages - 1) / kRowsOnLaterPages);
}

PageRows RowsOfPage(int page, std::size_t rows) {
    if (page < 1) return {};
    const std::size_t first = page == 1 ? 0 : kRowsOnFirstPage + static_cast<std::size_t>(page - 2) * kRowsOnLaterPages;
    const std::size_t end = first + (page == 1 ? kRowsOnFirstPage : kRowsOnLaterPages);
    return {std::min(first, rows), std::min(end, rows)};
}

}  // namespace zvarne::report

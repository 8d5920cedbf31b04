#pragma once
// A report as printed: its title, columns, rows and information box, and how
// its rows fall on pages (24 on the first page, under the information box;
// 27 on each later one).

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/session_store.h"
#include "report/column_sets.h"
#include "report/header_box_texts.h"
#include "report/report_model.h"

namespace zvarne::report {

inline constexpr std::size_t kRowsOnFirstPage = 24;
inline constexpr std::size_t kRowsOnLaterPages = 27;

struct PrintedReport {
    std::string title;  // "DIGITAL REPORT" or "SERIE REPORT"
    std::span<const Column> columns;
    std::vector<Row> rows;
    HeaderBoxTexts box;
};

// What the list shows, as printed; none while it shows no report. Right
// after a serie the list shows that serie's responses without a report
// chosen: they print as the response list they are.
[[nodiscard]] std::optional<PrintedReport> MakePrintedReport(const ReportModel& report,
                                                             const engine::SessionStore& store,
                                                             const TextTranslator& translate = KeepEnglish);

[[nodiscard]] int PrintedPageCount(std::size_t rows);

// The rows of a page (1-based): [first, end).
struct PageRows {
    std::size_t first = 0;
    std::size_t end = 0;
};
[[nodiscard]] PageRows RowsOfPage(int page, std::size_t rows);

inline constexpr const char* kNothingToPrint = ZVARNE_TRANSLATE_NOOP(
    "Messages", "There is no report to print. Choose View > Response by Response or View > Serie Report first.");
// Before any serie the View items are not offered yet: the way to a report is to measure one.
inline constexpr const char* kNothingMeasuredToPrint = ZVARNE_TRANSLATE_NOOP(
    "Messages", "There is no report to print yet. Measure a serie first (Exercise > Perform new serie).");
inline constexpr const char* kPrintAfterTheSession =
    ZVARNE_TRANSLATE_NOOP("Messages", "The reports can be printed once the session has ended (EXIT).");

}  // namespace zvarne::report

#pragma once
// The printed pages of a report as a PDF file (A4, 15 mm margins standing
// for a printer's unprintable edge).

#include <string>

#include "base/result.h"
#include "report/printed_report.h"

namespace zvarne::printing {

// Writes the PDF whole or not at all: an older file stays as it was; on
// failure the message says why not. Needs a QGuiApplication (for the fonts).
[[nodiscard]] Status WriteReportPdf(const report::PrintedReport& report, const std::string& path);

}  // namespace zvarne::printing

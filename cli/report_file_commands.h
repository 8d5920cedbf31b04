#pragma once
// `zvarne-cli export` and `print`: one report of a data file, as the window's
// "Export xml" and Print give it: a spreadsheet, or the printed pages as PDF.

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "base/result.h"
#include "report/printed_report.h"

namespace zvarne::cli {

// Writes the pages as a PDF file; on failure the message says why not.
using ReportPdfWriter = std::function<Status(const report::PrintedReport&, const std::string& path)>;

int RunExportCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
// Without a writer (a build without Qt) the command says it cannot print.
int RunPrintCommand(const std::vector<std::string>& arguments, const ReportPdfWriter& writePdf, std::ostream& out,
                    std::ostream& err);

}  // namespace zvarne::cli

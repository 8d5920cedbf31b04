#pragma once
// "Export xml": the report the list shows, as a spreadsheet, with the lines
// of its information box above it. The cells are the list's own texts.

#include <string>

#include "base/result.h"
#include "engine/session_store.h"
#include "files/spreadsheet_xml.h"
#include "report/report_model.h"

namespace zvarne::report {

inline constexpr const char* kExportFileName = "noname.xml";

[[nodiscard]] files::Sheet ReportSheet(const ReportModel& report, const engine::SessionStore& store);

// Writes the sheet to `path` whole or not at all (an older file stays as it
// was); on failure the message says why not.
[[nodiscard]] Status WriteReportSheet(const ReportModel& report, const engine::SessionStore& store,
                                      const std::string& path);

}  // namespace zvarne::report

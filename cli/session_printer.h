#pragma once
// A session as zvarne-cli prints it: for each serie a line "serie N" and its
// response list, then "serie report" and its rows, cells separated by '|' as
// the window lists them (the same report model gives the same texts).

#include <ostream>

#include "engine/session_store.h"
#include "report/report_model.h"

namespace zvarne::cli {

void PrintSession(std::ostream& out, const engine::SessionStore& store, report::ReportModel& report);

}  // namespace zvarne::cli

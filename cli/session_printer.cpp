#include "cli/session_printer.h"

#include "cli/terminal_text.h"

namespace zvarne::cli {
namespace {

void printRows(std::ostream& out, const control::ReportModel& report) {
    for (const control::Row& row : report.rows()) {
        for (std::size_t c = 0; c < row.size(); ++c) out << (c > 0 ? "|" : "") << TerminalText(row[c]);
        out << '\n';
    }
}

}  // namespace

void PrintSession(std::ostream& out, const engine::SessionStore& store, control::ReportModel& report) {
    for (int s = 0; s <= store.currentSerie.load(); ++s) {
        out << "serie " << s + 1 << '\n';
        report.showResponseList(s);
        printRows(out, report);
    }
    out << "serie report\n";
    report.showSerieReport();
    printRows(out, report);
}

}  // namespace zvarne::cli

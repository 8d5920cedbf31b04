#include "cli/session_printer.h"

#include "text/terminal_text.h"

namespace zvarne::cli {
namespace {

// A cell as printed: shown safely, and a '|' of its own escaped so it cannot shift the columns.
std::string cellText(const std::string& cell) {
    std::string shown;
    for (const char c : text::TerminalText(cell)) {
        if (c == '|') shown += '\\';
        shown += c;
    }
    return shown;
}

void printRows(std::ostream& out, const report::ReportModel& report) {
    for (const report::Row& row : report.rows()) {
        for (std::size_t c = 0; c < row.size(); ++c) out << (c > 0 ? "|" : "") << cellText(row[c]);
        out << '\n';
    }
}

}  // namespace

void PrintSession(std::ostream& out, const engine::SessionStore& store, report::ReportModel& report) {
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

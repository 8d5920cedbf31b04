#include "cli/report_file_commands.h"

#include <memory>
#include <optional>
#include <ostream>

#include "cli/command_inputs.h"
#include "cli/command_line.h"
#include "cli/command_table.h"
#include "files/atomic_file.h"
#include "files/data_file.h"
#include "files/spreadsheet_xml.h"
#include "report/report_export.h"
#include "report/report_model.h"
#include "report/session_csv.h"
#include "report/trace_csv.h"

namespace zvarne::cli {
namespace {

// A data file with one of its reports on show, as the list would show it.
struct ShownReport {
    std::unique_ptr<engine::SessionStore> store;
    std::unique_ptr<report::ReportModel> report;
    std::string output;
};

// The output named by -o, checked before anything is read or written; "-" is
// standard output where `toStandardOutput` allows it.
std::optional<std::string> outputOf(const CommandLine& line, bool toStandardOutput) {
    if (line.positional().size() != 1) {
        line.refuse("one data file is needed");
        return std::nullopt;
    }
    const auto output = line.value("-o");
    if (!output) {
        line.refuse("-o OUT is needed");
        return std::nullopt;
    }
    if (*output == "-") {
        if (toStandardOutput) return output;
        line.refuse("-o - is for texts; give a file for the PDF");
        return std::nullopt;
    }
    if (!CheckOutput(line, *output, line.positional())) return std::nullopt;
    return output;
}

std::optional<ShownReport> showReport(const CommandLine& line, bool toStandardOutput) {
    const auto output = outputOf(line, toStandardOutput);
    if (!output) return std::nullopt;
    std::int32_t serie = 1;
    if (!line.readInteger("--serie", 1, engine::kMaxSeries, serie)) return std::nullopt;
    const std::string kind = line.value("--report").value_or("response");
    if (kind != "response" && kind != "serie" && kind != "sorted-reaction" && kind != "sorted-total") {
        line.refuse("--report is response, serie, sorted-reaction or sorted-total, not '" + kind + "'");
        return std::nullopt;
    }

    const std::string& file = line.positional()[0];
    auto store = ReadSessionStore(line, file);
    if (!store) return std::nullopt;
    const int series = store->currentSerie.load() + 1;
    if (serie > series) {
        line.refuse(file + " holds " + std::to_string(series) + " series, not serie " + std::to_string(serie));
        return std::nullopt;
    }
    ShownReport shown;
    shown.store = std::move(store);
    shown.report = std::make_unique<report::ReportModel>(*shown.store);
    shown.output = *output;
    report::ReportModel& report = *shown.report;
    shown.store->shownSerie = serie - 1;
    if (kind == "response") {
        report.setDisplayMode(report::DisplayMode::ResponseList);
        report.showResponseList(serie - 1);
    } else {
        report.setDisplayMode(report::DisplayMode::SerieReport);
        report.showSerieReport();
        if (kind != "serie") {
            const bool byReaction = kind == "sorted-reaction";
            report.setDisplayMode(byReaction ? report::DisplayMode::SortedByReactionTime
                                             : report::DisplayMode::SortedByTotalTime);
            report.showSortedSerieReport(byReaction ? report::SortKey::ReactionTime : report::SortKey::TotalTime);
        }
    }
    return shown;
}

// Every kept sample of the file, streamed: a full session holds 72 million.
int exportTracesCsv(const CommandLine& line, const std::string& output, std::ostream& out) {
    const std::string& file = line.positional()[0];
    if (output != "-" && !CheckOutput(line, output, {file, files::TraceFilePathOf(file)})) return kBadUsage;
    const auto read = ReadSessionWithTraces(line, file);
    if (!read) return kBadUsage;
    if (!HasTraces(line, file, *read)) return kBadUsage;
    auto store = std::make_unique<engine::SessionStore>();
    auto protocol = std::make_unique<setup::Protocol>();
    files::ApplySession(read->session, *store, *protocol);
    if (output == "-") {
        const bool written = report::StreamSessionTracesCsv(*store, read->traces, [&out](std::string_view piece) {
            out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
            return static_cast<bool>(out);
        });
        return written ? 0 : kOutputFailed;
    }
    files::AtomicFile csv(output);
    if (!(csv.open() &&
          report::StreamSessionTracesCsv(*store, read->traces,
                                         [&csv](std::string_view piece) { return csv.append(piece); }) &&
          csv.commit()))
        return line.refuse("The table could not be written to " + output + ": " + csv.failure());
    out << "exported the traces of " << read->traces.size() << " tests to " << output << '\n';
    return 0;
}

// Every test of the file, whatever report the other options would choose.
int exportCsv(const CommandLine& line, std::ostream& out) {
    if (line.has("--report") || line.has("--serie"))
        return line.refuse("--csv writes every test: no --report or --serie");
    const auto output = outputOf(line, true);
    if (!output) return kBadUsage;
    if (line.has("--traces")) return exportTracesCsv(line, *output, out);
    const auto store = ReadSessionStore(line, line.positional()[0]);
    if (!store) return kBadUsage;
    if (*output == "-") {
        // Line by line: the table may be far larger than memory.
        const bool written = report::StreamSessionCsv(*store, [&out](std::string_view piece) {
            out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
            return static_cast<bool>(out);
        });
        return written ? 0 : kOutputFailed;
    }
    const Status written = report::WriteSessionCsv(*store, *output);
    if (!written) return line.refuse(written.error());
    out << "exported the tests to " << *output << '\n';
    return 0;
}

}  // namespace

int RunExportCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const auto line = ParseCommand("export", arguments, err);
    if (!line) return kBadUsage;
    if (line->has("--csv")) return exportCsv(*line, out);
    if (line->has("--traces")) return line->refuse("--traces goes with --csv");
    const auto shown = showReport(*line, true);
    if (!shown) return kBadUsage;
    if (shown->output == "-") {
        out << files::SpreadsheetXml(report::ReportSheet(*shown->report, *shown->store));
        return out ? 0 : kOutputFailed;
    }
    const Status written = report::WriteReportSheet(*shown->report, *shown->store, shown->output);
    if (!written) return line->refuse(written.error());
    out << "exported " << shown->report->rows().size() << " rows to " << shown->output << '\n';
    return 0;
}

int RunPrintCommand(const std::vector<std::string>& arguments, const ReportPdfWriter& writePdf, std::ostream& out,
                    std::ostream& err) {
    const auto line = ParseCommand("print", arguments, err);
    if (!line) return kBadUsage;
    if (!writePdf) return line->refuse("this zvarne-cli is built without printing");
    const auto shown = showReport(*line, false);
    if (!shown) return kBadUsage;
    const auto printed = report::MakePrintedReport(*shown->report, *shown->store);
    if (!printed) return line->refuse("the report has no rows to print");
    const Status written = writePdf(*printed, shown->output);
    if (!written) return line->refuse(written.error());
    const int pages = report::PrintedPageCount(printed->rows.size());
    out << "printed " << pages << (pages == 1 ? " page to " : " pages to ") << shown->output << '\n';
    return 0;
}

}  // namespace zvarne::cli

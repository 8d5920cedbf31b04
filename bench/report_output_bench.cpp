// The reports of a full serie (1200 tests): the spreadsheet of its response
// list, and its 45 printed pages as a PDF, each written to a file.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "printing/report_pdf.h"
#include "report/printed_report.h"
#include "report/report_export.h"

namespace {

using namespace zvarne;

struct FullSerie {
    std::unique_ptr<engine::SessionStore> store = std::make_unique<engine::SessionStore>();
    std::unique_ptr<report::ReportModel> report = std::make_unique<report::ReportModel>(*store);

    FullSerie() {
        store->setupName = "Custom";
        store->startTime = 1700000000;
        store->subject.name = "Anna Nováková";
        store->currentSerie = 0;
        store->series[0].assignment = "Riposte after parry";
        for (int t = 0; t < engine::kMaxTests; ++t)
            store->series[0].tests[static_cast<std::size_t>(t)] = {150 + t % 300, 300 + t % 200, t % 9, 1 + t % 2, 0};
        store->series[0].testCount = engine::kMaxTests;
        report->setDisplayMode(report::DisplayMode::ResponseList);
        report->showResponseList(0);
    }
};

std::string scratch(const char* name) {
    const auto folder = std::filesystem::temp_directory_path() / ("zvarne-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

void BM_ExportResponseList(benchmark::State& state) {
    FullSerie serie;
    const std::string path = scratch("noname.xml");
    for (auto _ : state) {
        if (!report::WriteReportSheet(*serie.report, *serie.store, path).ok()) state.SkipWithError("not written");
    }
    state.counters["rows"] = static_cast<double>(serie.report->rows().size());
}
BENCHMARK(BM_ExportResponseList)->Unit(benchmark::kMillisecond);

void BM_PrintResponseListToPdf(benchmark::State& state) {
    FullSerie serie;
    const auto printed = report::MakePrintedReport(*serie.report, *serie.store);
    const std::string path = scratch("report.pdf");
    for (auto _ : state) {
        if (!printing::WriteReportPdf(*printed, path).ok()) state.SkipWithError("not written");
    }
    state.counters["pages"] = report::PrintedPageCount(printed->rows.size());
}
BENCHMARK(BM_PrintResponseListToPdf)->Unit(benchmark::kMillisecond);

// The scratch folder goes when the program ends, after the last benchmark.
struct RemoveScratch {
    ~RemoveScratch() { std::filesystem::remove_all(std::filesystem::path(scratch("x")).parent_path()); }
} removeScratch;

}  // namespace

// Printing the statistics of a full session (20 series of 1200 tests, 50
// saved sessions in the progress chart) as the Print command does: a
// high-resolution printer, here printing to a PDF file. Reports the time and
// the process's peak memory, which must stay bounded whatever the printer's
// resolution. Runs on Qt's offscreen platform unless another is set.
// Usage: statistics_print_bench [OUTPUT.pdf]

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "full_session.h"
#include "results/statistics_report.h"

namespace {

using namespace zvarne;

long peakKilobytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : folder.filePath(QStringLiteral("s.pdf"));
    const auto store = bench::fullSession();
    store->subject.name = "Bench Subject";
    store->setupName = "Custom";
    store->startTime = 1700000000;
    std::vector<results::ProgressPoint> history;
    for (int i = 0; i < 50; ++i) history.push_back({1700000000 + i * 86400, 250.0 - i});

    const long before = peakKilobytes();
    const auto start = std::chrono::steady_clock::now();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(output);
    printer.setPageOrientation(QPageLayout::Landscape);
    const bool printed = results::PrintStatistics(printer, *store, history, report::StimulusSplit::All);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!printed) {
        std::fprintf(stderr, "statistics_print_bench: the statistics could not be printed\n");
        return 1;
    }
    std::printf("statistics printed at %d dpi in %.2f s; peak memory %.1f MB (%.1f MB before printing)\n",
                printer.resolution(), seconds, static_cast<double>(peakKilobytes()) / 1024.0,
                static_cast<double>(before) / 1024.0);
    return 0;
}

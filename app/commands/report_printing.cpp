/*
 * Sends the report on screen to a printer, a preview, a PDF file or a spreadsheet file. Print,
 * preview and PDF export begin with reportToPrint, which yields a PrintedReport or explains to the
 * user why there is none, and they stop when it is empty. Print, preview and page setup share one
 * QPrinter. The spreadsheet export takes another path: it writes straight from the report model
 * and the session store.
 */
#include "app/commands/report_printing.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>

#include "app/main_frame.h"
#include "printing/report_pdf.h"
#include "printing/report_printer.h"
#include "report/report_export.h"
#include "translation/translation.h"

namespace zvarne::app {

using namespace control;

ReportPrinting::ReportPrinting(CMainFrame& frame, const report::ReportModel& report, ZvarneContext& context,
                               ui::DialogPrompt& prompt)
    : frame_(frame), report_(report), context_(context), prompt_(prompt) {}

ReportPrinting::~ReportPrinting() = default;

// Made at the first request, not in the constructor. It is not replaced afterwards, so the
// returned reference holds as long as this object lives.
QPrinter& ReportPrinting::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

std::optional<report::PrintedReport> ReportPrinting::reportToPrint() {
    // While a session is active the report is not even built; the empty result leads to the
    // message below.
    auto printed = context_.session.store.sessionActive
                       ? std::nullopt
                       : report::MakePrintedReport(report_, context_.session.store, translation::WindowTranslator());
    if (!printed) {
        const engine::SessionStore& store = context_.session.store;
        // The order of the tests matters: a running session comes first, then a currentSerie below
        // 0, which means that nothing was measured. With currentSerie 0 and no active session,
        // series exist but the report gave nothing to print, so the last text is used.
        prompt_.message(store.sessionActive             ? report::kPrintAfterTheSession
                        : store.currentSerie.load() < 0 ? report::kNothingMeasuredToPrint
                                                        : report::kNothingToPrint);
    }
    return printed;
}

void ReportPrinting::OnFilePrint() {
    const auto printed = reportToPrint();
    if (!printed) return;
    QPrinter& target = printer();
    QPrintDialog dialog(&target, &frame_);
    dialog.setMinMax(1, report::PrintedPageCount(printed->rows.size()));
    if (!prompt_.runModal(dialog)) return;
    // QPrinter answers 0 for both pages when the user chose no range, which stands for the whole
    // document.
    if (!printing::PrintReport(target, *printed, printing::ViewFonts(), target.fromPage(), target.toPage())) {
        // A printer that writes to a file is named by that file, another by its printer name. With
        // both empty, the message leaves the place out.
        const QString where = target.outputFileName().isEmpty() ? target.printerName() : target.outputFileName();
        prompt_.message((where.isEmpty()
                             ? translation::Tr("Messages", "The report could not be printed.")
                             : translation::Tr("Messages", "The report could not be printed on %1.").arg(where))
                            .toStdString());
    }
}

void ReportPrinting::OnFilePrintPreview() {
    const auto printed = reportToPrint();
    if (!printed) return;
    QPrintPreviewDialog preview(&printer(), &frame_);
    // The signal can come several times while the dialog is open, and each time the pages are
    // drawn anew from the same report. Capturing it by reference works because printed is declared
    // before the preview and outlives it.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&printed](QPrinter* target) {
        // The preview shows every page; its Print button prints the range chosen there.
        const bool range = target->printRange() == QPrinter::PageRange;
        (void)printing::PrintReport(*target, *printed, printing::ViewFonts(), range ? target->fromPage() : 1,
                                    range ? target->toPage() : 0);
    });
    // The dialog bar's commands act on the list, not on the preview: it is hidden meanwhile.
    frame_.ShowDialogBar(false);
    prompt_.runModal(preview);
    // The result of the dialog is not looked at: the bar returns however the preview was closed.
    frame_.ShowDialogBar(true);
}

void ReportPrinting::OnFilePrintSetup() {
    QPageSetupDialog dialog(&printer(), &frame_);
    prompt_.runModal(dialog);
}

void ReportPrinting::OnFileExportPdf() {
    const auto printed = reportToPrint();
    if (!printed) return;
    FileDialogSpec spec;
    spec.filter = ZVARNE_TRANSLATE_NOOP("Messages", "PDF Files (*.pdf)");  // the prompt translates it
    spec.defaultExtension = "pdf";
    spec.initialFolder = context_.paths.dataFolder;
    // The title is in the reader's language: the mode tells the serie report, as MakePrintedReport does.
    const report::DisplayMode mode = report_.displayMode();
    // Every mode but the response list and None counts as a serie report, so a report sorted by
    // reaction time is also offered as serie_report.pdf.
    const bool serieReport = mode != report::DisplayMode::ResponseList && mode != report::DisplayMode::None;
    spec.initialName = serieReport ? "serie_report.pdf" : "report.pdf";
    spec.confirmOverwrite = true;
    const auto path = prompt_.chooseSaveFile(spec);
    if (!path) return;
    const Status written = printing::WriteReportPdf(*printed, *path);
    if (!written) prompt_.message(written.error());
}

void ReportPrinting::OnExportXml() {
    // The user is not asked for a name: the file goes to a fixed name in the data folder and is
    // then opened from there.
    const std::string path = context_.paths.dataFolder + "/" + report::kExportFileName;
    const Status written = report::WriteReportSheet(report_, context_.session.store, path);
    if (!written) {
        prompt_.message(written.error());  // and no program is started on an older file
        return;
    }
    if (!prompt_.openInSpreadsheetProgram(path))
        prompt_.message(
            FillIn(translation::Tr("Messages", "The report is saved as %1. No program to open spreadsheets was found.")
                       .toStdString(),
                   {path}));
}

}  // namespace zvarne::app

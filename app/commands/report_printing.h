#pragma once
// The report on paper and in files, for the File menu (Print, Print Preview,
// Print Setup, Export PDF) and the results bar ("Export xml"). Each takes
// what the list shows; with no report shown, a message says how to get one.

#include <QPrinter>

#include <memory>
#include <optional>

#include "control/zvarne_context.h"
#include "report/printed_report.h"
#include "report/report_model.h"
#include "ui/dialog_prompt.h"

namespace zvarne::app {

class CMainFrame;

class ReportPrinting {
public:
    ReportPrinting(CMainFrame& frame, const report::ReportModel& report, control::ZvarneContext& context,
                   ui::DialogPrompt& prompt);
    ~ReportPrinting();

    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFilePrintSetup();
    void OnFileExportPdf();
    void OnExportXml();

private:
    // What prints now, or none after telling the user why nothing does.
    std::optional<report::PrintedReport> reportToPrint();
    // One printer for the run, so that Print Setup's choices hold for Print.
    QPrinter& printer();

    CMainFrame& frame_;
    const report::ReportModel& report_;
    control::ZvarneContext& context_;
    ui::DialogPrompt& prompt_;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace zvarne::app

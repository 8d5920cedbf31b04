#include "app/commands/file_commands.h"

#include "app/commands/report_printing.h"
#include "app/main_frame.h"
#include "app/zvarne_view.h"
#include "base/translation.h"
#include "control/command_ids.h"
#include "control/session/session_files.h"
#include "control/zvarne_context.h"
#include "report/session_csv.h"
#include "ui/dialog_prompt.h"

namespace zvarne::app {

using namespace control;

void FileCommands::registerHandlers() {
    frame_.setCommandHandler(IdFileOpen, [this] { view_.RunOpen(); });
    frame_.setCommandHandler(IdFileSave, [this] {
        if (view_.sessionFiles().save()) view_.repaint();  // the title and the box name the file and the subject
    });
    frame_.setCommandHandler(IdFilePrint, [this] { printing_.OnFilePrint(); });
    frame_.setCommandHandler(IdFilePrintPreview, [this] { printing_.OnFilePrintPreview(); });
    frame_.setCommandHandler(IdFilePrintSetup, [this] { printing_.OnFilePrintSetup(); });
    frame_.setCommandHandler(IdFileExportPdf, [this] { printing_.OnFileExportPdf(); });
    frame_.setCommandHandler(IdFileExportCsv, [this] { OnFileExportCsv(); });
    frame_.setCommandHandler(IdAppExit, [this] { frame_.close(); });
    frame_.setOfferToSave([this] { return view_.sessionFiles().offerToSave(); });
}

void FileCommands::OnFileExportCsv() {
    FileDialogSpec spec;
    spec.filter = ZVARNE_TRANSLATE_NOOP("Messages", "CSV Files (*.csv)");  // the prompt translates it
    spec.defaultExtension = "csv";
    spec.initialFolder = context_.paths.dataFolder;
    spec.initialName = FileNameStem(context_.session.store.subject.name) + ".csv";
    spec.confirmOverwrite = true;
    const auto path = prompt_.chooseSaveFile(spec);
    if (!path) return;
    const Status written = report::WriteSessionCsv(context_.session.store, *path);
    if (!written) prompt_.message(written.error());
}

}  // namespace zvarne::app

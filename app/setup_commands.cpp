#include "setup_commands.h"

#include "app/c_main_frame.h"
#include "app/zvarne_context.h"
#include "files/protocol_file.h"
#include "resources/command_ids.h"
#include "setup/c_custom_dlg.h"
#include "ui/prompt.h"

namespace zvarne::app {
namespace {

ui::FileDialogSpec protocolFileDialog(const ZvarneContext& context, const char* filter, bool save) {
    ui::FileDialogSpec spec;
    spec.filter = filter;
    spec.defaultExtension = "vrnprt";
    spec.initialFolder = context.paths.moduleFolderNoSeparator;
    spec.confirmOverwrite = save;
    return spec;
}

}  // namespace

void RegisterSetupCommands(CMainFrame& frame, ZvarneContext& context, ui::Prompt& prompt) {
    frame.setCommandHandler(resources::IdCustomConfiguration, [&frame, &context, &prompt] {
        frame.DestroyDialogBar();
        setup::CCustomDlg dialog(context.customSetup, prompt, &frame);
        prompt.runModal(dialog);
    });

    frame.setCommandHandler(resources::IdOpenProtocol, [&frame, &context, &prompt] {
        frame.DestroyDialogBar();
        const auto path =
            prompt.chooseOpenFile(protocolFileDialog(context, "Zvarne Protocol Files (*.vrnprt)", false));
        if (!path) return;
        if (!files::ReadProtocolFile(*path, context.protocol, prompt)) return;
        context.store.activeProtocol = context.protocol.header;
        frame.executeCommand(resources::IdClearResultView);
    });

    frame.setCommandHandler(resources::IdSaveProtocol, [&context, &prompt] {
        const auto path = prompt.chooseSaveFile(protocolFileDialog(context, "Zvarne CFG Files (*.vrnprt)", true));
        if (!path) return;
        files::WriteProtocolFile(*path, context.protocol, prompt);
    });
}

}  // namespace zvarne::app

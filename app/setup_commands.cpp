#include "app/setup_commands.h"

#include "app/c_main_frame.h"
#include "control/command_ids.h"
#include "control/zvarne_context.h"
#include "dialogs/c_custom_dlg.h"
#include "dialogs/c_protocol_dlg.h"
#include "files/protocol_file.h"
#include "ui/dialog_prompt.h"

namespace zvarne::app {

using namespace control;
namespace {

control::FileDialogSpec protocolFileDialog(const control::ZvarneContext& context, const char* filter, bool save) {
    control::FileDialogSpec spec;
    spec.filter = filter;
    spec.defaultExtension = "vrnprt";
    spec.initialFolder = context.paths.moduleFolderNoSeparator;
    spec.confirmOverwrite = save;
    return spec;
}

void editProtocol(CMainFrame& frame, control::ZvarneContext& context, ui::DialogPrompt& prompt) {
    frame.DestroyDialogBar();
    dialogs::CProtocolDlg dialog(context.protocol, context.paths.moduleFolderNoSeparator, prompt, &frame);
    prompt.runModal(dialog);
    frame.executeCommand(control::IdClearResultView);
}

}  // namespace

bool OpenProtocolFile(CMainFrame& frame, control::ZvarneContext& context, ui::DialogPrompt& prompt,
                      const std::string& path) {
    if (const auto read = files::ReadProtocolFile(path, context.protocol); !read.ok()) {
        prompt.message(read.message);
        return false;
    }
    setup::PutProtocolInForce(context.store, context.protocol);
    frame.executeCommand(control::IdClearResultView);
    return true;
}

void RegisterSetupCommands(CMainFrame& frame, control::ZvarneContext& context, ui::DialogPrompt& prompt) {
    frame.setCommandHandler(control::IdCustomConfiguration, [&frame, &context, &prompt] {
        frame.DestroyDialogBar();
        dialogs::CCustomDlg dialog(context.customSetup, prompt, &frame);
        prompt.runModal(dialog);
    });

    frame.setCommandHandler(control::IdOpenProtocol, [&frame, &context, &prompt] {
        frame.DestroyDialogBar();
        const auto path = prompt.chooseOpenFile(protocolFileDialog(context, "Zvarne Protocol Files (*.vrnprt)", false));
        if (path) OpenProtocolFile(frame, context, prompt, *path);
    });

    frame.setCommandHandler(control::IdEditProtocol,
                            [&frame, &context, &prompt] { editProtocol(frame, context, prompt); });

    frame.setCommandHandler(control::IdCreateNewProtocol, [&frame, &context, &prompt] {
        // The session's series are dropped: unsaved ones are offered for saving first.
        if (!frame.offerToSave()) return;
        setup::Protocol& protocol = context.protocol;
        protocol.name = " ";
        protocol.header.stepCount = 0;
        protocol.header.reserved1 = 2;
        protocol.header.reserved2 = 1;
        protocol.header.reserved3 = 0;
        context.store.currentSerie = -1;
        context.forgetSessionOnScreen();
        editProtocol(frame, context, prompt);
    });

    frame.setCommandHandler(control::IdSaveProtocol, [&context, &prompt] {
        control::FileDialogSpec spec = protocolFileDialog(context, "Zvarne CFG Files (*.vrnprt)", true);
        spec.initialName = files::ProposedProtocolFileName(context.protocol.name);
        const auto path = prompt.chooseSaveFile(spec);
        if (!path) return;
        if (const auto written = files::WriteProtocolFile(*path, context.protocol); !written.ok())
            prompt.message(written.message);
    });
}

}  // namespace zvarne::app

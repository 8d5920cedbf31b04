#include "app/setup_commands.h"

#include "app/c_main_frame.h"
#include "control/command_ids.h"
#include "control/session/protocol_files.h"
#include "control/zvarne_context.h"
#include "dialogs/c_custom_dlg.h"
#include "dialogs/c_protocol_dlg.h"
#include "ui/dialog_prompt.h"

namespace zvarne::app {

using namespace control;
namespace {

void editProtocol(CMainFrame& frame, control::ZvarneContext& context, ui::DialogPrompt& prompt) {
    frame.DestroyDialogBar();
    dialogs::CProtocolDlg dialog(context.protocol, context.paths.moduleFolderNoSeparator, prompt, &frame);
    prompt.runModal(dialog);
    frame.executeCommand(control::IdClearResultView);
}

}  // namespace

bool OpenProtocolFile(CMainFrame& frame, control::ZvarneContext& context, ui::DialogPrompt& prompt,
                      const std::string& path) {
    if (!ProtocolFiles(prompt, context.paths.moduleFolderNoSeparator).OpenFile(path, context.protocol)) return false;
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
        if (!ProtocolFiles(prompt, context.paths.moduleFolderNoSeparator).Open(context.protocol)) return;
        setup::PutProtocolInForce(context.store, context.protocol);
        frame.executeCommand(control::IdClearResultView);
    });

    frame.setCommandHandler(control::IdEditProtocol,
                            [&frame, &context, &prompt] { editProtocol(frame, context, prompt); });

    frame.setCommandHandler(control::IdCreateNewProtocol, [&frame, &context, &prompt] {
        // The session's series are dropped: unsaved ones are offered for saving first.
        if (!frame.offerToSave()) return;
        ProtocolFiles::New(context.protocol);
        context.store.currentSerie = -1;
        context.forgetSessionOnScreen();
        editProtocol(frame, context, prompt);
    });

    frame.setCommandHandler(control::IdSaveProtocol, [&context, &prompt] {
        ProtocolFiles(prompt, context.paths.moduleFolderNoSeparator).Save(context.protocol);
    });
}

}  // namespace zvarne::app

#include "app/check_command.h"

#include "app/c_main_frame.h"
#include "control/command_ids.h"
#include "control/trainer/communication_error.h"
#include "control/trainer/device_check.h"
#include "dialogs/c_check_dlg.h"
#include "ui/dialog_prompt.h"

namespace zvarne::app {

void RegisterCheckCommand(CMainFrame& frame, control::ZvarneContext& context, ui::DialogPrompt& prompt) {
    frame.setCommandHandler(control::IdCheck, [&frame, &context, &prompt] {
        control::DeviceCheck check(context);
        if (!check.start()) {
            prompt.message(control::CommunicationErrorText(*context.link));
            return;
        }
        dialogs::CCheckDlg dialog(check, &frame);
        dialog.refresh();
        prompt.runModal(dialog);
        check.stop();  // OK, Esc or the close box
    });
}

}  // namespace zvarne::app

#include "app/commands/about_commands.h"

#include "app/main_frame.h"
#include "control/command_ids.h"
#include "control/trainer/trainer_latency.h"
#include "control/zvarne_context.h"
#include "dialogs/about_dialog.h"
#include "ui/dialog_prompt.h"

namespace zvarne::app {

void AboutCommands::registerHandlers() {
    frame_.setCommandHandler(control::IdAppAbout, [this] {
        dialogs::CAboutDlg about(context_.paths, control::FindTrainerLatency(*context_.trainer.bridge), &frame_);
        prompt_.runModal(about);
    });
}

}  // namespace zvarne::app

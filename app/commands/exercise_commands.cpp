#include "app/commands/exercise_commands.h"

#include "app/main_frame.h"
#include "control/command_ids.h"
#include "control/trainer/communication_error.h"
#include "control/trainer/device_check.h"
#include "control/trainer/serie_run_controller.h"
#include "dialogs/check_dialog.h"
#include "translation/translation.h"
#include "ui/dialog_prompt.h"

namespace zvarne::app {

using namespace control;

void ExerciseCommands::registerHandlers() {
    SerieRunController& c = controller_;
    frame_.setCommandHandler(IdPerformNewSerie, [&c] { c.OnPerformNewSerie(); });
    frame_.setCommandHandler(IdContinueSameSubject, [&c] { c.OnContinueSameSubject(); });
    frame_.setCommandHandler(IdContinueDifferentSubject, [&c] { c.OnContinueDifferentSubject(); });
    frame_.setCommandHandler(IdCheck, [this] { OnCheck(); });
    frame_.setCommandHandler(IdStart, [&c] { c.OnStart(); });
    frame_.setCommandHandler(IdStartNextTest, [&c] { c.OnStart(); });
    frame_.setCommandHandler(IdStop, [&c] { c.OnStop(); });
    frame_.setCommandHandler(IdExit, [&c] { c.OnExit(); });
    frame_.setCommandHandler(IdDisplayTick, [&c] { c.DisplayTick(); });
}

void ExerciseCommands::OnCheck() {
    DeviceCheck check(context_.trainer, context_.session.store, context_.setup.customSetup);
    if (!check.start()) {
        prompt_.message(CommunicationErrorText(*context_.trainer.link, translation::WindowTranslator()));
        return;
    }
    dialogs::CCheckDlg dialog(check, &frame_);
    dialog.refresh();
    prompt_.runModal(dialog);
    check.stop();  // OK, Esc or the close box
}

}  // namespace zvarne::app

#include "app/app_commands.h"

#include <QDateTime>
#include <QSettings>

#include "app/c_main_frame.h"
#include "control/command_ids.h"
#include "control/texts.h"
#include "control/trainer/trainer_latency.h"
#include "control/zvarne_context.h"
#include "dialogs/c_about_dlg.h"
#include "ui/dialog_prompt.h"

namespace zvarne::app {

void AppCommands::registerHandlers() {
    frame_.setCommandHandler(control::IdAppAbout, [this] {
        dialogs::CAboutDlg about(context_.paths, control::FindTrainerLatency(*context_.bridge), &frame_);
        prompt_.runModal(about);
    });
    frame_.setCommandHandler(control::IdAppExit, [this] { frame_.close(); });
    frame_.setCommandHandler(control::IdSimulatedTrainer, [this] {
        const bool simulated = !context_.trainer.simulated;
        settings_.setValue(QString::fromLatin1(control::kSimulatedTrainerSetting), simulated);
        useSimulatedTrainer(simulated);
    });
}

void AppCommands::useSimulatedTrainer(bool simulated) {
    engine::TrainerChoice choice;
    choice.simulated = simulated;
    // Each demonstration run gets a fencer of its own.
    choice.fencer.seed = static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch());
    context_.useTrainer(choice);
    frame_.setSimulatedTrainer(simulated);
}

}  // namespace zvarne::app

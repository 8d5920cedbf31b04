#pragma once
// The application's own commands: File > Exit, Setup > Simulated trainer
// (the trainer in use, remembered for the next start) and About.

class QSettings;

namespace zvarne::control {
struct ZvarneContext;
}
namespace zvarne::ui {
class DialogPrompt;
}

namespace zvarne::app {

class CMainFrame;

class AppCommands {
public:
    AppCommands(CMainFrame& frame, control::ZvarneContext& context, ui::DialogPrompt& prompt, QSettings& settings)
        : frame_(frame), context_(context), prompt_(prompt), settings_(settings) {}

    void registerHandlers();
    // The simulated trainer or the attached one, from now on.
    void useSimulatedTrainer(bool simulated);

private:
    CMainFrame& frame_;
    control::ZvarneContext& context_;
    ui::DialogPrompt& prompt_;
    QSettings& settings_;
};

}  // namespace zvarne::app

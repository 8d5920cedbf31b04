#pragma once
// The Exercise menu and the serie bar: "Perform new serie", "Continue with
// same subject", "Continue with different subject", "Check", and Start, Stop,
// EXIT and the display tick of a running serie.

namespace zvarne::control {
struct ZvarneContext;
class SerieRunController;
}  // namespace zvarne::control
namespace zvarne::ui {
class DialogPrompt;
}

namespace zvarne::app {

class CMainFrame;

class ExerciseCommands {
public:
    ExerciseCommands(CMainFrame& frame, control::SerieRunController& controller, control::ZvarneContext& context,
                     ui::DialogPrompt& prompt)
        : frame_(frame), controller_(controller), context_(context), prompt_(prompt) {}

    void registerHandlers();

private:
    void OnCheck();

    CMainFrame& frame_;
    control::SerieRunController& controller_;
    control::ZvarneContext& context_;
    ui::DialogPrompt& prompt_;
};

}  // namespace zvarne::app

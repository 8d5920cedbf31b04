#pragma once
// "Check": the device check dialog on the trainer in use.

namespace zvarne::control {
struct ZvarneContext;
}
namespace zvarne::ui {
class DialogPrompt;
}

namespace zvarne::app {

class CMainFrame;
void RegisterCheckCommand(CMainFrame& frame, control::ZvarneContext& context, ui::DialogPrompt& prompt);

}  // namespace zvarne::app

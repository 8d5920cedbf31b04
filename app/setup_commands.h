#pragma once
// The commands that edit the test configuration: "Custom Configuration",
// "Create new protocol", "Edit Protocol", "Open Protocol" and "Save Protocol".

namespace zvarne::control {
struct ZvarneContext;
}
namespace zvarne::ui {
class DialogPrompt;
}

namespace zvarne::app {

class CMainFrame;
void RegisterSetupCommands(CMainFrame& frame, control::ZvarneContext& context, ui::DialogPrompt& prompt);

}  // namespace zvarne::app

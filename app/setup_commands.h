#pragma once
// The commands that edit the test configuration: "Custom Configuration",
// "Open Protocol" and "Save Protocol".

namespace zvarne::ui {
class Prompt;
}

namespace zvarne::app {

class CMainFrame;
struct ZvarneContext;

void RegisterSetupCommands(CMainFrame& frame, ZvarneContext& context, ui::Prompt& prompt);

}  // namespace zvarne::app

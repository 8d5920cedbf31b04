#pragma once
// The commands that edit the test configuration: "Custom Configuration",
// "Create new protocol", "Edit Protocol", "Open Protocol" and "Save Protocol".

#include <string>

namespace zvarne::control {
struct ZvarneContext;
}
namespace zvarne::ui {
class DialogPrompt;
}

namespace zvarne::app {

class CMainFrame;
void RegisterSetupCommands(CMainFrame& frame, control::ZvarneContext& context, ui::DialogPrompt& prompt);

// What "Open Protocol" does once the file is chosen: the protocol is read and
// put in force, or the reason it cannot be is shown and nothing changes (false).
bool OpenProtocolFile(CMainFrame& frame, control::ZvarneContext& context, ui::DialogPrompt& prompt,
                      const std::string& path);

}  // namespace zvarne::app

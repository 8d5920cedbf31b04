#pragma once
// The Setup menu's commands that edit the test configuration: "Custom
// Configuration", "Create new protocol", "Edit Protocol", "Open Protocol" and
// "Save Protocol". ("Simulated trainer" changes the application's trainer and
// is the application's own.)

#include <string>

namespace zvarne::control {
struct ZvarneContext;
class ProtocolFiles;
}  // namespace zvarne::control
namespace zvarne::ui {
class DialogPrompt;
}

namespace zvarne::app {

class CMainFrame;

class SetupCommands {
public:
    SetupCommands(CMainFrame& frame, control::ZvarneContext& context, ui::DialogPrompt& prompt)
        : frame_(frame), context_(context), prompt_(prompt) {}

    void registerHandlers();

    // What "Open Protocol" does once the file is chosen: the protocol is read and
    // put in force, or the reason it cannot be is shown and nothing changes (false).
    bool openProtocolFile(const std::string& path);

private:
    void OnCustomConfiguration();
    void OnOpenProtocol();
    void OnEditProtocol();
    void OnCreateNewProtocol();
    void OnSaveProtocol();
    [[nodiscard]] control::ProtocolFiles protocolFiles() const;
    void putProtocolInForce();

    CMainFrame& frame_;
    control::ZvarneContext& context_;
    ui::DialogPrompt& prompt_;
};

}  // namespace zvarne::app

#pragma once
// The Setup menu: the test configuration ("Custom Configuration", "Create
// new protocol", "Edit Protocol", "Open Protocol", "Save Protocol") and the
// trainer in use ("Simulated trainer", remembered for the next start) and the
// club's database server ("Club database...").

#include <functional>
#include <string>

class QSettings;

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
    SetupCommands(CMainFrame& frame, control::ZvarneContext& context, ui::DialogPrompt& prompt, QSettings& settings)
        : frame_(frame), context_(context), prompt_(prompt), settings_(settings) {}

    void registerHandlers();

    // What "Open Protocol" does once the file is chosen: the protocol is read and
    // put in force, or the reason it cannot be is shown and nothing changes (false).
    bool openProtocolFile(const std::string& path);
    // The simulated trainer or the attached one, from now on.
    void useSimulatedTrainer(bool simulated);
    // What puts a club URL chosen in Setup > Club database in force (empty: none).
    void setClubSwitch(std::function<void(const std::string& url)> useClub) { useClub_ = std::move(useClub); }

private:
    void OnCustomConfiguration();
    void OnOpenProtocol();
    void OnEditProtocol();
    void OnCreateNewProtocol();
    void OnSaveProtocol();
    void OnClubDatabase();
    [[nodiscard]] control::ProtocolFiles protocolFiles() const;
    void putProtocolInForce();

    CMainFrame& frame_;
    control::ZvarneContext& context_;
    ui::DialogPrompt& prompt_;
    QSettings& settings_;
    std::function<void(const std::string&)> useClub_;
};

}  // namespace zvarne::app

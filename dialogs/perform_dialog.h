#pragma once
// "Perform new serie" (dialog 133): chooses what the coming series are played
// from, the custom setup with a number of stimuli or the protocol in memory,
// which "Load protocol" can read from a file on the spot. OK commits the
// choice into setupKind and stimuliToFollow.

#include <QDialog>

#include <string>

#include "engine/session_store.h"
#include "setup/protocol.h"

class QLineEdit;
class QRadioButton;

namespace zvarne::control {
class Prompt;
}

namespace zvarne::dialogs {

class CPerformDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 133;
    // The controls' ids.
    enum ControlId : int {
        IdCustom = 1005,
        IdProtocol = 1006,
        IdStimuliToFollow = 1025,
        IdProtocolName = 1026,
        IdLoadProtocol = 1041,
    };

    // protocolFolder: where "Load protocol" starts looking.
    CPerformDlg(engine::SessionStore& store, setup::Protocol& protocol, std::string protocolFolder,
                control::Prompt& prompt, QWidget* parent = nullptr);

    void accept() override;
    void loadProtocol();

private:
    void showValues();

    engine::SessionStore& store_;
    setup::Protocol& protocol_;
    std::string protocolFolder_;
    control::Prompt& prompt_;
    // The dialog's values, which the controls show.
    engine::SetupKind kind_ = engine::SetupKind::Protocol;
    std::int32_t count_ = 0;
    QString name_;  // the loaded protocol's name, or "no protocol loaded"

    QRadioButton* custom_;
    QRadioButton* protocolChoice_;
    QLineEdit* countField_;
    QLineEdit* nameField_;
};

}  // namespace zvarne::dialogs

#pragma once
// "Protocol setup": the protocol's name, weapon and steps. Add, Insert,
// Change and Delete edit the dialog's copy of the steps; OK and Save commit
// it to the protocol (Save then writes a protocol file and the dialog stays
// open); Cancel leaves the protocol as it was.

#include <QDialog>

#include <optional>
#include <string>

#include "control/prompt.h"
#include "setup/protocol_editor.h"

class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace zvarne::dialogs {

class CProtocolDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 141;
    enum ControlId : int {
        IdName = 1025,
        IdEpeeSabre = 1007,
        IdFoil = 1009,
        IdSteps = 1035,
        IdGenerationTime = 1028,
        IdNoReaction = 1021,
        IdLunge = 1022,
        IdBounceAndLunge = 1023,
        IdAdd = 1036,
        IdInsert = 1037,
        IdChange = 1038,
        IdDelete = 1039,
        IdSave = 1040,
    };

    // `programFolder`: where the protocol file dialog starts.
    CProtocolDlg(setup::Protocol& protocol, std::string programFolder, control::Prompt& prompt,
                 QWidget* parent = nullptr);

    void accept() override;

protected:
    // The list's columns follow its width.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The fields as the user left them; none after a refusal.
    std::optional<engine::ProtocolStep> readStep();
    std::optional<int> selectedRow();
    void readNameAndWeapon();
    void showRows(std::optional<int> selection);
    void sizeColumns();
    void onAdd();
    void onInsert();
    void onChange();
    void onDelete();
    void onSave();

    setup::Protocol& protocol_;
    setup::ProtocolEditor editor_;
    std::string programFolder_;
    control::Prompt& prompt_;
    QLineEdit* name_;
    QRadioButton* epeeSabre_;
    QRadioButton* foil_;
    QTableWidget* steps_;
    QLineEdit* time_;
    QRadioButton* actions_[3];
};

}  // namespace zvarne::dialogs

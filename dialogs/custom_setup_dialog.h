#pragma once
// "Custom setup" (dialog 134): edits the custom setup in place. OK reads the
// fields in their order, refuses the first bad one with its message, and
// commits only when all pass.

#include <QDialog>

#include "engine/session_store.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace zvarne::control {
class Prompt;
}

namespace zvarne::dialogs {

class CCustomDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 134;
    // The controls' ids.
    enum ControlId : int {
        IdRandomTime = 1005,
        IdFixedTime = 1006,
        IdEpeeSabre = 1007,
        IdFoil = 1009,
        IdStimulusCount = 1025,
        IdLowerLimit = 1026,
        IdUpperLimit = 1027,
        IdFixedTimeMs = 1028,
        IdNoReaction = 1031,
        IdLunge = 1032,
        IdBounceAndLunge = 1033,
    };

    CCustomDlg(engine::CustomSetup& setup, control::Prompt& prompt, QWidget* parent = nullptr);

    void accept() override;

private:
    engine::CustomSetup& setup_;
    control::Prompt& prompt_;
    QLineEdit* count_;
    QRadioButton* randomTime_;
    QRadioButton* fixedTime_;
    QLineEdit* lower_;
    QLineEdit* upper_;
    QLineEdit* fixed_;
    QCheckBox* noReaction_;
    QCheckBox* lunge_;
    QCheckBox* bounceAndLunge_;
    QRadioButton* epeeSabre_;
    QRadioButton* foil_;
};

}  // namespace zvarne::dialogs

#pragma once
// "Check dialog": the trainer's start position, bounce, touch and hit value,
// refreshed every 50 ms from a running device check. Read only; OK, Esc and
// the close box end it, and whoever opened it stops the check.

#include <QDialog>
#include <QTimer>

#include "control/trainer/device_check.h"

class QLineEdit;

namespace zvarne::dialogs {

class CCheckDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 138;
    static constexpr int kRefreshMs = 50;
    enum ControlId : int {
        IdTarget = 1025,
        IdValue = 1026,
        IdStart = 1027,
        IdBounce = 1028,
    };

    CCheckDlg(const control::DeviceCheck& check, QWidget* parent = nullptr);

    // Shows the fields of the check's current sample.
    void refresh();
    [[nodiscard]] const QTimer& refreshTimer() const { return timer_; }
    // The refresh stops before whoever opened the dialog stops the check.
    void done(int result) override;

private:
    const control::DeviceCheck& check_;
    QLineEdit* start_;
    QLineEdit* bounce_;
    QLineEdit* target_;
    QLineEdit* value_;
    QTimer timer_;
};

}  // namespace zvarne::dialogs

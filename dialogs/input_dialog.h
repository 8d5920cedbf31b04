#pragma once
// "Perform - Input assignment" (dialog 146): the free text stored with the
// serie about to start. It opens empty every time.

#include <QDialog>

#include <string>

class QLineEdit;

namespace zvarne::dialogs {

class CInputDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 146;
    static constexpr int kIdAssignment = 1025;  // the text field

    // OK stores the text (possibly empty) into assignmentText; Cancel leaves it.
    explicit CInputDlg(std::string& assignmentText, QWidget* parent = nullptr);

    void accept() override;

private:
    std::string& assignmentText_;
    QLineEdit* text_;
};

}  // namespace zvarne::dialogs

/*
 * Asks the user for one line of text. OK runs accept(), which stores the field in assignmentText_
 * before the dialog closes, while Cancel runs reject() and stores nothing.
 */
#include "c_input_dlg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "setup/dialog_controls.h"

namespace zvarne::setup {

CInputDlg::CInputDlg(std::string& assignmentText, QWidget* parent)
    : QDialog(parent), assignmentText_(assignmentText) {
    setObjectName(QString::number(kDialogId));
    setWindowTitle(QStringLiteral("Perform - Input assignment"));
    // The field opens empty, whatever text the constructor was given.
    text_ = WithId(new QLineEdit(this), 1025);
    text_->setMinimumWidth(320);
    auto* ok = WithId(new QPushButton(QStringLiteral("OK"), this), kIdOk);
    auto* cancel = WithId(new QPushButton(QStringLiteral("Cancel"), this), kIdCancel);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CInputDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CInputDlg::reject);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Input assignment"), text_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    text_->setFocus();
}

void CInputDlg::accept() {
    // Stored before the base class ends the dialog, so the text is in place when exec() returns.
    // It is stored as UTF-8, and an empty field gives an empty string.
    assignmentText_ = text_->text().toStdString();
    QDialog::accept();
}

}  // namespace zvarne::setup

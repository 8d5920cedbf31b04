/*
 * Edits one piece of free text that belongs to the caller: the constructor builds an empty field,
 * and only accept() writes through the reference it was given, so that string must outlive the
 * dialog.
 */
#include "dialogs/input_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/dialog_controls.h"
#include "translation/translation.h"

namespace zvarne::dialogs {

using translation::Tr;

CInputDlg::CInputDlg(std::string& assignmentText, QWidget* parent) : QDialog(parent), assignmentText_(assignmentText) {
    setObjectName(QString::number(kDialogId));
    setWindowTitle(Tr("Dialogs", "Perform - Input assignment"));
    text_ = WithId(new QLineEdit(this), kIdAssignment);
    text_->setMinimumWidth(320);

    auto* form = new QFormLayout;
    form->addRow(Tr("Dialogs", "Input assignment"), text_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(MakeOkCancelRow(*this));
    text_->setFocus();
}

void CInputDlg::accept() {
    // Stored before the base class ends the dialog, so the text is in place when the caller
    // continues.
    assignmentText_ = text_->text().toStdString();
    QDialog::accept();
}

}  // namespace zvarne::dialogs

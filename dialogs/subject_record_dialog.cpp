/*
 * Edits the caller's subject record through plain fields. The constructor copies the record into
 * the widgets, and accept() checks them in form order, name, age, weight, and copies them back
 * when none is refused. Cancelling leaves the record as it was. The record and the prompt are held
 * by reference, so both must outlive the dialog.
 */
#include "dialogs/subject_record_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/dialog_controls.h"
#include "translation/translation.h"
#include "ui/integer_field.h"

namespace zvarne::dialogs {

using translation::Tr;

CSubjectDlg::CSubjectDlg(engine::SubjectRecord& subject, control::Prompt& prompt, QWidget* parent)
    : QDialog(parent), subject_(subject), prompt_(prompt) {
    setWindowTitle(Tr("Dialogs", "Subject"));
    name_ = WithId(new QLineEdit(QString::fromStdString(subject.name), this), IdName);
    sex_ = WithId(new QComboBox(this), IdSex);
    sex_->addItems({Tr("Dialogs", "Female"), Tr("Dialogs", "Male")});
    // Any stored sex other than 1 shows as Female, so confirming a record that holds, say, 7
    // rewrites it as 0.
    sex_->setCurrentIndex(subject.sex == 1 ? 1 : 0);
    age_ = WithId(new QLineEdit(QString::number(subject.age), this), IdAge);
    weight_ = WithId(new QLineEdit(QString::number(subject.weight), this), IdWeight);
    comment1_ = WithId(new QLineEdit(QString::fromStdString(subject.comment1), this), IdComment1);
    comment2_ = WithId(new QLineEdit(QString::fromStdString(subject.comment2), this), IdComment2);
    name_->setMinimumWidth(260);

    auto* form = new QFormLayout;
    form->addRow(Tr("Dialogs", "Name:"), name_);
    form->addRow(Tr("Dialogs", "Sex:"), sex_);
    form->addRow(Tr("Dialogs", "Age:"), age_);
    form->addRow(Tr("Dialogs", "Weight (kg):"), weight_);
    form->addRow(Tr("Dialogs", "Comment:"), comment1_);
    form->addRow(Tr("Dialogs", "Comment:"), comment2_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(MakeOkCancelRow(*this));
}

void CSubjectDlg::accept() {
    if (name_->text().trimmed().isEmpty()) {
        ui::RefuseField(*name_, prompt_, Tr("Messages", "Please enter the subject's name.").toStdString());
        return;
    }
    // An empty result means the field was refused: the dialog stays open and the remaining fields
    // are not looked at.
    const auto age = ui::ReadIntegerField(*age_, prompt_, ui::IntegerRange{0, 150});
    if (!age) return;
    const auto weight = ui::ReadIntegerField(*weight_, prompt_, ui::IntegerRange{0, 500});
    if (!weight) return;
    // Nothing is written before this point, so a refused weight cannot leave a new name beside an
    // old age. The name loses its outer blanks; the comments are stored as typed.
    subject_.name = name_->text().trimmed().toStdString();
    subject_.sex = sex_->currentIndex();
    subject_.age = *age;
    subject_.weight = *weight;
    subject_.comment1 = comment1_->text().toStdString();
    subject_.comment2 = comment2_->text().toStdString();
    QDialog::accept();
}

}  // namespace zvarne::dialogs

#pragma once
// "Subject": who is measured. Edits a subject record in place: name, sex,
// age, weight and two comments; OK commits only when the name is given and
// the numbers are whole numbers in their ranges.

#include <QDialog>

#include "control/prompt.h"
#include "engine/subject_record.h"

class QComboBox;
class QLineEdit;

namespace zvarne::dialogs {

class CSubjectDlg : public QDialog {
    Q_OBJECT

public:
    enum ControlId : int {
        IdName = 1001,
        IdSex = 1002,
        IdAge = 1003,
        IdWeight = 1004,
        IdComment1 = 1005,
        IdComment2 = 1006,
    };

    CSubjectDlg(engine::SubjectRecord& subject, control::Prompt& prompt, QWidget* parent = nullptr);

    void accept() override;

private:
    engine::SubjectRecord& subject_;
    control::Prompt& prompt_;
    QLineEdit* name_;
    QComboBox* sex_;
    QLineEdit* age_;
    QLineEdit* weight_;
    QLineEdit* comment1_;
    QLineEdit* comment2_;
};

}  // namespace zvarne::dialogs

#pragma once
// Asked before the file chooser of "Open": open from the current subject's
// folder, from the data folder, or not at all.

#include <QDialog>
#include <QString>

#include "subjects/subject_chooser.h"

namespace zvarne::dialogs {

class LoadSourceDlg : public QDialog {
    Q_OBJECT

public:
    enum ControlId : int {
        IdSubjectFolder = 1201,
        IdDataFolder = 1202,
    };

    // `subjectName` is empty when there is no current subject.
    explicit LoadSourceDlg(const QString& subjectName, QWidget* parent = nullptr);

    [[nodiscard]] subjects::SubjectChooser::LoadSource source() const { return source_; }

private:
    subjects::SubjectChooser::LoadSource source_ = subjects::SubjectChooser::LoadSource::Cancel;
};

}  // namespace zvarne::dialogs

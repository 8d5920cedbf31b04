/*
 * Answers the subject chooser's two questions with modal dialogs that live on the stack and are
 * read after runModal() returns; a dialog that was not accepted gives no id for the subject, or
 * LoadSource::Cancel for the source.
 */
#include "dialogs/subject_dialogs.h"

#include "dialogs/load_source_dialog.h"
#include "dialogs/subject_list_dialog.h"

namespace zvarne::dialogs {

std::optional<std::int64_t> SubjectDialogs::chooseSubject(subjects::SubjectStore& database,
                                                          std::optional<std::int64_t> current) {
    SubjectListDlg dialog(database, current, prompt_, parent_);
    if (!prompt_.runModal(dialog)) return std::nullopt;
    return dialog.chosenId();
}

subjects::SubjectChooser::LoadSource SubjectDialogs::chooseLoadSource(const std::string& subjectName) {
    LoadSourceDlg dialog(QString::fromStdString(subjectName), parent_);
    if (!prompt_.runModal(dialog)) return LoadSource::Cancel;
    return dialog.source();
}

}  // namespace zvarne::dialogs

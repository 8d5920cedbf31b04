#pragma once
// The subject dialog: every subject of the database in a table, narrowed as
// the user types into the search field; New, Edit and Delete change the
// database at once; OK (or a double-click) confirms the selected subject.

#include <QDialog>

#include <optional>

#include "dialogs/subject_table_model.h"
#include "subjects/subject_store.h"
#include "ui/dialog_prompt.h"

class QLineEdit;
class QPushButton;
class QTableView;

namespace zvarne::dialogs {

class SubjectListDlg : public QDialog {
    Q_OBJECT

public:
    enum ControlId : int {
        IdSearch = 1101,
        IdTable = 1102,
        IdNew = 1103,
        IdEdit = 1104,
        IdDelete = 1105,
    };

    SubjectListDlg(subjects::SubjectStore& database, std::optional<std::int64_t> current, ui::DialogPrompt& prompt,
                   QWidget* parent = nullptr);

    // The subject confirmed with OK.
    [[nodiscard]] std::optional<std::int64_t> chosenId() const { return chosen_; }
    [[nodiscard]] SubjectTableModel& model() { return model_; }

    void accept() override;

private:
    // Reads the subjects again and selects `id` when it is shown.
    void reload(std::optional<std::int64_t> id);
    void select(std::optional<std::int64_t> id);
    [[nodiscard]] const subjects::StoredSubject* selected() const;
    void searchChanged(const QString& text);
    void updateButtons();
    void addSubject();
    void editSubject();
    void deleteSubject();

    subjects::SubjectStore& database_;
    ui::DialogPrompt& prompt_;
    SubjectTableModel model_;
    std::optional<std::int64_t> chosen_;
    QLineEdit* search_;
    QTableView* table_;
    QPushButton* edit_;
    QPushButton* delete_;
    QPushButton* ok_;
};

}  // namespace zvarne::dialogs

#pragma once
// The subjects of the subject dialog as a table (name, sex, age, weight,
// sessions, last session), narrowed as the user types: a subject is shown
// when its name contains the search text, in any case of any alphabet.

#include <QAbstractTableModel>
#include <QString>

#include <optional>
#include <vector>

#include "subjects/subject_store.h"

namespace zvarne::dialogs {

class SubjectTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column : int { Name, Sex, Age, Weight, Sessions, LastSession, ColumnCount };

    explicit SubjectTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // All subjects, in the order given (by name from the database).
    void setSubjects(std::vector<subjects::StoredSubject> subjects);
    void setSearch(const QString& search);

    [[nodiscard]] const subjects::StoredSubject* subjectAt(int row) const;
    // The row showing the subject, none when it is not shown.
    [[nodiscard]] std::optional<int> rowOf(std::int64_t id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void narrow();

    std::vector<subjects::StoredSubject> subjects_;
    std::vector<QString> foldedNames_;  // case-folded once, searched on every keystroke
    std::vector<int> shown_;            // indexes into subjects_
    QString search_;
};

}  // namespace zvarne::dialogs

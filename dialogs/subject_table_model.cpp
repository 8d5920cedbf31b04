/*
 * Keeps the full subject list and a second list of indexes into it, and shows the table through
 * those indexes. New subjects or a new search text rebuild the indexes inside a model reset, so
 * views drop their old rows and selection. Rows are therefore positions in the narrowed list and
 * change meaning with each search; a subject's id is what identifies it across a reset.
 */
#include "dialogs/subject_table_model.h"

#include <QDateTime>

#include "translation/translation.h"

namespace zvarne::dialogs {

using translation::Tr;

namespace {

QString fold(const QString& text) { return text.toCaseFolded(); }

}  // namespace

void SubjectTableModel::setSubjects(std::vector<subjects::StoredSubject> subjects) {
    beginResetModel();
    subjects_ = std::move(subjects);
    foldedNames_.clear();
    foldedNames_.reserve(subjects_.size());
    // Entry i belongs to subjects_[i]; narrow() relies on the two vectors having the same length
    // and order.
    for (const auto& s : subjects_) foldedNames_.push_back(fold(QString::fromStdString(s.record.name)));
    narrow();
    endResetModel();
}

void SubjectTableModel::setSearch(const QString& search) {
    const QString folded = fold(search.trimmed());
    // The comparison uses the trimmed, folded text, so going from "Ann" to "ann " causes no reset
    // and the selection survives.
    if (folded == search_) return;
    beginResetModel();
    search_ = folded;
    narrow();
    endResetModel();
}

// Callers wrap this in a model reset, because it changes the row count without telling the views
// itself. The order of subjects_ is kept, and an empty search shows all of them.
void SubjectTableModel::narrow() {
    shown_.clear();
    for (std::size_t i = 0; i < subjects_.size(); ++i) {
        if (search_.isEmpty() || foldedNames_[i].contains(search_)) shown_.push_back(static_cast<int>(i));
    }
}

// The pointer leads into subjects_: it survives a new search but not the next setSubjects(). A row
// outside the narrowed list, such as -1 from an invalid index, gives null.
const subjects::StoredSubject* SubjectTableModel::subjectAt(int row) const {
    if (row < 0 || row >= static_cast<int>(shown_.size())) return nullptr;
    return &subjects_[static_cast<std::size_t>(shown_[static_cast<std::size_t>(row)])];
}

std::optional<int> SubjectTableModel::rowOf(std::int64_t id) const {
    for (std::size_t row = 0; row < shown_.size(); ++row) {
        if (subjects_[static_cast<std::size_t>(shown_[row])].id == id) return static_cast<int>(row);
    }
    return std::nullopt;
}

int SubjectTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int SubjectTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant SubjectTableModel::data(const QModelIndex& index, int role) const {
    const subjects::StoredSubject* s = subjectAt(index.row());
    if (s == nullptr) return {};
    if (role == Qt::TextAlignmentRole && index.column() != Name && index.column() != Sex)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
    case Name: return QString::fromStdString(s->record.name);
    case Sex: return s->record.sex == 1 ? Tr("Dialogs", "Male") : Tr("Dialogs", "Female");
    case Age: return s->record.age;
    case Weight: return s->record.weight;
    case Sessions: return static_cast<qlonglong>(s->sessions);
    case LastSession:
        // A start time of 0 stands for no session and leaves the cell blank instead of showing the
        // epoch, 1970.
        if (s->lastSessionStart == 0) return QString();
        return translation::ShownDateTime(QDateTime::fromSecsSinceEpoch(s->lastSessionStart),
                                          QStringLiteral("yyyy-MM-dd HH:mm"));
    default: return {};
    }
}

QVariant SubjectTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case Name: return Tr("Dialogs", "Name");
    case Sex: return Tr("Dialogs", "Sex");
    case Age: return Tr("Dialogs", "Age");
    case Weight: return Tr("Dialogs", "Weight");
    case Sessions: return Tr("Dialogs", "Sessions");
    case LastSession: return Tr("Dialogs", "Last session");
    default: return {};
    }
}

}  // namespace zvarne::dialogs

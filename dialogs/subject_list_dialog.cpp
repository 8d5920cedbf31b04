/*
 * Shows the stored subjects in a searchable table, with buttons to add, edit and delete them, and
 * remembers the id of the one confirmed. Changes go to the database first; reload() then reads the
 * list back into model_ and select() puts the selection on the wanted subject. A subject is
 * followed by its id, because its row can change with each search or reload. Every path that moves
 * the selection ends in updateButtons(), which allows Edit, Delete and OK only while a subject is
 * selected.
 */
#include "dialogs/subject_list_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "dialogs/dialog_controls.h"
#include "dialogs/subject_record_dialog.h"
#include "translation/translation.h"

namespace zvarne::dialogs {

using translation::Tr;

SubjectListDlg::SubjectListDlg(subjects::SubjectStore& database, std::optional<std::int64_t> current,
                               ui::DialogPrompt& prompt, QWidget* parent)
    : QDialog(parent), database_(database), prompt_(prompt) {
    setWindowTitle(Tr("Dialogs", "Subjects"));
    search_ = WithId(new QLineEdit(this), IdSearch);
    search_->setPlaceholderText(Tr("Dialogs", "Search by name"));
    search_->setClearButtonEnabled(true);
    table_ = WithId(new QTableView(this), IdTable);
    table_->setModel(&model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    // The header forgets its section modes when the model resets, as every search does.
    // In a translation every other column is at least as wide as its title and its texts, which some
    // languages make longer; English keeps the widths it always had.
    const auto nameTakesTheRest = [this] {
        QHeaderView* header = table_->horizontalHeader();
        header->setSectionResizeMode(SubjectTableModel::Name, QHeaderView::Stretch);
        if (!translation::InTranslation()) return;
        for (int column = 0; column < header->count(); ++column)
            if (column != SubjectTableModel::Name) {
                // Taken before resizeColumnToContents() overwrites it, so the column can only
                // grow: one of 100 pixels whose texts need 130 becomes 130, and one whose texts
                // need 70 goes back to 100.
                const int before = header->sectionSize(column);
                table_->resizeColumnToContents(column);
                header->resizeSection(column, std::max(before, header->sectionSize(column)));
            }
    };
    // Connected after setModel(), so on a reset it runs after the view's own handling and its
    // modes are the ones that last. The direct call that follows covers the time before the first
    // reset.
    connect(&model_, &QAbstractItemModel::modelReset, this, nameTakesTheRest);
    nameTakesTheRest();
    table_->setMinimumSize(620, 320);

    auto* add = WithId(new QPushButton(Tr("Dialogs", "New..."), this), IdNew);
    edit_ = WithId(new QPushButton(Tr("Dialogs", "Edit..."), this), IdEdit);
    delete_ = WithId(new QPushButton(Tr("Dialogs", "Delete..."), this), IdDelete);
    auto* buttons = MakeOkCancelRow(*this);
    // MakeOkCancelRow() returns only the layout, so its OK button is looked up by object name.
    // This works because the button was created as a child of this dialog, and it must precede the
    // first updateButtons(), which uses ok_ without a test.
    ok_ = findChild<QPushButton*>(QString::number(kIdOk));
    // Inserted ahead of the row's stretch, which keeps these three on the left and OK and Cancel
    // on the right.
    buttons->insertWidget(0, add);
    buttons->insertWidget(1, edit_);
    buttons->insertWidget(2, delete_);
    // Return in the search field confirms the subject the search left selected.
    add->setAutoDefault(false);
    edit_->setAutoDefault(false);
    delete_->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(search_);
    layout->addWidget(table_);
    layout->addLayout(buttons);

    connect(search_, &QLineEdit::textChanged, this, &SubjectListDlg::searchChanged);
    connect(table_, &QTableView::doubleClicked, this, [this] { accept(); });
    connect(add, &QPushButton::clicked, this, &SubjectListDlg::addSubject);
    connect(edit_, &QPushButton::clicked, this, &SubjectListDlg::editSubject);
    connect(delete_, &QPushButton::clicked, this, &SubjectListDlg::deleteSubject);
    // Comes after all the buttons exist, because reload() ends in updateButtons().
    reload(current);
    search_->setFocus();
}

// Reads the list again and selects the given subject, or nothing without an id. After a failed
// read the model gets an empty list, so no row is found and OK goes off. The unique connection
// keeps repeated reloads from stacking up further calls of updateButtons().
void SubjectListDlg::reload(std::optional<std::int64_t> id) {
    auto subjects = database_.list();
    if (database_.lastQueryFailed()) {
        subjects.clear();  // a list read in part would pass for the whole one
        prompt_.message(Tr("Messages", "The subjects cannot be read: ").toStdString() + database_.lastError());
    }
    model_.setSubjects(std::move(subjects));
    // The model's reset replaced the selection model's content, not its connection.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &SubjectListDlg::updateButtons,
            Qt::UniqueConnection);
    select(id);
}

// An id that is not among the rows shown, because it was removed or the search hides it, clears
// the selection just as no id does.
void SubjectListDlg::select(std::optional<std::int64_t> id) {
    const auto row = id ? model_.rowOf(*id) : std::nullopt;
    if (row) {
        table_->selectRow(*row);
        table_->scrollTo(model_.index(*row, 0));
    } else {
        table_->clearSelection();
    }
    // Called directly because selectionChanged does not come when the selection model is merely
    // reset or the selection stays the same.
    updateButtons();
}

// The pointer comes from the model, so callers copy the id or record they need before they do
// anything that refills or filters it.
const subjects::StoredSubject* SubjectListDlg::selected() const {
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    return rows.isEmpty() ? nullptr : model_.subjectAt(rows.front().row());
}

void SubjectListDlg::searchChanged(const QString& text) {
    const subjects::StoredSubject* before = selected();
    // The id is copied before setSearch() resets the model; the pointer and the old row are of no
    // use afterwards.
    const std::optional<std::int64_t> keep = before ? std::optional(before->id) : std::nullopt;
    model_.setSearch(text);
    // The selected subject stays selected while it is shown; otherwise the first one shown is.
    if (keep && model_.rowOf(*keep)) {
        select(keep);
    } else if (const subjects::StoredSubject* first = model_.subjectAt(0)) {
        select(first->id);
    } else {
        select(std::nullopt);
    }
}

void SubjectListDlg::updateButtons() {
    const bool any = selected() != nullptr;
    edit_->setEnabled(any);
    delete_->setEnabled(any);
    ok_->setEnabled(any);
}

void SubjectListDlg::addSubject() {
    engine::SubjectRecord record;
    record.name = search_->text().trimmed().toStdString();  // what was searched for and not found
    CSubjectDlg editor(record, prompt_, this);
    editor.setWindowTitle(Tr("Dialogs", "New subject"));
    // The editor works on the local record, so cancelling leaves the database and the list alone.
    if (!prompt_.runModal(editor)) return;
    const auto id = database_.add(record);
    if (!id) {
        prompt_.message(Tr("Messages", "The subject could not be added: ").toStdString() + database_.lastError());
        return;
    }
    // The name may have been changed in the editor and no longer match the search, which would
    // hide the new subject. Clearing the search first lets reload() find its row and select it.
    search_->clear();
    reload(id);
}

void SubjectListDlg::editSubject() {
    const subjects::StoredSubject* subject = selected();
    if (subject == nullptr) return;
    // Id and record are copies: the editor changes the record freely, and only update() carries it
    // to the database.
    const std::int64_t id = subject->id;
    engine::SubjectRecord record = subject->record;
    CSubjectDlg editor(record, prompt_, this);
    if (!prompt_.runModal(editor)) return;
    // When the update fails, find() tells the two causes apart: a subject still there means a
    // database error, a missing one means it was removed elsewhere. The reload follows in both
    // cases, so a removed subject also leaves the list.
    if (!database_.update(id, record)) {
        prompt_.message(database_.find(id)
                            ? Tr("Messages", "The subject could not be changed: ").toStdString() + database_.lastError()
                            : Tr("Messages", "Another program has removed this subject.").toStdString());
    }
    reload(id);
}

void SubjectListDlg::deleteSubject() {
    const subjects::StoredSubject* subject = selected();
    if (subject == nullptr) return;
    const std::int64_t id = subject->id;
    QString question = Tr("Messages", "Delete the subject %1?").arg(QString::fromStdString(subject->record.name));
    if (subject->sessions > 0) {
        question += QStringLiteral("\n\n") +
                    Tr("Messages",
                       "Their %1 saved session(s) stay on disk; only the subject and its list of sessions are removed.")
                        .arg(subject->sessions);
    }
    if (!prompt_.askYesNo(question.toStdString())) return;
    // A removal that fails because the subject is already gone has reached its goal, so the
    // message appears only if find() still finds it.
    if (!database_.remove(id) && database_.find(id))
        prompt_.message(Tr("Messages", "The subject could not be deleted: ").toStdString() + database_.lastError());
    // Nothing is selected afterwards, so OK stays off until the user picks another subject.
    reload(std::nullopt);
}

void SubjectListDlg::accept() {
    const subjects::StoredSubject* subject = selected();
    if (subject == nullptr) return;  // OK is disabled; a double-click on nothing does nothing
    // The id is kept, not the pointer, and is stored before the base class ends the dialog.
    chosen_ = subject->id;
    QDialog::accept();
}

}  // namespace zvarne::dialogs

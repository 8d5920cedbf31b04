/*
 * Edits a protocol's name, weapon and steps in a ProtocolEditor, and touches the protocol itself
 * only through commitTo(). The step buttons change the editor and then let showRows() refill the
 * table from it, so the table is only a view and its row numbers serve as the editor's indexes.
 * Name and weapon stay in their controls until readNameAndWeapon() hands them to the editor, which
 * has to happen before a commit. OK commits and closes, while Save commits and stays open, so a
 * later Cancel does not take back what Save has committed.
 */
#include "dialogs/protocol_dialog.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

#include "control/session/protocol_files.h"
#include "dialogs/dialog_controls.h"
#include "translation/translation.h"
#include "ui/integer_field.h"

namespace zvarne::dialogs {

using translation::Tr;

namespace {

constexpr ui::IntegerRange kTimeRange{engine::kMinDelayMs, engine::kMaxDelayMs};

// Makes a new item for each call, because the table owns the items set into it and deletes them
// when they are replaced.
QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

}  // namespace

// editor_ is built from the protocol before the body runs, and the controls are filled from the
// editor, not from protocol_.
CProtocolDlg::CProtocolDlg(setup::Protocol& protocol, std::string programFolder, control::Prompt& prompt,
                           QWidget* parent)
    : QDialog(parent),
      protocol_(protocol),
      editor_(protocol),
      programFolder_(std::move(programFolder)),
      prompt_(prompt) {
    setObjectName(QString::number(kDialogId));
    setWindowTitle(Tr("Dialogs", "Protocol setup"));

    name_ = WithId(new QLineEdit(QString::fromStdString(editor_.name()), this), IdName);
    epeeSabre_ = WithId(new QRadioButton(Tr("Dialogs", "Epee, Sabre"), this), IdEpeeSabre);
    foil_ = WithId(new QRadioButton(Tr("Dialogs", "Foil"), this), IdFoil);
    (engine::IsFoil(editor_.weapon()) ? foil_ : epeeSabre_)->setChecked(true);
    auto* weaponGroup = new QButtonGroup(this);
    weaponGroup->addButton(epeeSabre_);
    weaponGroup->addButton(foil_);

    // The column order number, time, action is relied on by showRows() and sizeColumns().
    steps_ = WithId(new QTableWidget(0, 3, this), IdSteps);
    const QString actionTexts[] = {Tr("Dialogs", "No reaction"), Tr("Dialogs", "Lunge"),
                                   Tr("Dialogs", "Bounce and Lunge")};
    const QStringList headers{Tr("Dialogs", "No."), Tr("Dialogs", "Time (ms)"), Tr("Dialogs", "Action")};
    steps_->setHorizontalHeaderLabels(headers);
    steps_->horizontalHeader()->setSectionsClickable(false);
    steps_->horizontalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    steps_->verticalHeader()->hide();
    steps_->setSelectionBehavior(QAbstractItemView::SelectRows);
    steps_->setSelectionMode(QAbstractItemView::SingleSelection);
    steps_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    steps_->setShowGrid(true);
    steps_->setWordWrap(false);
    steps_->verticalHeader()->setDefaultSectionSize(steps_->fontMetrics().height() + 6);
    // Wide enough that every action and the time's and action's headers fit their columns (three eighths of the
    // list each); in English "Bounce and Lunge" is the widest, a translation may have another one.
    int widest = 0;
    for (const QString& text : actionTexts) widest = std::max(widest, steps_->fontMetrics().horizontalAdvance(text));
    for (const QString& header : {headers[1], headers[2]})
        widest = std::max(widest, steps_->horizontalHeader()->fontMetrics().horizontalAdvance(header));
    // The inverse of the three eighths in sizeColumns(). If the widest text takes 120 pixels, the
    // list is at least 120 * 8 / 3 + 40 = 360 wide; with the extra 40 lost to frame and scroll
    // bar, the remaining 320 still give each column 3 * 320 / 8 = 120.
    steps_->setMinimumSize(widest * 8 / 3 + 40, 260);
    // The selection stays visible while another control has the focus.
    QPalette palette = steps_->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    steps_->setPalette(palette);
    // The viewport is watched, not the table, because a scroll bar that appears narrows the
    // viewport without resizing the table.
    steps_->viewport()->installEventFilter(this);

    // The time starts at 0 and the action at No reaction at every opening.
    time_ = WithId(new QLineEdit(QStringLiteral("0"), this), IdGenerationTime);
    // The index in actions_ is the action number readStep() puts into a step: 0 for No reaction, 1
    // for Lunge, 2 for Bounce and Lunge. Reordering the buttons would change the meaning of the
    // steps.
    actions_[0] = WithId(new QRadioButton(actionTexts[0], this), IdNoReaction);
    actions_[1] = WithId(new QRadioButton(actionTexts[1], this), IdLunge);
    actions_[2] = WithId(new QRadioButton(actionTexts[2], this), IdBounceAndLunge);
    actions_[0]->setChecked(true);
    auto* actionGroup = new QButtonGroup(this);
    for (QRadioButton* action : actions_) actionGroup->addButton(action);

    auto* nameRow = new QFormLayout;
    nameRow->addRow(Tr("Dialogs", "Protocol name:"), name_);
    //: The weapon: "Epee, Sabre" or "Foil".
    auto* weapon = new QGroupBox(Tr("Dialogs", "Typ"), this);
    auto* weaponLayout = new QHBoxLayout(weapon);
    weaponLayout->addWidget(epeeSabre_);
    weaponLayout->addWidget(foil_);
    auto* timeRow = new QFormLayout;
    timeRow->addRow(Tr("Dialogs", "Generation time (ms):"), time_);
    //: The action of a step: "No reaction", "Lunge" or "Bounce and Lunge".
    auto* action = new QGroupBox(Tr("Dialogs", "Typ akcie"), this);
    auto* actionLayout = new QVBoxLayout(action);
    for (QRadioButton* button : actions_) actionLayout->addWidget(button);

    auto* stepButtons = new QVBoxLayout;
    // The braced list compiles only while all its tuples have one type, so a further button needs
    // a handler of the same signature.
    for (const auto& [id, text, slot] : {std::tuple{IdAdd, Tr("Dialogs", "Add"), &CProtocolDlg::onAdd},
                                         std::tuple{IdInsert, Tr("Dialogs", "Insert"), &CProtocolDlg::onInsert},
                                         std::tuple{IdChange, Tr("Dialogs", "Change"), &CProtocolDlg::onChange},
                                         std::tuple{IdDelete, Tr("Dialogs", "Delete"), &CProtocolDlg::onDelete}}) {
        auto* button = WithId(new QPushButton(text, this), id);
        // An auto-default button becomes the default one while it has the focus. Switched off, OK
        // stays the default and Return keeps meaning OK.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, slot);
        stepButtons->addWidget(button);
    }
    stepButtons->addStretch();
    auto* editing = new QVBoxLayout;
    editing->addLayout(timeRow);
    editing->addWidget(action);
    editing->addLayout(stepButtons);
    auto* middle = new QHBoxLayout;
    middle->addWidget(steps_, 1);
    middle->addLayout(editing);

    auto* bottom = MakeOkCancelRow(*this);
    auto* save = WithId(new QPushButton(Tr("Dialogs", "Save"), this), IdSave);
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, &CProtocolDlg::onSave);
    // The row's stretch is item 0 and OK is item 1, so index 2 falls just before Cancel.
    bottom->insertWidget(2, save);  // OK, Save, Cancel

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addWidget(weapon);
    layout->addLayout(middle);
    layout->addLayout(bottom);
    showRows(std::nullopt);
}

// Refills the whole table from the editor and then restores the selection by row number. Call it
// after every change to the editor's steps, or the rows shown no longer match the indexes used for
// the next change.
void CProtocolDlg::showRows(std::optional<int> selection) {
    const auto& rows = editor_.rows();
    // The row count comes first, because setItem() ignores a row the table does not have. Surplus
    // rows from the previous filling go here too.
    steps_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const setup::EditorRow& row = rows[static_cast<std::size_t>(r)];
        steps_->setItem(r, 0, cell(QString::fromStdString(row.number)));
        steps_->setItem(r, 1, cell(QString::fromStdString(row.time)));
        // The captions are the action buttons' texts; an unknown action's stays as it is.
        steps_->setItem(r, 2, cell(translation::TrMarked("Dialogs", row.action.c_str())));
    }
    // A row past the end clears the selection: after the last of three steps is deleted, row 2 is
    // asked for, only rows 0 and 1 exist, and nothing is selected.
    if (selection && *selection < steps_->rowCount()) {
        steps_->selectRow(*selection);
    } else {
        steps_->clearSelection();
    }
}

// Only reacts to the resize and does not consume it; the base class decides the result, so the
// table still handles the event itself.
bool CProtocolDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == steps_->viewport() && event->type() == QEvent::Resize) sizeColumns();
    return QDialog::eventFilter(watched, event);
}

void CProtocolDlg::sizeColumns() {
    // Time and action share three quarters of the list; the number takes the rest.
    const int width = steps_->viewport()->width();
    // A viewport of 400 gives time and action 150 each and the number 400 - 300 - 16 = 84. At 40
    // the number would come to 40 - 30 - 16 = -6, which the max() turns into 0.
    const int a = 3 * width / 8;
    steps_->setColumnWidth(0, std::max(0, width - 2 * a - 16));
    steps_->setColumnWidth(1, a);
    steps_->setColumnWidth(2, a);
}

std::optional<engine::ProtocolStep> CProtocolDlg::readStep() {
    const auto time = ui::ReadIntegerField(*time_, prompt_, kTimeRange);
    if (!time) return std::nullopt;
    // The group lets one button be checked at a time, so the loop finds a single index; 0, No
    // reaction, stands if it finds none.
    std::int32_t action = 0;
    for (std::int32_t a = 0; a < 3; ++a) {
        if (actions_[a]->isChecked()) action = a;
    }
    return engine::ProtocolStep{*time, action};
}

// Shows a message when nothing is selected, so call it only where a row is required. onAdd() looks
// at the selection directly, because adding works without one. The table allows a single selected
// row; the loop would take the topmost of several.
std::optional<int> CProtocolDlg::selectedRow() {
    const QModelIndexList rows = steps_->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        prompt_.message(setup::kNoItemSelected);
        return std::nullopt;
    }
    int first = rows.front().row();
    for (const QModelIndex& row : rows) first = std::min(first, row.row());
    return first;
}

void CProtocolDlg::readNameAndWeapon() {
    editor_.setName(name_->text().toStdString());
    // Only 1 for foil and 0 for epee and sabre are written, whatever value the constructor judged
    // with IsFoil().
    editor_.setWeapon(foil_->isChecked() ? 1 : 0);
}

void CProtocolDlg::onAdd() {
    const auto step = readStep();
    if (!step) return;
    // add() itself reports a full protocol, and the table is then left as it is.
    if (!editor_.add(*step)) {
        prompt_.message(setup::kProtocolFull);
        return;
    }
    // Read before showRows() refills the table, so that the same row stays selected, or none if
    // none was.
    const QModelIndexList selected = steps_->selectionModel()->selectedRows();
    showRows(selected.isEmpty() ? std::nullopt : std::optional(selected.front().row()));
}

// Refuses in a fixed order: a bad time, no selection, a full protocol. The editor is touched only
// after all three have passed, so a refusal leaves the steps and the table alone.
void CProtocolDlg::onInsert() {
    const auto step = readStep();
    if (!step) return;
    const auto row = selectedRow();
    if (!row) return;
    if (editor_.isFull()) {
        prompt_.message(setup::kProtocolFull);
        return;
    }
    editor_.insert(static_cast<std::size_t>(*row), *step);
    showRows(row);
}

// Replaces a step in place and needs no free room, hence no test for a full protocol.
void CProtocolDlg::onChange() {
    const auto step = readStep();
    if (!step) return;
    const auto row = selectedRow();
    if (!row) return;
    editor_.change(static_cast<std::size_t>(*row), *step);
    showRows(row);
}

// Does not read the time field, so a bad time there does not prevent deleting.
void CProtocolDlg::onDelete() {
    const auto row = selectedRow();
    if (!row) return;
    editor_.remove(static_cast<std::size_t>(*row));
    showRows(row);  // the following step takes the selected place
}

// The step read here is checked and dropped: what stands in the fields enters the protocol only
// through Add, Insert or Change.
void CProtocolDlg::accept() {
    if (!readStep()) return;  // a valid time must stand in the field, as for a step
    readNameAndWeapon();
    editor_.commitTo(protocol_);
    QDialog::accept();
}

void CProtocolDlg::onSave() {
    // Saving adds no step: the time field is not read.
    readNameAndWeapon();
    // save() is given the protocol, not the editor, so the commit has to come first. Cancelling
    // the file dialog therefore leaves the edits committed and only skips the protocolLoaded mark
    // below.
    editor_.commitTo(protocol_);
    if (control::ProtocolFiles(prompt_, programFolder_).save(protocol_, control::kProtocolDialogs) ==
        control::ProtocolFiles::Saved::Cancelled)
        return;
    // The protocol in memory is complete, written or not; one without steps is not.
    if (protocol_.header.stepCount > 0) protocol_.protocolLoaded = true;
}

}  // namespace zvarne::dialogs

/*
 * Chooses between the custom setup and the protocol in memory and commits the choice to the
 * session store. The constructor fills kind_, count_ and name_ from the store and the protocol,
 * showValues() copies them into the controls, and accept() reads the controls back and checks
 * them. loadProtocol() works on the shared protocol itself, not on a copy, so a protocol loaded
 * here stays in memory even if the dialog is then cancelled.
 */
#include "dialogs/perform_dialog.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "control/prompt.h"
#include "control/session/protocol_files.h"
#include "control/texts.h"
#include "dialogs/dialog_controls.h"
#include "translation/translation.h"
#include "ui/integer_field.h"

namespace zvarne::dialogs {

using translation::Tr;

CPerformDlg::CPerformDlg(engine::SessionStore& store, setup::Protocol& protocol, std::string protocolFolder,
                         control::Prompt& prompt, QWidget* parent)
    : QDialog(parent), store_(store), protocol_(protocol), protocolFolder_(std::move(protocolFolder)), prompt_(prompt) {
    setObjectName(QString::number(kDialogId));
    setWindowTitle(Tr("Dialogs", "Perform new serie"));

    custom_ = WithId(new QRadioButton(Tr("Dialogs", "Custom"), this), IdCustom);
    protocolChoice_ = WithId(new QRadioButton(Tr("Dialogs", "Protocol"), this), IdProtocol);
    // Radio buttons exclude each other on their own only under one parent, and the form layouts
    // below move these two into different boxes. Without the group both could be checked.
    auto* kindGroup = new QButtonGroup(this);  // the two choices sit in separate boxes
    kindGroup->addButton(custom_);
    kindGroup->addButton(protocolChoice_);
    countField_ = WithId(new QLineEdit(this), IdStimuliToFollow);
    nameField_ = WithId(new QLineEdit(this), IdProtocolName);
    nameField_->setReadOnly(true);
    auto* load = WithId(new QPushButton(Tr("Dialogs", "Load protocol"), this), IdLoadProtocol);
    connect(load, &QPushButton::clicked, this, &CPerformDlg::loadProtocol);

    auto* customBox = new QGroupBox(this);
    auto* customLayout = new QFormLayout(customBox);
    customLayout->addRow(custom_);
    customLayout->addRow(Tr("Dialogs", "Number of stimuli to follow:"), countField_);

    auto* protocolBox = new QGroupBox(this);
    auto* protocolLayout = new QFormLayout(protocolBox);
    protocolLayout->addRow(protocolChoice_);
    protocolLayout->addRow(Tr("Dialogs", "Protocol name:"), nameField_);
    protocolLayout->addRow(load);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(customBox);
    layout->addWidget(protocolBox);
    layout->addLayout(MakeOkCancelRow(*this));

    // Any stored kind other than Custom opens as Protocol, so kind_ is one of the two that the
    // radio buttons can show.
    kind_ = store_.setupKind == engine::SetupKind::Custom ? engine::SetupKind::Custom : engine::SetupKind::Protocol;
    count_ = store_.stimuliToFollow;
    name_ = protocol_.protocolLoaded ? QString::fromStdString(protocol_.name) : Tr("Dialogs", "no protocol loaded");
    showValues();
}

// Checks only the chosen button; the button group unchecks the other one.
void CPerformDlg::showValues() {
    (kind_ == engine::SetupKind::Custom ? custom_ : protocolChoice_)->setChecked(true);
    countField_->setText(QString::number(count_));
    nameField_->setText(name_);
}

void CPerformDlg::loadProtocol() {
    using Opened = control::ProtocolFiles::Opened;
    // Only a cancelled file dialog is told apart here. Success and failure both go on to the
    // protocolLoaded test, which leaves the dialog as it was when there is still no protocol to
    // show.
    if (control::ProtocolFiles(prompt_, protocolFolder_).open(protocol_, control::kProtocolDialogs) ==
        Opened::Cancelled)
        return;
    // After a failed load the protocol loaded before stays, and is shown and chosen as a new one would be.
    if (!protocol_.protocolLoaded) return;
    name_ = QString::fromStdString(protocol_.name);
    kind_ = engine::SetupKind::Protocol;
    showValues();
}

// Each refusal returns with the dialog open and the store untouched. kind_ and count_ may have
// changed by then, but they are the dialog's own values.
void CPerformDlg::accept() {
    constexpr ui::IntegerRange kCountRange{0, engine::kMaxTests};
    kind_ = custom_->isChecked() ? engine::SetupKind::Custom : engine::SetupKind::Protocol;
    if (kind_ == engine::SetupKind::Custom) {
        const auto count = ui::ReadIntegerField(*countField_, prompt_, kCountRange);
        if (!count) return;
        count_ = *count;
    } else {
        // A protocol serie plays its own steps: the count is stored as it stands, only a whole number.
        const auto count = ui::ReadIntegerField(*countField_, prompt_);
        if (!count) return;
        count_ = *count;
    }
    // Tested before the step count, so that a user with no protocol at all is told that, not that
    // the protocol has no steps.
    if (kind_ == engine::SetupKind::Protocol && !protocol_.protocolLoaded) {
        prompt_.message(control::kNoProtocolLoaded);
        return;
    }
    // A protocol begun afresh and never given a step would start a serie of no tests.
    if (kind_ == engine::SetupKind::Protocol && protocol_.header.stepCount <= 0) {
        prompt_.message(control::kProtocolHasNoSteps);
        return;
    }
    // Nothing can refuse from here on, so the two store fields change together or not at all.
    store_.setupKind = kind_;
    store_.stimuliToFollow = count_;
    QDialog::accept();
}

}  // namespace zvarne::dialogs

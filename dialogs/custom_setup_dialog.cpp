#include "dialogs/custom_setup_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "control/prompt.h"
#include "dialogs/dialog_controls.h"
#include "translation/translation.h"
#include "ui/integer_field.h"

namespace zvarne::dialogs {

using translation::Tr;

namespace {

constexpr ui::IntegerRange kDelayRange{engine::kMinDelayMs, engine::kMaxDelayMs};
constexpr ui::IntegerRange kCountRange{0, engine::kMaxTests};

QLineEdit* numberField(int id, std::int32_t value, bool digitsOnly, QWidget* parent) {
    auto* field = WithId(new QLineEdit(QString::number(value), parent), id);
    if (digitsOnly)
        field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));
    return field;
}

}  // namespace

CCustomDlg::CCustomDlg(engine::CustomSetup& setup, control::Prompt& prompt, QWidget* parent)
    : QDialog(parent), setup_(setup), prompt_(prompt) {
    setObjectName(QString::number(kDialogId));
    setWindowTitle(Tr("Dialogs", "Custom setup"));

    count_ = numberField(IdStimulusCount, setup.stimulusCount, false, this);
    randomTime_ = WithId(new QRadioButton(Tr("Dialogs", "Random Time"), this), IdRandomTime);
    fixedTime_ = WithId(new QRadioButton(Tr("Dialogs", "Fixed Time"), this), IdFixedTime);
    lower_ = numberField(IdLowerLimit, setup.lowerLimitMs, true, this);
    upper_ = numberField(IdUpperLimit, setup.upperLimitMs, true, this);
    fixed_ = numberField(IdFixedTimeMs, setup.fixedTimeMs, false, this);
    noReaction_ = WithId(new QCheckBox(Tr("Dialogs", "No reaction"), this), IdNoReaction);
    lunge_ = WithId(new QCheckBox(Tr("Dialogs", "Lunge"), this), IdLunge);
    bounceAndLunge_ = WithId(new QCheckBox(Tr("Dialogs", "Bounce and Lunge"), this), IdBounceAndLunge);
    epeeSabre_ = WithId(new QRadioButton(Tr("Dialogs", "Epee, Sabre"), this), IdEpeeSabre);
    foil_ = WithId(new QRadioButton(Tr("Dialogs", "Foil"), this), IdFoil);

    // Two radio groups: the timing and the weapon.
    auto* timingGroup = new QButtonGroup(this);
    timingGroup->addButton(randomTime_);
    timingGroup->addButton(fixedTime_);
    auto* weaponGroup = new QButtonGroup(this);
    weaponGroup->addButton(epeeSabre_);
    weaponGroup->addButton(foil_);

    auto* countRow = new QFormLayout;
    countRow->addRow(Tr("Dialogs", "No of Test stimuli:"), count_);

    auto* timing = new QGroupBox(Tr("Dialogs", "Generation of Test stimuli after:"), this);
    auto* timingLayout = new QVBoxLayout(timing);
    timingLayout->addWidget(randomTime_);
    timingLayout->addWidget(fixedTime_);

    auto* limits = new QGroupBox(Tr("Dialogs", "Random Time Limits (100 - 60000 ms)"), this);
    auto* limitsLayout = new QFormLayout(limits);
    limitsLayout->addRow(Tr("Dialogs", "Lower:"), lower_);
    limitsLayout->addRow(Tr("Dialogs", "Upper:"), upper_);

    auto* fixedBox = new QGroupBox(Tr("Dialogs", "Fixed Time (100 - 60000 ms)"), this);
    (new QVBoxLayout(fixedBox))->addWidget(fixed_);

    auto* stimuli = new QGroupBox(Tr("Dialogs", "Stimuli to be generated"), this);
    auto* stimuliLayout = new QVBoxLayout(stimuli);
    stimuliLayout->addWidget(noReaction_);
    stimuliLayout->addWidget(lunge_);
    stimuliLayout->addWidget(bounceAndLunge_);

    //: The weapon: "Epee, Sabre" or "Foil".
    auto* weapon = new QGroupBox(Tr("Dialogs", "Typ"), this);
    auto* weaponLayout = new QVBoxLayout(weapon);
    weaponLayout->addWidget(epeeSabre_);
    weaponLayout->addWidget(foil_);

    auto* grid = new QGridLayout;
    grid->addWidget(timing, 0, 0);
    grid->addWidget(limits, 0, 1);
    grid->addWidget(stimuli, 1, 0);
    grid->addWidget(fixedBox, 1, 1);
    grid->addWidget(weapon, 2, 0);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(countRow);
    layout->addLayout(grid);
    layout->addLayout(MakeOkCancelRow(*this));

    (engine::IsFixedTiming(setup.timingMode) ? fixedTime_ : randomTime_)->setChecked(true);
    noReaction_->setChecked(setup.enabled[0] != 0);
    lunge_->setChecked(setup.enabled[1] != 0);
    bounceAndLunge_->setChecked(setup.enabled[2] != 0);
    (engine::IsFoil(setup.weapon) ? foil_ : epeeSabre_)->setChecked(true);
}

void CCustomDlg::accept() {
    const auto count = ui::ReadIntegerField(*count_, prompt_, kCountRange);
    if (!count) return;
    const auto lower = ui::ReadIntegerField(*lower_, prompt_, kDelayRange);
    if (!lower) return;
    const auto upper = ui::ReadIntegerField(*upper_, prompt_, kDelayRange);
    if (!upper) return;
    const auto fixed = ui::ReadIntegerField(*fixed_, prompt_, kDelayRange);
    if (!fixed) return;
    if (*upper < *lower) {
        ui::RefuseField(*upper_, prompt_,
                        Tr("Messages", "The upper limit must not be below the lower limit.").toStdString());
        return;
    }

    setup_.stimulusCount = *count;
    setup_.lowerLimitMs = *lower;
    setup_.upperLimitMs = *upper;
    setup_.fixedTimeMs = *fixed;
    setup_.enabled[0] = noReaction_->isChecked() ? 1 : 0;
    setup_.enabled[1] = lunge_->isChecked() ? 1 : 0;
    setup_.enabled[2] = bounceAndLunge_->isChecked() ? 1 : 0;
    setup_.timingMode =
        static_cast<std::int32_t>(fixedTime_->isChecked() ? engine::TimingMode::Fixed : engine::TimingMode::Random);
    setup_.weapon =
        static_cast<std::int32_t>(foil_->isChecked() ? engine::WeaponType::Foil : engine::WeaponType::EpeeSabre);
    // A serie needs NoReaction or Lunge; Bounce and Lunge alone is not enough.
    if (setup_.enabled[0] == 0 && setup_.enabled[1] == 0) setup_.enabled[1] = 1;
    QDialog::accept();
}

}  // namespace zvarne::dialogs

#include "dialogs/check_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "dialogs/dialog_controls.h"
#include "translation/translation.h"

namespace zvarne::dialogs {

using translation::Tr;

namespace {

QLineEdit* field(int id, QWidget* parent) {
    auto* edit = WithId(new QLineEdit(parent), id);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setMaximumWidth(80);
    return edit;
}

}  // namespace

CCheckDlg::CCheckDlg(const control::DeviceCheck& check, QWidget* parent) : QDialog(parent), check_(check) {
    setObjectName(QString::number(kDialogId));
    setWindowTitle(Tr("Dialogs", "Check dialog"));
    start_ = field(IdStart, this);
    bounce_ = field(IdBounce, this);
    target_ = field(IdTarget, this);
    value_ = field(IdValue, this);

    auto* fields = new QFormLayout;
    fields->addRow(Tr("Dialogs", "Start"), start_);
    fields->addRow(Tr("Dialogs", "Bounce"), bounce_);
    fields->addRow(Tr("Dialogs", "Target"), target_);
    fields->addRow(Tr("Dialogs", "Value"), value_);
    auto* ok = WithId(new QPushButton(Tr("Dialogs", "OK"), this), kIdOk);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    // A translated title can be longer than the narrow box; the window manager would cut it. Room for the
    // title bar's buttons besides.
    if (translation::InTranslation())
        setMinimumWidth(std::max(minimumSizeHint().width(), fontMetrics().horizontalAdvance(windowTitle()) + 120));

    timer_.setInterval(kRefreshMs);
    connect(&timer_, &QTimer::timeout, this, &CCheckDlg::refresh);
    timer_.start();
}

void CCheckDlg::done(int result) {
    timer_.stop();
    QDialog::done(result);
}

void CCheckDlg::refresh() {
    const engine::CheckFields fields = check_.fields();
    start_->setText(QString::fromStdString(fields.start));
    bounce_->setText(QString::fromStdString(fields.bounce));
    target_->setText(QString::fromStdString(fields.target));
    value_->setText(QString::fromStdString(fields.value));
}

}  // namespace zvarne::dialogs

#include "dialogs/check_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/dialog_controls.h"

namespace zvarne::dialogs {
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
    setWindowTitle(QStringLiteral("Check dialog"));
    start_ = field(IdStart, this);
    bounce_ = field(IdBounce, this);
    target_ = field(IdTarget, this);
    value_ = field(IdValue, this);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Start"), start_);
    fields->addRow(QStringLiteral("Bounce"), bounce_);
    fields->addRow(QStringLiteral("Target"), target_);
    fields->addRow(QStringLiteral("Value"), value_);
    auto* ok = WithId(new QPushButton(QStringLiteral("OK"), this), kIdOk);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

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

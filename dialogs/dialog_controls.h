#pragma once
// Dialog controls carry their resource id as object name, so the dialogs'
// code and the tests find them by id.

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QString>

#include "translation/translation.h"

namespace zvarne::dialogs {

template <typename Widget>
Widget* WithId(Widget* widget, int id) {
    widget->setObjectName(QString::number(id));
    return widget;
}

// The ids of the standard buttons.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

// The row of "OK" (the default button) and "Cancel" at the bottom right of a
// dialog; they run the dialog's accept() and reject().
inline QHBoxLayout* MakeOkCancelRow(QDialog& dialog) {
    auto* ok = WithId(new QPushButton(translation::Tr("Dialogs", "OK"), &dialog), kIdOk);
    auto* cancel = WithId(new QPushButton(translation::Tr("Dialogs", "Cancel"), &dialog), kIdCancel);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

}  // namespace zvarne::dialogs

#pragma once
// Dialog controls carry their resource id as object name, so the dialogs'
// code and the tests find them by id.

#include <QString>

namespace zvarne::setup {

template <typename Widget>
Widget* WithId(Widget* widget, int id) {
    widget->setObjectName(QString::number(id));
    return widget;
}

// The ids of the standard buttons.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

}  // namespace zvarne::setup

#pragma once
// Finds a dialog's control by its resource id (its object name), failing the
// test when it is missing.

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

namespace zvarne::testing {

template <typename Widget>
Widget* control(QWidget& dialog, int id) {
    auto* widget = dialog.findChild<Widget*>(QString::number(id));
    EXPECT_NE(widget, nullptr) << "control " << id;
    return widget;
}

}  // namespace zvarne::testing

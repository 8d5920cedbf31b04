#pragma once
// Where a window that goes with the main one opens: beside it, so that both
// can be seen at once, not over it.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace zvarne::app {

// The top left corner for a window of `size` beside `mainWindow` (both with
// their frames) on a screen whose free area is `screen`: to the right when it
// fits, else to the left, else as far right as the screen allows; at the main
// window's top, kept on the screen.
[[nodiscard]] QPoint PlaceBeside(const QRect& mainWindow, const QSize& size, const QRect& screen);

}  // namespace zvarne::app

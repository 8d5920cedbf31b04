#pragma once
// Where a window that goes with the main one opens: beside it, on the side
// with room, so that both can be seen at once; shrunk to what the screen
// holds and never past its edge. Where the user moved it, it opens again.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace zvarne::app {

// Below this a window beside the main one is too narrow to read; it then
// goes over the main window rather than shrink further.
inline constexpr int kNarrowestSideWindow = 480;

// The frame rectangle for a window that wants `wanted` (its frame's size)
// beside `mainWindow` (its frame) on a screen whose free area is `screen`:
// to the right when it fits, else to the left, else shrunk into the wider of
// the two sides (down to `narrowest`), else over the main window at that
// side's screen edge; at the main window's top, never past the screen.
[[nodiscard]] QRect PlaceBeside(const QRect& mainWindow, const QSize& wanted, const QRect& screen,
                                int narrowest = kNarrowestSideWindow);

// Shows `window` where the user last left the window called `name`, when
// that is still on a screen, or else beside `mainWindow`; from then on its
// place and size are remembered in the settings.
void PlaceSideWindow(QWidget& window, const QWidget& mainWindow, const char* name);

}  // namespace zvarne::app

#include "app/window_placement.h"

#include <algorithm>

namespace zvarne::app {

QPoint PlaceBeside(const QRect& mainWindow, const QSize& size, const QRect& screen) {
    int x = mainWindow.right() + 1;
    if (x + size.width() - 1 > screen.right()) {
        const int left = mainWindow.left() - size.width();
        x = left >= screen.left() ? left : screen.right() - size.width() + 1;
    }
    x = std::max(x, screen.left());
    const int y =
        std::clamp(mainWindow.top(), screen.top(), std::max(screen.top(), screen.bottom() - size.height() + 1));
    return {x, y};
}

}  // namespace zvarne::app

/*
 * Chooses where a side window opens and remembers where the user leaves it. PlaceSideWindow first
 * tries the geometry saved under the window's name, and otherwise has PlaceBeside compute a frame
 * rectangle next to the main window. Either way it ends by attaching a PlaceKeeper, which saves
 * later moves and resizes under the same key.
 */
#include "app/windows/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>

namespace zvarne::app {
namespace {

QString SettingsKey(const char* name) { return QStringLiteral("SideWindows/") + QString::fromLatin1(name); }

// Writes the window's place and size whenever the user moves or resizes it.
class PlaceKeeper final : public QObject {
public:
    // The window is the parent and deletes the keeper with itself, so window_ stays valid and
    // nobody else has to own the keeper.
    PlaceKeeper(QWidget& window, const char* name) : QObject(&window), window_(window), key_(SettingsKey(name)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Moves made before the window is visible, such as the placing itself, are not saved as
        // the user's choice.
        if (watched == &window_ && window_.isVisible() &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            QSettings().setValue(key_, window_.saveGeometry());
        // Only watches: returning true would keep the event from the window.
        return false;
    }

private:
    QWidget& window_;
    QString key_;
};

// One screen must hold the whole frame; a window straddling two screens does not count.
bool WhollyOnAScreen(const QRect& frame) {
    const auto screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [&frame](const QScreen* screen) { return screen->availableGeometry().contains(frame); });
}

}  // namespace

QRect PlaceBeside(const QRect& mainWindow, const QSize& wanted, const QRect& screen, int narrowest) {
    const int width = std::min(wanted.width(), screen.width());
    const int height = std::min(wanted.height(), screen.height());
    // QRect::right() is the last column inside. On a screen of columns 0 to 1919 with the main
    // window at 100 to 1099, 820 columns are free on the right and 100 on the left. A width of 700
    // then opens at 1100; a width of 900 fits neither side and shrinks to 820.
    const int roomRight = screen.right() - mainWindow.right();
    const int roomLeft = mainWindow.left() - screen.left();
    int x = 0;
    int w = width;
    if (width <= roomRight) {
        x = mainWindow.right() + 1;
    } else if (width <= roomLeft) {
        x = mainWindow.left() - width;
    } else if (std::max(roomRight, roomLeft) >= std::min(narrowest, width)) {
        w = std::max(roomRight, roomLeft);
        x = roomRight >= roomLeft ? mainWindow.right() + 1 : screen.left();
    } else {
        // With a maximised main window no side has room: a width of 900 on that screen opens at
        // 1020 and ends at its right edge.
        x = roomRight >= roomLeft ? screen.right() - width + 1 : screen.left();
    }
    // The height was cut to the screen's above, so the upper bound cannot fall below the top.
    const int y = std::clamp(mainWindow.top(), screen.top(), screen.bottom() - height + 1);
    return {x, y, w, height};
}

void PlaceSideWindow(QWidget& window, const QWidget& mainWindow, const char* name) {
    const QByteArray remembered = QSettings().value(SettingsKey(name)).toByteArray();
    if (!remembered.isEmpty() && window.restoreGeometry(remembered) && WhollyOnAScreen(window.frameGeometry())) {
        new PlaceKeeper(window, name);
        return;
    }
    if (const QScreen* screen = mainWindow.screen()) {
        // The window's frame is not known before it is shown: it is taken to be the main window's.
        const QRect outer = mainWindow.frameGeometry();
        const QRect inner = mainWindow.geometry();
        const QSize frame(outer.width() - inner.width(), outer.height() - inner.height());
        const QSize smallest = window.minimumSizeHint().expandedTo(window.minimumSize()) + frame;
        const QSize wanted = window.size() + frame;
        const QRect placed = PlaceBeside(outer, wanted.expandedTo(smallest), screen->availableGeometry(),
                                         std::max(kNarrowestSideWindow, smallest.width()));
        // resize() takes the size without the frame while move() places the frame's corner, so the
        // frame is subtracted only here.
        window.resize(placed.size() - frame);
        window.move(placed.topLeft());
    }
    new PlaceKeeper(window, name);
}

}  // namespace zvarne::app

#include "app/window_placement.h"

#include <gtest/gtest.h>

namespace zvarne::app {
namespace {

TEST(WindowPlacement, BesideTheMainWindowWhereTheScreenAllows) {
    const QRect screen(0, 0, 2560, 1440);
    const struct {
        const char* name;
        QRect mainWindow;
        QSize size;
        QPoint expected;
    } cases[] = {
        {"room on the right", {100, 50, 800, 560}, {1100, 720}, {900, 50}},
        {"room on the left only", {1500, 50, 800, 560}, {1100, 720}, {400, 50}},
        {"no room either side: at the screen's right edge", {900, 50, 800, 560}, {1100, 720}, {1460, 50}},
        {"low on the screen: moved up to stay whole", {100, 1000, 800, 400}, {1100, 720}, {900, 720}},
        {"larger than the screen: its corner on it", {100, 50, 800, 560}, {3000, 2000}, {0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(PlaceBeside(c.mainWindow, c.size, screen), c.expected) << c.name;
}

}  // namespace
}  // namespace zvarne::app

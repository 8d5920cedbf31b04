#include "app/windows/window_placement.h"

#include <QCoreApplication>
#include <QSettings>
#include <QWidget>
#include <gtest/gtest.h>

namespace zvarne::app {
namespace {

TEST(WindowPlacement, BesideTheMainWindowOnTheSideWithRoomAndNeverPastTheScreen) {
    const QRect wide(0, 0, 2560, 1440);
    const QRect laptop(0, 0, 1366, 768);
    const QRect office(0, 0, 1600, 1000);
    const QRect full(0, 0, 1920, 1080);
    const struct {
        const char* name;
        QRect screen;
        QRect mainWindow;
        QSize wanted;
        QRect expected;
        int narrowest = kNarrowestSideWindow;
    } cases[] = {
        {"room on the right", wide, {100, 50, 800, 560}, {1100, 720}, {900, 50, 1100, 720}},
        {"room on the left only", wide, {1500, 50, 800, 560}, {1100, 720}, {400, 50, 1100, 720}},
        {"low on the screen: moved up to stay whole", wide, {100, 1000, 800, 400}, {1100, 720}, {900, 720, 1100, 720}},
        {"larger than the screen: the screen's size", wide, {100, 50, 800, 560}, {3000, 2000}, {900, 0, 1660, 1440}},
        // A main window in the middle of 1600 x 1000: the right side's 502 px take a narrowed window.
        {"no room for the whole width: narrowed to the wider side",
         office,
         {298, 200, 800, 560},
         {1100, 720},
         {1098, 200, 502, 720}},
        {"narrowed on the left", office, {700, 200, 800, 560}, {1100, 720}, {0, 200, 700, 720}},
        {"too little room either side: over the main window, on the screen",
         laptop,
         {283, 104, 800, 560},
         {1100, 720},
         {266, 48, 1100, 720}},
        {"1920 x 1080, main window at the left", full, {0, 0, 800, 560}, {1100, 720}, {800, 0, 1100, 720}},
        // A window that cannot be narrower than 1080 px: the 559 px beside the main window do not take it.
        {"1920 x 1080, no room for its smallest width",
         full,
         {560, 250, 800, 560},
         {1100, 720},
         {820, 250, 1100, 720},
         1080},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect placed = PlaceBeside(c.mainWindow, c.wanted, c.screen, c.narrowest);
        EXPECT_EQ(placed, c.expected);
        EXPECT_TRUE(c.screen.contains(placed)) << "never past the screen";
    }
}

// Where the user moved a side window it opens again; a place no screen shows any more is not kept.
TEST(WindowPlacement, ASideWindowOpensWhereTheUserLeftIt) {
    const QString organization = QCoreApplication::organizationName();
    QCoreApplication::setOrganizationName(QStringLiteral("zvarne-placement-test"));
    QSettings().clear();
    QWidget mainWindow;
    mainWindow.setGeometry(0, 0, 300, 200);
    {
        QWidget side;
        side.resize(200, 150);
        PlaceSideWindow(side, mainWindow, "test");
        side.show();
        side.setGeometry(40, 60, 180, 120);  // the user moves and narrows it
    }
    QWidget again;
    again.resize(200, 150);
    PlaceSideWindow(again, mainWindow, "test");
    EXPECT_EQ(again.geometry(), QRect(40, 60, 180, 120));

    QSettings().setValue(QStringLiteral("SideWindows/test"), QByteArray());  // nothing usable kept
    QWidget fresh;
    fresh.resize(200, 150);
    PlaceSideWindow(fresh, mainWindow, "test");
    EXPECT_NE(fresh.geometry(), QRect(40, 60, 180, 120));
    QSettings().clear();
    QCoreApplication::setOrganizationName(organization);
}

}  // namespace
}  // namespace zvarne::app

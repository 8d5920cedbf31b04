/*
 * Checks the recent-file list twice: alone, over an ini file in a temporary folder, and as the
 * entries of the File menu. The first test fills and saves a list, then loads a second list
 * through a new settings object on the same file. The second opens two copies of a sample file
 * through the view and reads the menu actions back after each step.
 */
#include "app/recent_file_list.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/zvarne_view.h"
#include "control/command_ids.h"
#include "tests/support/app_fixture.h"

namespace zvarne::app {
namespace {

TEST(RecentFileList, KeepsFourNewestFirstAndSurvivesARestart) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("settings.ini"));
    {
        QSettings settings(file, QSettings::IniFormat);
        RecentFileList list(settings);
        // Six adds of five paths: /d/5.vrn pushes out /d/1.vrn as the oldest of the four kept,
        // then the repeated /d/3.vrn moves to the front instead of appearing twice, which leaves
        // 3, 5, 4, 2.
        for (const char* path : {"/d/1.vrn", "/d/2.vrn", "/d/3.vrn", "/d/4.vrn", "/d/5.vrn", "/d/3.vrn"})
            list.add(QString::fromLatin1(path));
        EXPECT_EQ(list.files(), (QStringList{"/d/3.vrn", "/d/5.vrn", "/d/4.vrn", "/d/2.vrn"}));
        list.save();
    }
    QSettings settings(file, QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File1")).toString(), QStringLiteral("/d/3.vrn"));
    RecentFileList reloaded(settings);
    reloaded.load();
    EXPECT_EQ(reloaded.files(), (QStringList{"/d/3.vrn", "/d/5.vrn", "/d/4.vrn", "/d/2.vrn"}));
}

using RecentFiles = testing::AppFixture;

// Each file opened (or saved) is offered again in the File menu, newest first, and opens from there.
TEST_F(RecentFiles, EveryFileOpenedJoinsTheFileMenuAndOpensFromThere) {
    const QString first = folder.filePath(QStringLiteral("first.vrn"));
    const QString second = folder.filePath(QStringLiteral("second.vrn"));
    for (const QString& copy : {first, second})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZVARNE_TEST_DATA "/worked_example.vrn"), copy));
    EXPECT_TRUE(frame->recentFileActions().isEmpty()) << "a first start knows no files";
    for (const QString& path : {first, second}) {
        ASSERT_TRUE(application.view()->sessionFiles().openFile(path.toStdString()));
        frame->executeCommand(control::IdClearResultView);  // as Open does after reading the file
    }
    const QList<QAction*> recent = frame->recentFileActions();
    // Two files and a closing separator make three actions.
    ASSERT_EQ(recent.size(), 3);
    EXPECT_EQ(recent[0]->text(), QStringLiteral("&1 second.vrn"));
    EXPECT_EQ(recent[1]->text(), QStringLiteral("&2 first.vrn"));
    EXPECT_TRUE(recent[2]->isSeparator());
    EXPECT_EQ(QSettings().value(QStringLiteral("Recent File List/File1")).toString(), second) << "kept at once";

    recent[1]->trigger();
    EXPECT_EQ(context->session.dataFilePath, first.toStdString());
    // Opening first.vrn moved it to the front, so the actions are fetched again instead of reusing
    // the old list.
    EXPECT_EQ(frame->recentFileActions()[0]->text(), QStringLiteral("&1 first.vrn"));
    // The flag is written directly, so updateCommandStates() has to run before the actions show
    // it.
    context->session.store.sessionActive = true;
    frame->updateCommandStates();
    EXPECT_FALSE(frame->recentFileActions()[0]->isEnabled()) << "as Open, not while a session runs";
}

}  // namespace
}  // namespace zvarne::app

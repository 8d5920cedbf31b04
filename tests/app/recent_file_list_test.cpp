#include "app/recent_file_list.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zvarne::app {
namespace {

TEST(RecentFileList, KeepsFourNewestFirstAndSurvivesARestart) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("settings.ini"));
    {
        QSettings settings(file, QSettings::IniFormat);
        RecentFileList list(settings);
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

}  // namespace
}  // namespace zvarne::app

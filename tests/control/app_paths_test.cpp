#include "control/app_paths.h"

#include <gtest/gtest.h>

namespace zvarne::control {
namespace {

TEST(AppPaths, FoldersBesideTheProgram) {
    const AppPaths paths = PathsBesideProgram("/A/B/prog");
    EXPECT_EQ(paths.moduleFolder, "/A/B/");
    EXPECT_EQ(paths.moduleFolderNoSeparator, "/A/B");
    EXPECT_EQ(paths.configPath, "/A/B/default.vrncfg");
    EXPECT_EQ(paths.dataFolder, "/A/B/DATA");
    EXPECT_EQ(paths.subjectDataRoot, "/A/DATA");
    EXPECT_FALSE(paths.inUserDataFolder);
}

TEST(AppPaths, ProgramInTheRootFolder) {
    const AppPaths paths = PathsBesideProgram("/prog");
    EXPECT_EQ(paths.configPath, "/default.vrncfg");
    EXPECT_EQ(paths.dataFolder, "/DATA");
    EXPECT_EQ(paths.subjectDataRoot, "/DATA");
}

TEST(AppPaths, ReadOnlyProgramFolderMovesToTheUserDataFolder) {
    const AppPaths paths =
        ResolveAppPaths("/usr/bin/zvarne", "/home/u/.local/share/zvarne", [](const std::string&) { return false; });
    EXPECT_TRUE(paths.inUserDataFolder);
    EXPECT_EQ(paths.configPath, "/home/u/.local/share/zvarne/default.vrncfg");
    EXPECT_EQ(paths.dataFolder, "/home/u/.local/share/zvarne/DATA");
    EXPECT_EQ(paths.moduleFolderNoSeparator, "/home/u/.local/share/zvarne");
}

TEST(AppPaths, InstalledProgramUsesTheUserDataFolderEvenWhenItsFolderIsWritable) {
    // root can write /usr/bin, but the package manager owns it.
    for (const char* program : {"/usr/bin/zvarne", "/usr/local/bin/zvarne", "/bin/zvarne"}) {
        const AppPaths paths =
            ResolveAppPaths(program, "/root/.local/share/zvarne", [](const std::string&) { return true; });
        EXPECT_TRUE(paths.inUserDataFolder) << program;
        EXPECT_EQ(paths.dataFolder, "/root/.local/share/zvarne/DATA") << program;
    }
    const AppPaths inUsrlike =
        ResolveAppPaths("/usrlocal/zvarne", "/root/.local/share/zvarne", [](const std::string&) { return true; });
    EXPECT_FALSE(inUsrlike.inUserDataFolder) << "only the system's own folders count";
}

TEST(AppPaths, WritableProgramFolderIsKept) {
    std::string asked;
    const AppPaths paths =
        ResolveAppPaths("/opt/z/zvarne", "/home/u/.local/share/zvarne", [&](const std::string& folder) {
            asked = folder;
            return true;
        });
    EXPECT_EQ(asked, "/opt/z");
    EXPECT_FALSE(paths.inUserDataFolder);
    EXPECT_EQ(paths.dataFolder, "/opt/z/DATA");
}

}  // namespace
}  // namespace zvarne::control

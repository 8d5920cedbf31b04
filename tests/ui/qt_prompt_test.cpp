// The window's prompt starts the desktop's spreadsheet program for real: the
// program gets the sheet as one argument, however its name reads to a shell.

#include "ui/qt_prompt.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "tests/support/desktop_folder.h"
#include "tests/support/temporary_folder.h"

namespace zvarne::ui {
namespace {

namespace fs = std::filesystem;

class QtPromptTest : public testing::TemporaryFolder {};

TEST_F(QtPromptTest, TheSpreadsheetProgramStartsWithTheSheet) {
    const testing::DesktopFolder desktop(folder / "desktop");
    const std::string arguments = path("arguments.txt");
    // It writes its arguments to a file that appears whole, one line each (PATH holds only the desktop's bin).
    desktop.write("bin/sheets", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + arguments + ".part' && /bin/mv '" + arguments +
                                    ".part' '" + arguments + "'\n");
    fs::permissions(desktop.path("bin/sheets"), fs::perms::owner_all);
    desktop.write("share/applications/sheets.desktop",
                  "[Desktop Entry]\nType=Application\nName=Sheets\nExec=sheets --view %f\n");
    desktop.write("config/mimeapps.list", "[Default Applications]\napplication/vnd.ms-excel=sheets.desktop;\n");
    const std::string sheet = path("report of $USER; touch owned.xml");
    std::ofstream(sheet) << "<x/>";

    QtPrompt prompt;
    ASSERT_TRUE(prompt.openInSpreadsheetProgram(sheet));
    // The program runs on its own; it has written when its file is there (bounded, not timed).
    for (int i = 0; i < 600 && !fs::exists(arguments); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream written(arguments);
    const std::string text{std::istreambuf_iterator<char>(written), {}};
    EXPECT_EQ(text, "--view\n" + sheet + "\n");
    EXPECT_FALSE(fs::exists(path("owned.xml"))) << "no shell read the name";
}

TEST_F(QtPromptTest, WithoutASpreadsheetProgramNothingStarts) {
    const testing::DesktopFolder desktop(folder / "desktop");
    desktop.program("browser");
    desktop.write("share/applications/browser.desktop",
                  "[Desktop Entry]\nType=Application\nName=Browser\nExec=browser %u\nMimeType=application/xml;\n");
    desktop.write("config/mimeapps.list", "[Default Applications]\napplication/xml=browser.desktop;\n");
    QtPrompt prompt;
    EXPECT_FALSE(prompt.openInSpreadsheetProgram(path("noname.xml")));
}

}  // namespace
}  // namespace zvarne::ui

// The window's prompt starts the desktop's spreadsheet program for real: the
// program gets the sheet as one argument, however its name reads to a shell.

#include "ui/qt_prompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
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

// The question that comes before results would be let go: only its No button
// says No; Esc and the box's close button say nothing.
TEST_F(QtPromptTest, AClosedSaveQuestionIsNoNo) {
    const struct {
        const char* name;
        std::function<void(QMessageBox&)> answer;
        control::Prompt::Reply reply;
    } cases[] = {
        {"Yes", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, control::Prompt::Reply::Yes},
        {"No", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, control::Prompt::Reply::No},
        {"Esc",
         [](QMessageBox& box) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&box, &escape);
         },
         control::Prompt::Reply::Closed},
        {"the close button", [](QMessageBox& box) { box.close(); }, control::Prompt::Reply::Closed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Answered from the box's own event loop, once it is shown.
        QTimer watcher;
        bool answered = false;
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (box == nullptr || !box->isVisible() || answered) continue;
                answered = true;
                c.answer(*box);
            }
        });
        watcher.start(10);
        QtPrompt prompt;
        EXPECT_EQ(prompt.askYesNoOrClose("Data not saved. Save?"), c.reply);
        EXPECT_TRUE(answered);
    }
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

// The desktop's program for spreadsheets, looked up in desktops made up in a
// folder: which entry opens the sheet, and the command line its Exec gives.

#include "ui/spreadsheet_program.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/desktop_folder.h"
#include "tests/support/temporary_folder.h"

namespace zvarne::ui {
namespace {

using Command = std::vector<std::string>;

class SpreadsheetProgramTest : public testing::TemporaryFolder {
protected:
    Command lookUp(const std::string& file) const {
        return SpreadsheetProgramCommand(DesktopFoldersFromEnvironment(), file);
    }
};

TEST_F(SpreadsheetProgramTest, TheDefaultProgramForASpreadsheetTypeGetsTheFile) {
    const testing::DesktopFolder desktop(folder / "desktop");
    const std::string program = desktop.program("sheets");
    desktop.write("share/applications/sheets.desktop",
                  "[Desktop Entry]\nType=Application\nName=Sheets\nExec=sheets --view %f\n");
    desktop.write("config/mimeapps.list",
                  "[Default Applications]\napplication/vnd.oasis.opendocument.spreadsheet=sheets.desktop;\n");
    // A name a shell would split and expand stays one argument, as it is.
    const std::string sheet = path("DATA/report of $USER; rm x.xml");
    EXPECT_EQ(lookUp(sheet), (Command{program, "--view", sheet}));
}

TEST_F(SpreadsheetProgramTest, TheProgramIsTheOneTheDesktopWouldChoose) {
    const std::string sheets = "[Desktop Entry]\nType=Application\nName=Sheets\nExec=sheets %f\n";
    const std::string tables = "[Desktop Entry]\nType=Application\nName=Tables\nExec=tables %f\n";
    const std::string browser =
        "[Desktop Entry]\nType=Application\nName=Browser\nExec=browser %u\n"
        "MimeType=application/xml;text/xml;text/html;\n";
    const std::string ods = "application/vnd.oasis.opendocument.spreadsheet";
    const std::string lists = "share/applications/";
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
        std::string opens;  // the program in bin, or none
    } cases[] = {
        {"only a program for XML, even as its default",
         {{lists + "browser.desktop", browser},
          {"config/mimeapps.list",
           "[Default Applications]\napplication/xml=browser.desktop\ntext/xml=browser.desktop\n"}},
         ""},
        {"a program listing a spreadsheet type",
         {{lists + "browser.desktop", browser},
          {lists + "tables.desktop", tables + "MimeType=text/csv;application/vnd.ms-excel;\n"}},
         "tables"},
        {"a default for any spreadsheet type before a program listing one",
         {{lists + "tables.desktop", tables + "MimeType=" + ods + ";\n"},
          {lists + "sheets.desktop", sheets},
          {lists + "mimeapps.list", "[Default Applications]\napplication/vnd.ms-excel=sheets.desktop\n"}},
         "sheets"},
        {"the default for the program's own sheets first",
         {{lists + "sheets.desktop", sheets},
          {lists + "tables.desktop", tables},
          {"config/mimeapps.list",
           "[Default Applications]\n" + ods + "=sheets.desktop\napplication/x-zvarne-spreadsheet=tables.desktop\n"}},
         "tables"},
        {"the user's default before the system's and the distribution's",
         {{lists + "sheets.desktop", sheets},
          {lists + "tables.desktop", tables},
          {"config/mimeapps.list", "[Default Applications]\n" + ods + "=tables.desktop\n"},
          {"etc/xdg/mimeapps.list", "[Default Applications]\n" + ods + "=sheets.desktop\n"},
          {lists + "mimeapps.list", "[Default Applications]\n" + ods + "=sheets.desktop\n"}},
         "tables"},
        {"the system's default before the distribution's",
         {{lists + "sheets.desktop", sheets},
          {lists + "tables.desktop", tables},
          {"etc/xdg/mimeapps.list", "[Default Applications]\n" + ods + "=tables.desktop\n"},
          {lists + "mimeapps.list", "[Default Applications]\n" + ods + "=sheets.desktop\n"}},
         "tables"},
        {"this desktop's default before the general one",
         {{lists + "sheets.desktop", sheets},
          {lists + "tables.desktop", tables},
          {"config/lab-mimeapps.list", "[Default Applications]\n" + ods + "=tables.desktop\n"},
          {"config/mimeapps.list", "[Default Applications]\n" + ods + "=sheets.desktop\n"}},
         "tables"},
        {"a default that is not installed gives way to the next",
         {{lists + "tables.desktop", tables},
          {"config/mimeapps.list", "[Default Applications]\n" + ods + "=gone.desktop;tables.desktop;\n"}},
         "tables"},
        {"an entry in a subfolder, named with a dash",
         {{lists + "vendor/tables.desktop", tables},
          {"config/mimeapps.list", "[Default Applications]\n" + ods + "=vendor-tables.desktop\n"}},
         "tables"},
        {"a hidden entry hides the one of the same name below it",
         {{"home/share/applications/tables.desktop", tables + "Hidden=true\nMimeType=" + ods + ";\n"},
          {lists + "tables.desktop", tables + "MimeType=" + ods + ";\n"}},
         ""},
        {"its TryExec is not installed",
         {{lists + "tables.desktop", tables + "TryExec=gone\nMimeType=" + ods + ";\n"}},
         ""},
        {"its program is not installed",
         {{lists + "gone.desktop",
           "[Desktop Entry]\nType=Application\nName=Gone\nExec=gone %f\nMimeType=" + ods + ";\n"}},
         ""},
        {"not an application",
         {{lists + "tables.desktop",
           "[Desktop Entry]\nType=Link\nName=Tables\nExec=tables %f\nMimeType=" + ods + ";\n"}},
         ""},
        {"an association the user removed",
         {{lists + "tables.desktop", tables + "MimeType=" + ods + ";\n"},
          {"config/mimeapps.list", "[Removed Associations]\n" + ods + "=tables.desktop;\n"}},
         ""},
        {"an association the user added",
         {{lists + "sheets.desktop", sheets},
          {"config/mimeapps.list",
           "[Added "
           "Associations]\napplication/vnd.openxmlformats-officedocument.spreadsheetml.sheet=sheets.desktop;\n"}},
         "sheets"},
        {"an association removed below the list that adds it",
         {{lists + "sheets.desktop", sheets},
          {"config/mimeapps.list", "[Added Associations]\n" + ods + "=sheets.desktop;\n"},
          {lists + "mimeapps.list", "[Removed Associations]\n" + ods + "=sheets.desktop;\n"}},
         "sheets"},
    };
    int index = 0;
    for (const auto& each : cases) {
        const testing::DesktopFolder desktop(folder / std::to_string(++index));
        for (const char* program : {"sheets", "tables", "browser"}) desktop.program(program);
        for (const auto& [name, text] : each.files) desktop.write(name, text);
        const std::string sheet = path("noname.xml");
        const Command command = lookUp(sheet);
        if (each.opens.empty()) {
            EXPECT_EQ(command, Command{}) << each.what;
        } else {
            EXPECT_EQ(command, (Command{desktop.path("bin/" + each.opens), sheet})) << each.what;
        }
    }
}

TEST(ExecArguments, QuotesAndFieldCodesAsDesktopEntriesWriteThem) {
    const DesktopEntry entry{"", "Sheets", "sheets-icon", "/apps/sheets.desktop"};
    const std::string file = "/data/a b.xml";
    const std::string url = "file:///data/a%20b.xml";
    const struct {
        const char* exec;  // as in the file
        Command arguments;
    } cases[] = {
        {"sheets %f", {"sheets", file}},
        {"sheets %F", {"sheets", file}},
        {"sheets %u", {"sheets", url}},
        {"sheets %U", {"sheets", url}},
        {"sheets   --file=%f", {"sheets", "--file=" + file}},
        {"sheets", {"sheets", file}},  // no place for the file: it comes last
        {"sheets --zoom=100%% %f", {"sheets", "--zoom=100%", file}},
        {R"("/opt/sheet tools/sheets" --view %f)", {"/opt/sheet tools/sheets", "--view", file}},
        {R"(sheets "say \\"hi\\" for \\$5 \\\\ \\`x\\`" %f)", {"sheets", R"(say "hi" for $5 \ `x`)", file}},
        {R"(sheets "a;b|c>d*" "" %f)", {"sheets", "a;b|c>d*", "", file}},
        {R"(sheets "%f")", {"sheets", file}},
        {R"(sheets\s--new\t%f)", {"sheets", "--new", file}},
        {"sheets %i --title %c %k %f", {"sheets", "--icon", "sheets-icon", "--title", "Sheets", entry.location, file}},
        {"sheets %d %D %n %N %v %m %x %f", {"sheets", file}},  // no longer used, or unknown: left out
        {R"(sheets "--open %f)", {}},                          // a quote left open
        {"", {}},
        {"  ", {}},
    };
    for (const auto& each : cases) {
        DesktopEntry given = entry;
        given.exec = each.exec;
        EXPECT_EQ(ExecArguments(given, file), each.arguments) << each.exec;
    }
    EXPECT_EQ(ExecArguments({"sheets %i %f", "Sheets", "", ""}, file), (Command{"sheets", file})) << "without an icon";
}

TEST(DesktopFoldersFromEnvironment, TheEnvironmentsFoldersOrTheDesktopsDefaults) {
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> variables;  // the others unset
        DesktopFolders folders;
    } cases[] = {
        {"nothing set",
         {{"HOME", "/home/fencer"}},
         {{"/home/fencer/.config", "/etc/xdg"},
          {"/home/fencer/.local/share", "/usr/local/share", "/usr/share"},
          {},
          {"/usr/local/bin", "/usr/bin", "/bin"}}},
        {"all set, with empty and relative folders",
         {{"HOME", "/home/fencer"},
          {"XDG_CONFIG_HOME", "/c"},
          {"XDG_CONFIG_DIRS", "/c1::relative:/c2"},
          {"XDG_DATA_HOME", "relative"},
          {"XDG_DATA_DIRS", "/d1:"},
          {"XDG_CURRENT_DESKTOP", "Lab:FIELD"},
          {"PATH", "/b1::/b2"}},
         {{"/c", "/c1", "/c2"}, {"/home/fencer/.local/share", "/d1"}, {"lab", "field"}, {"/b1", "/b2"}}},
    };
    for (const auto& each : cases) {
        testing::ScopedVariables variables;
        for (const char* name :
             {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CURRENT_DESKTOP", "PATH"})
            variables.unset(name);
        for (const auto& [name, value] : each.variables) variables.set(name, value);
        const DesktopFolders folders = DesktopFoldersFromEnvironment();
        EXPECT_EQ(folders.configFolders, each.folders.configFolders) << each.what;
        EXPECT_EQ(folders.dataFolders, each.folders.dataFolders) << each.what;
        EXPECT_EQ(folders.desktopNames, each.folders.desktopNames) << each.what;
        EXPECT_EQ(folders.programFolders, each.folders.programFolders) << each.what;
    }
}

}  // namespace
}  // namespace zvarne::ui

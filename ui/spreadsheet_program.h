#pragma once
// The desktop's program for spreadsheets, found as the desktop itself finds
// the program for a file type: the default applications of the mimeapps.list
// files, then their added and removed associations and the types the
// installed desktop entries list. Only spreadsheet types count: a browser or
// an editor that takes any XML file would show the report as markup.
// No Qt here, so the lookup runs on made-up folders in the tests.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zvarne::ui {

// Where the desktop keeps its choices and its programs, most important first.
struct DesktopFolders {
    std::vector<std::string> configFolders;   // $XDG_CONFIG_HOME, then $XDG_CONFIG_DIRS
    std::vector<std::string> dataFolders;     // $XDG_DATA_HOME, then $XDG_DATA_DIRS
    std::vector<std::string> desktopNames;    // $XDG_CURRENT_DESKTOP, in lower case
    std::vector<std::string> programFolders;  // $PATH
};

// The folders this process's environment names, with the desktop's defaults for those it leaves unset.
[[nodiscard]] DesktopFolders DesktopFoldersFromEnvironment();

// The types a spreadsheet program is looked for, in this order: first the type of the sheets Export xml
// writes (a user's "always open with" choice for them), then the usual spreadsheet formats.
inline constexpr std::array<std::string_view, 4> kSpreadsheetTypes = {
    "application/x-zvarne-spreadsheet",
    "application/vnd.oasis.opendocument.spreadsheet",
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet",
    "application/vnd.ms-excel",
};

// The command line that opens file in the desktop's spreadsheet program, the program first, as found
// on the disk; empty when the desktop has none.
[[nodiscard]] std::vector<std::string> SpreadsheetProgramCommand(const DesktopFolders& folders,
                                                                 const std::string& file);

// What the field codes of a desktop entry's Exec line are filled in from.
struct DesktopEntry {
    std::string exec;      // as written in the file, escapes and quotes included
    std::string name;      // for %c
    std::string icon;      // for %i
    std::string location;  // the entry's own file, for %k
};

// The arguments of entry's Exec line with the field codes filled in for one file (absolute); empty when
// the line cannot be read.
[[nodiscard]] std::vector<std::string> ExecArguments(const DesktopEntry& entry, const std::string& file);

}  // namespace zvarne::ui

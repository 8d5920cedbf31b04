#pragma once
// The window's command line: --simulate, --data-dir DIR and one FILE, or a
// request for the help or the version, which is answered on the terminal.

#include <QStringList>

#include <optional>
#include <string>

namespace zvarne::app {

struct CommandLineRequest {
    bool simulate = false;
    std::string dataFolder;  // empty: the default one
    std::string file;        // empty: none
};

// What the command line asks for; nothing when the program ends here, with
// the status in `exitCode`: 0 after printing the help or the version, 1 after
// saying what is wrong.
[[nodiscard]] std::optional<CommandLineRequest> ParseCommandLine(const QStringList& arguments, int& exitCode);

// True when the arguments ask for the help or the version: they are answered
// before any window exists, so also without a display.
[[nodiscard]] bool AsksForHelpOrVersion(int argc, char* argv[]);

}  // namespace zvarne::app

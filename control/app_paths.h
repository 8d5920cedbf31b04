#pragma once
// The working folders, computed once at start-up from the program file.
// The configuration file and the data folder live beside the program; when
// that folder cannot be written or is a system folder (a system-wide install)
// they move to the user's data folder, decided once at start-up.

#include <functional>
#include <string>

namespace zvarne::control {

struct AppPaths {
    std::string moduleFolder;             // folder of the program file, with a trailing '/'
    std::string moduleFolderNoSeparator;  // the same without it; protocol dialogs start here
    std::string configPath;               // default.vrncfg: read at start-up, written at exit
    // The one beside a read-only program (a lab's own setup), read while the
    // user has none of their own; empty when configPath is beside the program.
    std::string sharedConfigPath;
    std::string dataFolder;         // DATA, no trailing separator
    std::string subjectDataRoot;    // handed to the subject library
    bool inUserDataFolder = false;  // configuration and data moved out of the program folder
};

// The layout beside the program: for /A/B/prog the configuration is
// /A/B/default.vrncfg, the data folder /A/B/DATA and the subject root /A/DATA.
[[nodiscard]] AppPaths PathsBesideProgram(const std::string& programFile);

// PathsBesideProgram, or the same layout rooted in userDataFolder when the
// program's folder is not writable or is one of the system's (an installed
// package, also when run by root).
[[nodiscard]] AppPaths ResolveAppPaths(const std::string& programFile, const std::string& userDataFolder,
                                       const std::function<bool(const std::string&)>& isWritableFolder);

// The user's own folder for Zvarne: $XDG_DATA_HOME/zvarne, or ~/.local/share/zvarne.
[[nodiscard]] std::string UserDataFolder();
// The data folder a program at programFile uses when none is named: beside
// it, or in the user's folder when the program's folder cannot be written.
[[nodiscard]] std::string DefaultDataFolder(const std::string& programFile);

// True when a file can be created in the folder.
[[nodiscard]] bool IsWritableFolder(const std::string& folder);

}  // namespace zvarne::control

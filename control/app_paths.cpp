#include "control/app_paths.h"

#include <unistd.h>

#include <cstdlib>

#include "control/texts.h"

namespace zvarne::control {
namespace {

std::string withoutTrailingSeparator(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

// Everything from the last separator on is cut off; "" when there is none.
std::string parentOf(const std::string& path) {
    const auto cut = path.find_last_of('/');
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

AppPaths layoutIn(const std::string& folderWithSeparator) {
    AppPaths paths;
    paths.moduleFolder = folderWithSeparator;
    paths.moduleFolderNoSeparator = withoutTrailingSeparator(folderWithSeparator);
    paths.configPath = folderWithSeparator + kConfigFileName;
    paths.dataFolder = folderWithSeparator + kDataFolderName;
    paths.subjectDataRoot = parentOf(paths.moduleFolderNoSeparator) + "/" + kDataFolderName;
    return paths;
}

// The system's program folders belong to the package manager, even for root:
// nothing of a session may be left in them.
bool isSystemProgramFolder(const std::string& folder) {
    return folder == "/usr" || folder.rfind("/usr/", 0) == 0 || folder == "/bin" || folder == "/sbin";
}

}  // namespace

AppPaths PathsBesideProgram(const std::string& programFile) {
    const auto cut = programFile.find_last_of('/');
    const std::string folder = cut == std::string::npos ? std::string("./") : programFile.substr(0, cut + 1);
    return layoutIn(folder);
}

AppPaths ResolveAppPaths(const std::string& programFile, const std::string& userDataFolder,
                         const std::function<bool(const std::string&)>& isWritableFolder) {
    AppPaths beside = PathsBesideProgram(programFile);
    const bool besideIsUsable =
        !isSystemProgramFolder(beside.moduleFolderNoSeparator) && isWritableFolder(beside.moduleFolderNoSeparator);
    if (besideIsUsable || userDataFolder.empty()) return beside;
    AppPaths moved = layoutIn(withoutTrailingSeparator(userDataFolder) + "/");
    moved.inUserDataFolder = true;
    moved.sharedConfigPath = beside.configPath;
    return moved;
}

std::string UserDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') return std::string(dataHome) + "/zvarne";
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : "") + "/.local/share/zvarne";
}

std::string DefaultDataFolder(const std::string& programFile) {
    return ResolveAppPaths(programFile, UserDataFolder(), IsWritableFolder).dataFolder;
}

bool IsWritableFolder(const std::string& folder) { return ::access(folder.c_str(), W_OK | X_OK) == 0; }

}  // namespace zvarne::control

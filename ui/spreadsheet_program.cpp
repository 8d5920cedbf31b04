#include "ui/spreadsheet_program.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

namespace zvarne::ui {
namespace {

namespace fs = std::filesystem;

constexpr auto npos = std::string_view::npos;

using Group = std::map<std::string, std::string, std::less<>>;
using KeyFile = std::map<std::string, Group, std::less<>>;

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The non-empty parts of a list such as "a;b;" or "/usr/bin:/bin".
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    while (!text.empty()) {
        const auto end = std::min(text.find(separator), text.size());
        if (const auto part = Trimmed(text.substr(0, end)); !part.empty()) parts.emplace_back(part);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return parts;
}

// The groups of a desktop entry or a mimeapps.list; nothing for a missing file. A key given twice
// keeps its first value.
KeyFile ReadKeyFile(const fs::path& path) {
    KeyFile groups;
    std::ifstream in(path);
    Group* group = nullptr;
    std::string line;
    while (std::getline(in, line)) {
        const std::string_view text = Trimmed(line);
        if (text.empty() || text.front() == '#') continue;
        if (text.front() == '[') {
            group = text.back() == ']' ? &groups[std::string(text.substr(1, text.size() - 2))] : nullptr;
            continue;
        }
        const auto equals = text.find('=');
        if (group == nullptr || equals == npos) continue;
        group->emplace(Trimmed(text.substr(0, equals)), Trimmed(text.substr(equals + 1)));
    }
    return groups;
}

std::string ValueOf(const Group& group, std::string_view key) {
    const auto found = group.find(key);
    return found == group.end() ? std::string() : found->second;
}

// A string value with its escapes undone. An unknown escape stays as written: in Exec it is the
// quoting's to undo.
std::string Unescaped(std::string_view value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        switch (value[++i]) {
        case 's': text += ' '; break;
        case 'n': text += '\n'; break;
        case 't': text += '\t'; break;
        case 'r': text += '\r'; break;
        case '\\': text += '\\'; break;
        default: text += '\\'; text += value[i];
        }
    }
    return text;
}

// Exec's words with their quotes undone; nothing when a quote is left open.
std::optional<std::vector<std::string>> Words(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else if (c == '\\' && i + 1 < line.size() && std::string_view("\"`$\\").find(line[i + 1]) != npos) {
                word += line[++i];
            } else {
                word += c;
            }
        } else if (c == ' ' || c == '\t' || c == '\n') {
            if (inWord) words.push_back(std::exchange(word, {}));
            inWord = false;
        } else {
            inWord = true;
            if (c == '"') {
                quoted = true;
            } else {
                word += c;
            }
        }
    }
    if (quoted) return std::nullopt;
    if (inWord) words.push_back(std::move(word));
    return words;
}

std::string FileUrl(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           std::string_view("-._~/").find(c) != npos;
        if (plain) {
            url += c;
        } else {
            url += '%';
            url += kHex[byte >> 4];
            url += kHex[byte & 0xF];
        }
    }
    return url;
}

bool IsProgram(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

// Where a program named by a desktop entry is installed; empty when it is not.
std::string InstalledProgram(const std::string& name, const std::vector<std::string>& programFolders) {
    if (name.find('/') != std::string::npos) return IsProgram(name) ? name : std::string();
    for (const auto& folder : programFolders) {
        const fs::path candidate = fs::path(folder) / name;
        if (IsProgram(candidate)) return candidate.string();
    }
    return {};
}

// The installed desktop entries by desktop file id, each read when first needed. Of two entries with
// one id the first folder's stands, a hidden one too: it hides the other.
class Applications {
public:
    Applications(const DesktopFolders& folders, std::string file)
        : programFolders_(folders.programFolders), file_(std::move(file)) {
        for (const auto& data : folders.dataFolders) {
            const fs::path root = fs::path(data) / "applications";
            std::vector<std::pair<std::string, fs::path>> found;
            std::error_code error;
            for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, error);
                 !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
                std::error_code notRegular;
                if (it->path().extension() != ".desktop" || !it->is_regular_file(notRegular)) continue;
                std::string id = it->path().lexically_relative(root).string();
                std::replace(id.begin(), id.end(), '/', '-');
                found.emplace_back(std::move(id), it->path());
            }
            // Sorted, so that which of two associated programs starts does not depend on the disk.
            std::sort(found.begin(), found.end());
            for (auto& [id, path] : found) {
                if (!ids_.emplace(id, entries_.size()).second) continue;
                Entry& entry = entries_.emplace_back();
                entry.id = id;
                entry.file = std::move(path);
            }
        }
    }

    // The command line of the entry with this id; empty when it is not installed or cannot start.
    const std::vector<std::string>& command(std::string_view id) {
        static const std::vector<std::string> kNone;
        const auto found = ids_.find(id);
        return found == ids_.end() ? kNone : read(entries_[found->second]).command;
    }

    // The ids of the entries that list type in MimeType=.
    std::vector<std::string> listing(std::string_view type) {
        std::vector<std::string> ids;
        for (Entry& entry : entries_) {
            const auto& types = read(entry).types;
            if (std::find(types.begin(), types.end(), type) != types.end()) ids.push_back(entry.id);
        }
        return ids;
    }

private:
    struct Entry {
        std::string id;
        fs::path file;
        bool loaded = false;
        std::vector<std::string> command;
        std::vector<std::string> types;
    };

    Entry& read(Entry& entry) {
        if (entry.loaded) return entry;
        entry.loaded = true;
        const KeyFile groups = ReadKeyFile(entry.file);
        const auto group = groups.find("Desktop Entry");
        if (group == groups.end()) return entry;
        const Group& keys = group->second;
        if (ValueOf(keys, "Type") != "Application" || ValueOf(keys, "Hidden") == "true") return entry;
        const std::string tryExec = Unescaped(ValueOf(keys, "TryExec"));
        if (!tryExec.empty() && InstalledProgram(tryExec, programFolders_).empty()) return entry;
        std::vector<std::string> command = ExecArguments(
            {ValueOf(keys, "Exec"), Unescaped(ValueOf(keys, "Name")), Unescaped(ValueOf(keys, "Icon")), entry.file},
            file_);
        if (command.empty()) return entry;
        // A leftover entry of a removed program is no program.
        command.front() = InstalledProgram(command.front(), programFolders_);
        if (command.front().empty()) return entry;
        entry.command = std::move(command);
        entry.types = Split(ValueOf(keys, "MimeType"), ';');
        return entry;
    }

    std::vector<std::string> programFolders_;
    std::string file_;
    std::vector<Entry> entries_;
    std::map<std::string, std::size_t, std::less<>> ids_;
};

struct MimeappsList {
    KeyFile groups;
    bool desktopOnly = false;  // a $desktop-mimeapps.list, which names default applications only

    std::vector<std::string> ids(std::string_view group, std::string_view type) const {
        const auto found = groups.find(group);
        return found == groups.end() ? std::vector<std::string>() : Split(ValueOf(found->second, type), ';');
    }
};

// The mimeapps.list files, the one with the most weight first.
std::vector<MimeappsList> ReadMimeappsLists(const DesktopFolders& folders) {
    std::vector<MimeappsList> lists;
    const auto add = [&](const fs::path& folder) {
        for (const auto& desktop : folders.desktopNames)
            lists.push_back({ReadKeyFile(folder / (desktop + "-mimeapps.list")), true});
        lists.push_back({ReadKeyFile(folder / "mimeapps.list"), false});
    };
    for (const auto& folder : folders.configFolders) add(folder);
    for (const auto& folder : folders.dataFolders) add(fs::path(folder) / "applications");
    return lists;
}

// The absolute folders a variable lists; when it names none, the given default. A relative folder
// in these variables is not to be used.
std::vector<std::string> FoldersIn(const char* variable, const std::string& fallback) {
    const char* value = std::getenv(variable);
    std::vector<std::string> folders;
    for (auto& folder : Split(value != nullptr ? value : "", ':'))
        if (folder.front() == '/') folders.push_back(std::move(folder));
    return folders.empty() ? Split(fallback, ':') : folders;
}

}  // namespace

DesktopFolders DesktopFoldersFromEnvironment() {
    const char* home = std::getenv("HOME");
    const std::string homeFolder = home != nullptr && home[0] == '/' ? home : "";
    const auto inHome = [&](const char* folder) { return homeFolder.empty() ? std::string() : homeFolder + folder; };
    DesktopFolders folders;
    folders.configFolders = FoldersIn("XDG_CONFIG_HOME", inHome("/.config"));
    for (auto& folder : FoldersIn("XDG_CONFIG_DIRS", "/etc/xdg")) folders.configFolders.push_back(std::move(folder));
    folders.dataFolders = FoldersIn("XDG_DATA_HOME", inHome("/.local/share"));
    for (auto& folder : FoldersIn("XDG_DATA_DIRS", "/usr/local/share:/usr/share"))
        folders.dataFolders.push_back(std::move(folder));
    const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
    for (auto& name : Split(desktop != nullptr ? desktop : "", ':')) {
        for (char& c : name)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        folders.desktopNames.push_back(std::move(name));
    }
    const char* path = std::getenv("PATH");
    folders.programFolders = Split(path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin", ':');
    return folders;
}

std::vector<std::string> ExecArguments(const DesktopEntry& entry, const std::string& file) {
    const auto words = Words(Unescaped(entry.exec));
    if (!words || words->empty()) return {};
    const std::string url = FileUrl(file);
    std::vector<std::string> arguments;
    bool fileGiven = false;
    for (const std::string& word : *words) {
        if (word == "%i") {  // the one code that stands for two arguments
            if (!entry.icon.empty()) arguments.insert(arguments.end(), {"--icon", entry.icon});
            continue;
        }
        std::string argument;
        bool coded = false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (word[i] != '%') {
                argument += word[i];
                continue;
            }
            if (i + 1 == word.size()) break;
            const char code = word[++i];
            coded = coded || code != '%';
            switch (code) {
            case '%': argument += '%'; break;
            case 'f':
            case 'F':
                argument += file;
                fileGiven = true;
                break;
            case 'u':
            case 'U':
                argument += url;
                fileGiven = true;
                break;
            case 'c': argument += entry.name; break;
            case 'k': argument += entry.location; break;
            default: break;  // %i within a word, the codes no longer used and unknown ones: nothing
            }
        }
        if (coded && argument.empty()) continue;
        arguments.push_back(std::move(argument));
    }
    if (arguments.empty() || arguments.front().empty()) return {};
    // An entry that leaves no place for a file still gets it, as file managers hand it over.
    if (!fileGiven) arguments.push_back(file);
    return arguments;
}

std::vector<std::string> SpreadsheetProgramCommand(const DesktopFolders& folders, const std::string& file) {
    std::error_code error;
    const fs::path absolute = fs::absolute(file, error);
    Applications applications(folders, (error ? fs::path(file) : absolute).lexically_normal().string());
    const std::vector<MimeappsList> lists = ReadMimeappsLists(folders);
    // Someone's choice of a default for any of the types before the first program merely able to
    // open one of them.
    for (const auto type : kSpreadsheetTypes) {
        for (const auto& list : lists) {
            for (const auto& id : list.ids("Default Applications", type))
                if (const auto& command = applications.command(id); !command.empty()) return command;
        }
    }
    for (const auto type : kSpreadsheetTypes) {
        // An association removed in a list holds for the lists and entries of less weight.
        std::set<std::string, std::less<>> removed;
        const auto usable = [&](const std::string& id) -> const std::vector<std::string>& {
            static const std::vector<std::string> kRemoved;
            return removed.count(id) != 0 ? kRemoved : applications.command(id);
        };
        for (const auto& list : lists) {
            if (list.desktopOnly) continue;
            for (const auto& id : list.ids("Added Associations", type))
                if (const auto& command = usable(id); !command.empty()) return command;
            for (auto& id : list.ids("Removed Associations", type)) removed.insert(std::move(id));
        }
        for (const auto& id : applications.listing(type))
            if (const auto& command = usable(id); !command.empty()) return command;
    }
    return {};
}

}  // namespace zvarne::ui

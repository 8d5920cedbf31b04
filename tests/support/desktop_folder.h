#pragma once
// A desktop of the test's own: while it lives, the XDG folders, the current
// desktop's name and PATH point into one folder, where the test writes desktop
// entries, mimeapps.list files and programs; afterwards the environment is as
// it was.

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zvarne::testing {

// Environment variables set for a while, their earlier values back when it ends.
class ScopedVariables {
public:
    ScopedVariables() = default;
    ScopedVariables(const ScopedVariables&) = delete;
    ScopedVariables& operator=(const ScopedVariables&) = delete;
    ~ScopedVariables() {
        for (auto each = saved_.rbegin(); each != saved_.rend(); ++each) {
            if (each->second) {
                ::setenv(each->first.c_str(), each->second->c_str(), 1);
            } else {
                ::unsetenv(each->first.c_str());
            }
        }
    }

    void set(const std::string& name, const std::string& value) {
        save(name);
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    void unset(const std::string& name) {
        save(name);
        ::unsetenv(name.c_str());
    }

private:
    void save(const std::string& name) {
        const char* value = std::getenv(name.c_str());
        saved_.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class DesktopFolder {
public:
    // Its folders: config (XDG_CONFIG_HOME), etc/xdg (XDG_CONFIG_DIRS), home/share (XDG_DATA_HOME),
    // share (XDG_DATA_DIRS) and bin (PATH, alone). The desktop is called "Lab".
    explicit DesktopFolder(std::filesystem::path root) : root_(std::move(root)) {
        std::filesystem::create_directories(root_ / "bin");
        variables_.set("XDG_CONFIG_HOME", path("config"));
        variables_.set("XDG_CONFIG_DIRS", path("etc/xdg"));
        variables_.set("XDG_DATA_HOME", path("home/share"));
        variables_.set("XDG_DATA_DIRS", path("share"));
        variables_.set("XDG_CURRENT_DESKTOP", "Lab");
        variables_.set("PATH", path("bin"));
    }

    std::string path(const std::string& name) const { return (root_ / name).string(); }

    // Writes a file of the desktop, such as "share/applications/sheets.desktop", making its folders.
    void write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories((root_ / name).parent_path());
        std::ofstream(root_ / name) << text;
    }

    // An installed program in bin; its path.
    std::string program(const std::string& name) const {
        write("bin/" + name, "#!/bin/sh\nexit 0\n");
        std::filesystem::permissions(root_ / "bin" / name, std::filesystem::perms::owner_all);
        return path("bin/" + name);
    }

private:
    std::filesystem::path root_;
    ScopedVariables variables_;
};

}  // namespace zvarne::testing

#pragma once
// The list of the most recently used data files, kept in the settings store
// as "Recent File List/File1".."FileN", newest first.

#include <QSettings>
#include <QStringList>

namespace zvarne::app {

class RecentFileList {
public:
    static constexpr int kDefaultSize = 4;

    explicit RecentFileList(QSettings& settings, int size = kDefaultSize);

    void load();
    void save();
    // Puts the path first, removing an older entry of it and the oldest beyond the size.
    void add(const QString& path);
    [[nodiscard]] const QStringList& files() const { return files_; }

private:
    QSettings& settings_;
    int size_;
    QStringList files_;
};

}  // namespace zvarne::app

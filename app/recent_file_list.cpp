#include "app/recent_file_list.h"

namespace zvarne::app {

namespace {
const QString kGroup = QStringLiteral("Recent File List");
QString keyOf(int index) { return QStringLiteral("File%1").arg(index + 1); }
}  // namespace

RecentFileList::RecentFileList(QSettings& settings, int size) : settings_(settings), size_(size) {}

void RecentFileList::load() {
    files_.clear();
    settings_.beginGroup(kGroup);
    for (int i = 0; i < size_; ++i) {
        const QString path = settings_.value(keyOf(i)).toString();
        if (!path.isEmpty()) files_.append(path);
    }
    settings_.endGroup();
}

void RecentFileList::save() {
    settings_.beginGroup(kGroup);
    for (int i = 0; i < size_; ++i) {
        if (i < files_.size()) {
            settings_.setValue(keyOf(i), files_.at(i));
        } else {
            settings_.remove(keyOf(i));
        }
    }
    settings_.endGroup();
}

void RecentFileList::add(const QString& path) {
    files_.removeAll(path);
    files_.prepend(path);
    while (files_.size() > size_) files_.removeLast();
}

}  // namespace zvarne::app

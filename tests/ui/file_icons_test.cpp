// The file dialogs must not open the files they list: an open and close of
// the subject database's files in this process drops SQLite's locks on them.
#include "ui/file_icons.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <string>

#include "tests/support/temporary_folder.h"
#include "ui/qt_prompt.h"

namespace zvarne::ui {
namespace {

// Counts the opens of files in a folder, as the kernel reports them.
class OpenWatch {
public:
    explicit OpenWatch(const std::string& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0) ::inotify_add_watch(fd_, folder.c_str(), IN_OPEN);
    }
    ~OpenWatch() {
        if (fd_ >= 0) ::close(fd_);
    }
    [[nodiscard]] bool isWatching() const { return fd_ >= 0; }
    // The opens since the last call.
    int opens() {
        int count = 0;
        alignas(inotify_event) std::array<char, 4096> buffer{};
        ssize_t got = 0;
        while ((got = ::read(fd_, buffer.data(), buffer.size())) > 0) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                if ((event->mask & IN_OPEN) != 0) ++count;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return count;
    }

private:
    int fd_;
};

class FileIcons : public testing::TemporaryFolder {
protected:
    void SetUp() override {
        TemporaryFolder::SetUp();
        for (const char* name : {"subjects.sqlite", "subjects.sqlite-shm", "subjects.sqlite-wal", "monday.vrn"}) {
            QFile file(QString::fromStdString(path(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("SQLite format 3", 16);
        }
    }
};

TEST_F(FileIcons, TypesAndIconsComeFromTheNameAlone) {
    OpenWatch watch(folder.string());
    ASSERT_TRUE(watch.isWatching());
    {
        QFile probe(QString::fromStdString(path("monday.vrn")));
        ASSERT_TRUE(probe.open(QIODevice::ReadOnly));
    }
    ASSERT_EQ(watch.opens(), 1) << "the watch sees an open";

    const NameOnlyIconProvider icons;
    for (const char* name : {"subjects.sqlite", "subjects.sqlite-shm", "subjects.sqlite-wal", "monday.vrn"}) {
        const QFileInfo info(QString::fromStdString(path(name)));
        EXPECT_FALSE(icons.type(info).isEmpty()) << name;
        EXPECT_FALSE(icons.icon(info).isNull()) << name;
    }
    EXPECT_EQ(icons.type(QFileInfo(QString::fromStdString(folder.string()))), QStringLiteral("Folder"));
    EXPECT_EQ(watch.opens(), 0) << "no file was opened to tell its type or icon";
}

// Every file dialog of the prompt is Qt's own, with that provider.
TEST_F(FileIcons, ThePromptsFileDialogsUseIt) {
    QtPrompt prompt;
    bool checked = false;
    QTimer::singleShot(0, [&checked] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog == nullptr) {
            if (modal != nullptr) modal->close();  // whatever it is, the test must not wait on it
            return;
        }
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_NE(dynamic_cast<const NameOnlyIconProvider*>(dialog->iconProvider()), nullptr);
        checked = true;
        dialog->reject();
    });
    control::FileDialogSpec spec;
    spec.initialFolder = folder.string();
    spec.filter = "Zvarne Files (*.vrn)";
    EXPECT_FALSE(prompt.chooseSaveFile(spec));
    EXPECT_TRUE(checked) << "the dialog was shown and looked at";
}

}  // namespace
}  // namespace zvarne::ui

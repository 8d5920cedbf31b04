#pragma once
// The application object: start-up in its fixed order, the main window, and exit.

#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

#include "app/recent_file_list.h"
#include "app/zvarne_doc.h"
#include "control/session/session_events.h"

namespace zvarne::control {
struct ZvarneContext;
}
namespace zvarne::ui {
class DialogPrompt;
}
namespace zvarne::dialogs {
class SubjectDialogs;
}
namespace zvarne::subjects {
class SqliteSubjectLibrary;
}

namespace zvarne::app {

class CMainFrame;
class CZvarneView;
class ClubLink;
class MenuCommands;

class CZvarneApp {
public:
    CZvarneApp(control::ZvarneContext& context, ui::DialogPrompt& prompt);
    ~CZvarneApp();
    CZvarneApp(const CZvarneApp&) = delete;
    CZvarneApp& operator=(const CZvarneApp&) = delete;

    // Runs the start-up sequence and opens the main window. False ends the
    // program (a bad command line, or a main window that could not be built).
    [[nodiscard]] bool InitInstance(const QStringList& arguments, const QString& programFile,
                                    const QString& userDataFolder);
    // Saves what outlives the run; returns the exit code to use.
    int ExitInstance(int exitCode);
    // After InitInstance returned false: 0 when it only answered --help or
    // --version, 1 for a failure.
    [[nodiscard]] int startupExitCode() const { return startupExitCode_; }

    [[nodiscard]] CMainFrame* mainFrame() const { return frame_.get(); }
    [[nodiscard]] CZvarneView* view() const { return view_; }
    [[nodiscard]] const CZvarneDoc& document() const { return document_; }

private:
    bool processCommandLine(const QStringList& arguments);
    void openRequestedFile();
    // Every file saved or opened joins the File menu's recent files.
    void noteRecentFile();
    void openRecentFile(const QString& path);
    // The subject database in the data folder; when it cannot be opened, subjects for this run only.
    void useSubjectLibrary(const std::string& dataFolder);
    // Why the subject database just tried is not open, for the message.
    [[nodiscard]] std::string databaseNotOpened() const;
    void keepSubjectsInMemory(const std::string& reason);
    // Puts the club at `url` in force now (empty: the PC's own subjects).
    void useClub(const std::string& url);

    control::ZvarneContext& context_;
    ui::DialogPrompt& prompt_;
    std::unique_ptr<QSettings> settings_;
    std::unique_ptr<RecentFileList> recentFiles_;
    std::unique_ptr<dialogs::SubjectDialogs> subjectDialogs_;
    std::unique_ptr<MenuCommands> commands_;
    subjects::SqliteSubjectLibrary* subjectLibrary_ = nullptr;  // owned by the context
    CZvarneDoc document_;
    std::unique_ptr<CMainFrame> frame_;
    CZvarneView* view_ = nullptr;
    std::unique_ptr<ClubLink> club_;  // after the frame: it goes first
    bool simulateRequested_ = false;
    int startupExitCode_ = 1;
    std::string dataFolderRequested_;                        // --data-dir
    std::string fileRequested_;                              // a data file to open at start-up
    control::SessionEvents::Subscription recentFileEvents_;  // Save and Open tell the recent files
};

}  // namespace zvarne::app

/*
 * Brings the program up in a fixed order, wires the session, windows and commands together, and
 * shuts it down. The subject library is owned by the session context, with subjectLibrary_ as a
 * plain pointer beside it that is null while subjects are kept in memory only. Start-up and a
 * later change of club share the same path: build a library, open it, and fall back to memory when
 * it does not open. Session events keep the recent files up to date.
 */
#include "app/zvarne_app.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QStatusBar>

#include <cstdio>

#include "app/club_link.h"
#include "app/command_line.h"
#include "app/commands/menu_commands.h"
#include "app/commands/setup_commands.h"
#include "app/main_frame.h"
#include "app/windows/statistics_window.h"
#include "app/zvarne_view.h"
#include "control/app_paths.h"
#include "control/command_ids.h"
#include "control/session/recovery.h"
#include "control/startup.h"
#include "control/texts.h"
#include "control/zvarne_context.h"
#include "dialogs/subject_dialogs.h"
#include "dialogs/subject_record_dialog.h"
#include "files/protocol_file.h"
#include "subject_library/in_memory_subject_library.h"
#include "subjects/sqlite_subject_library.h"
#include "translation/translation.h"
#include "ui/dialog_prompt.h"

namespace zvarne::app {

using namespace control;

CZvarneApp::CZvarneApp(control::ZvarneContext& context, ui::DialogPrompt& prompt)
    : context_(context), prompt_(prompt) {}

// The pointer is compared with the library the session holds now, so one that has been replaced is
// not touched.
CZvarneApp::~CZvarneApp() {
    // The library may outlive the dialogs it shows.
    if (subjectLibrary_ != nullptr && context_.session.subjects.get() == subjectLibrary_)
        subjectLibrary_->setChooser(nullptr);
}

bool CZvarneApp::InitInstance(const QStringList& arguments, const QString& programFile, const QString& userDataFolder) {
    // Both names must be set before the first default QSettings is made, since they decide where
    // it reads and writes; the side windows' places depend on them too.
    QCoreApplication::setOrganizationName(QString::fromLatin1(control::kSettingsOrganisation));
    QCoreApplication::setApplicationName(QString::fromLatin1(control::kAppTitle));
    settings_ = std::make_unique<QSettings>();
    recentFiles_ = std::make_unique<RecentFileList>(*settings_);
    recentFiles_->load();

    // Comes before the folders are resolved because the command line may name the data folder.
    if (!processCommandLine(arguments)) return false;
    AppPaths paths = ResolveAppPaths(programFile.toStdString(), userDataFolder.toStdString(), IsWritableFolder);
    if (!dataFolderRequested_.empty()) paths.dataFolder = dataFolderRequested_;
    // The library must be in the context before the start-up sequence runs; whether it opened is
    // asked only afterwards.
    useSubjectLibrary(paths.dataFolder);
    RunStartupSequence(context_, paths, prompt_);
    if (!subjectLibrary_->isOpen()) keepSubjectsInMemory(databaseNotOpened());

    frame_ = std::make_unique<CMainFrame>(context_, prompt_);
    if (!frame_->Create()) return false;
    // The dialogs were made before there was a frame, so they get their parent only now.
    subjectDialogs_->setParent(frame_.get());
    document_.OnNewDocument();
    frame_->setDocument(document_);
    // setCentralWidget() hands the view to the frame, which deletes it; view_ only points to it.
    view_ = new CZvarneView(context_, *frame_, document_, prompt_,
                            [] { return static_cast<std::int64_t>(QDateTime::currentSecsSinceEpoch()); });
    frame_->setCentralWidget(view_);
    commands_ = std::make_unique<MenuCommands>(*frame_, *view_, context_, prompt_, *settings_);
    commands_->setup().useSimulatedTrainer(
        simulateRequested_ || settings_->value(QString::fromLatin1(control::kSimulatedTrainerSetting)).toBool());
    // Null after the fall back to memory: the progress chart then has no source and stays empty.
    if (subjectLibrary_ != nullptr) commands_->statistics().setHistory(club_->history(*subjectLibrary_));
    commands_->setup().setClubSwitch([this](const std::string& url) { useClub(url); });
    commands_->registerHandlers();
    club_->start(*frame_);
    frame_->setRecentFiles(recentFiles_->files(), [this](const QString& path) { openRecentFile(path); });
    // Subscribed before recovery and the requested file are handled, so a session opened during
    // start-up can join the list as well.
    recentFileEvents_ =
        context_.session.events.subscribe({control::SessionEvent::Saved, control::SessionEvent::SessionReplaced},
                                          [this](control::SessionEvent) { noteRecentFile(); });
    frame_->updateCommandStates();  // now that every command that exists has its handler
    frame_->show();
    // Results a crash left unsaved come first; a file named on the command line after them.
    if (control::OfferRecovery(context_.session, context_.setup.protocol, prompt_)) {
        frame_->executeCommand(control::IdClearResultView);
    } else if (!fileRequested_.empty()) {
        openRequestedFile();
    }
    frame_->updateSubjectPane();

    return true;
}

void CZvarneApp::noteRecentFile() {
    // A session that has no file yet has nothing to list.
    if (context_.session.dataFilePath.empty()) return;
    // Made absolute so that the comparison below, and a later run from another folder, mean the
    // same file.
    const QString path = QFileInfo(QString::fromStdString(context_.session.dataFilePath)).absoluteFilePath();
    // Saving the same file again and again neither rewrites the settings nor rebuilds the menu.
    if (!recentFiles_->files().isEmpty() && recentFiles_->files().first() == path) return;
    recentFiles_->add(path);
    recentFiles_->save();  // kept at once: a crash later must not lose the list
    frame_->setRecentFiles(recentFiles_->files(), [this](const QString& file) { openRecentFile(file); });
}

void CZvarneApp::openRecentFile(const QString& path) {
    if (view_->sessionFiles().openNamedFile(path.toStdString())) frame_->executeCommand(control::IdClearResultView);
}

// A protocol file (told by its first bytes, whatever its name) is put in
// force as Open Protocol would; anything else is opened as a data file.
void CZvarneApp::openRequestedFile() {
    // The first bytes alone decide the branch: a protocol file that is refused is not tried as a
    // data file.
    if (files::StartsAsProtocolFile(fileRequested_)) {
        // Nothing else on the screen changes: say what the double-click did.
        if (commands_->setup().openProtocolFile(fileRequested_))
            frame_->statusBar()->showMessage(
                translation::Tr("MainWindow", "Protocol \"%1\" is in force (from %2).")
                    .arg(QString::fromStdString(context_.setup.protocol.name), QString::fromStdString(fileRequested_)));
    } else if (view_->sessionFiles().openFile(fileRequested_)) {
        frame_->executeCommand(control::IdClearResultView);
    }
}

void CZvarneApp::useSubjectLibrary(const std::string& dataFolder) {
    subjectDialogs_ = std::make_unique<dialogs::SubjectDialogs>(prompt_);
    // Made once and kept across changes of club; only the library and its dialogs are built anew.
    if (!club_) club_ = std::make_unique<ClubLink>(context_.session);
    // The address is read from the settings, not passed in, so a new club must be stored there
    // before useClub() is called.
    const std::string url =
        settings_->value(QString::fromLatin1(control::kClubDatabaseSetting)).toString().toStdString();
    auto library = club_->makeLibrary(url, dataFolder, subjectDialogs_.get());
    // Taken before the move, which leaves the local pointer empty.
    subjectLibrary_ = library.get();
    context_.session.subjects = std::move(library);
}

// The order matters: the history lets go of the old library, the new one is put in and opened, and
// only then is the history connected again. An empty url goes back to the PC's own subjects.
void CZvarneApp::useClub(const std::string& url) {
    if (!url.empty()) ClubLink::OfferImport(url, context_.paths.dataFolder, prompt_);
    commands_->statistics().setHistory({});  // it reads the library about to be replaced
    useSubjectLibrary(context_.paths.dataFolder);
    // useSubjectLibrary() made new dialogs, which have no parent yet.
    subjectDialogs_->setParent(frame_.get());
    // At start-up the library is in place before RunStartupSequence; here there is no such
    // sequence, so this call comes directly before the isOpen() test.
    context_.session.subjects->KelsaInicA(context_.paths.subjectDataRoot, control::kSubjectDatabaseName);
    if (!subjectLibrary_->isOpen()) keepSubjectsInMemory(databaseNotOpened());
    // subjectLibrary_ may have just become null in keepSubjectsInMemory(), so it is tested again.
    commands_->statistics().setHistory(subjectLibrary_ != nullptr ? club_->history(*subjectLibrary_)
                                                                  : results::StatisticsView::History{});
    if (!url.empty()) {
        club_->start(*frame_);
    } else {
        club_->stop();
        context_.session.events.publish(control::SessionEvent::ClubStateChanged);  // the history is the PC's again
    }
    frame_->updateSubjectPane();
    frame_->statusBar()->showMessage(url.empty()
                                         ? translation::Tr("MainWindow", "Subjects and sessions stay on this PC.")
                                         : translation::Tr("MainWindow", "This station now works for the club."));
}

// Reads the library that failed, so it must run before keepSubjectsInMemory() replaces it; as that
// call's argument it does.
std::string CZvarneApp::databaseNotOpened() const {
    // The path and the reason go in byte for byte.
    return FillIn(translation::Tr("Messages", "The subject database %1 cannot be opened: %2").toStdString(),
                  {subjectLibrary_->databasePath(), subjectLibrary_->openError()});
}

// The reason arrives as finished text, so it no longer depends on the library that is dropped
// here.
void CZvarneApp::keepSubjectsInMemory(const std::string& reason) {
    prompt_.message(
        reason + "\n\n" +
        translation::Tr("Messages", "Subjects are kept for this run only; sessions are saved as usual.").toStdString());
    auto library = std::make_unique<subject_library::InMemorySubjectLibrary>();
    // The frame is fetched when the dialog opens, not now: at start-up this runs before the frame
    // exists.
    library->setChooser([this](engine::SubjectRecord& subject) {
        dialogs::CSubjectDlg dialog(subject, prompt_, frame_.get());
        return prompt_.runModal(dialog);
    });
    library->KelsaInicA(context_.paths.dataFolder, control::kSubjectDatabaseName);
    context_.session.subjects = std::move(library);
    // The failed library belonged to the context and has just been replaced there; null also tells
    // the rest of the class that there is no database.
    subjectLibrary_ = nullptr;
}

bool CZvarneApp::processCommandLine(const QStringList& arguments) {
    // Starts as a failure; the parser can change it, for example to 0 after answering --help.
    int exitCode = 1;
    const auto request = ParseCommandLine(arguments, exitCode);
    if (!request) {
        startupExitCode_ = exitCode;
        return false;
    }
    simulateRequested_ = request->simulate;
    dataFolderRequested_ = request->dataFolder;
    fileRequested_ = request->file;
    return true;
}

int CZvarneApp::ExitInstance(int exitCode) {
    // The list does not exist if InitInstance was never called.
    if (recentFiles_) recentFiles_->save();
    RunExitSequence(context_);
    return exitCode;
}

}  // namespace zvarne::app

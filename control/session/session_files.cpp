#include "control/session/session_files.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>

#include "base/translation.h"
#include "control/texts.h"
#include "files/data_file.h"
#include "files/session_traces.h"
#include "text/time_text.h"

namespace zvarne::control {
namespace {

constexpr const char* kDataFileFilter = ZVARNE_TRANSLATE_NOOP("Messages", "Zvarne Files (*.vrn)");
constexpr const char* kDataFileExtension = "vrn";

std::string titleOf(const std::string& path) { return std::filesystem::path(path).stem().string(); }

// 128 random bits in hex, as the subject database names the sessions it is the first to record.
std::string NewSessionIdentity() {
    std::random_device source;
    std::string identity;
    for (int i = 0; i < 4; ++i) {
        char word[9];
        std::snprintf(word, sizeof word, "%08x", static_cast<unsigned>(source()));
        identity += word;
    }
    return identity;
}

}  // namespace

bool IsInFolder(const std::string& path, const std::string& folder) {
    // Whole components: "DATA/1_Ann_old/x.vrn" is not inside "DATA/1_Ann".
    std::string inside = folder;
    while (inside.size() > 1 && inside.back() == '/') inside.pop_back();
    if (inside.empty()) return false;
    if (inside != "/") inside += '/';
    if (path.size() < inside.size()) return false;
    for (std::size_t i = 0; i < inside.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(path[i])) != std::tolower(static_cast<unsigned char>(inside[i])))
            return false;
    }
    return true;
}

std::string FileNameStem(const std::string& subjectName) {
    std::string name;
    for (const char c : subjectName) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || byte >= 0x80) {
            name += c;
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    if (!name.empty() && name.back() == '_') name.pop_back();
    return name.empty() ? std::string("session") : name;
}

std::string SessionFiles::proposedFileName() const {
    const engine::SessionStore& store = session_.store;
    const std::string name = FileNameStem(store.subject.name);
    return name + "_" + text::LocalTimeText(store.startTime, "%Y-%m-%d_%H-%M") + "." + kDataFileExtension;
}

void SessionFiles::subjectInfo() {
    subject_library::SubjectLibrary& subjects = *session_.subjects;
    // The subject alone changing does not make the session unsaved. A dialog
    // closed without a choice may still have edited or removed subjects.
    if (subjects.KSubjectDialog()) subjects.KelsaNaplnSDA(session_.store.subject);
    session_.events.publish(SessionEvent::SessionEdited);
}

void SessionFiles::sessionKept() { session_.journal.sessionKept(); }

void SessionFiles::recordInHistory(const std::string& path, const files::SessionData& session,
                                   subject_library::SubjectLibrary::FileEvent event) {
    // The file itself is sound; only the subject's history misses it, and the next Save or Open mends that.
    const auto problem = session_.subjects->recordSessionFile(path, session, session_.sessionIdentity, event);
    // A session continued from here and recovered after a crash still knows its file and its entry.
    session_.journal.setOrigin({session_.dataFilePath, session_.sessionIdentity});
    if (problem) prompt_.message(*problem);
}

bool SessionFiles::save() {
    engine::SessionStore& store = session_.store;
    subject_library::SubjectLibrary& subjects = *session_.subjects;
    // With a current subject the record is saved as it stands; otherwise the chosen one fills it.
    if (!subjects.KelsaPlatny()) {
        if (!subjects.KSubjectDialog()) return false;
        subjects.KelsaNaplnSDA(store.subject);
        session_.events.publish(SessionEvent::SessionEdited);  // also when the file dialog is cancelled next
    }

    std::string folder;
    subjects.KelsaDataNameA(folder);
    std::error_code ignored;  // a folder that cannot be made is the file dialog's to show
    std::filesystem::create_directories(folder, ignored);
    FileDialogSpec spec;
    spec.filter = kDataFileFilter;
    spec.defaultExtension = kDataFileExtension;
    spec.initialFolder = folder;
    spec.initialName = proposedFileName();
    if (!session_.dataFilePath.empty()) {
        // The session came from (or went to) a file: it goes back there unless the user says otherwise,
        // so that one session is not kept, and counted, twice.
        const std::filesystem::path file(session_.dataFilePath);
        spec.initialFolder = file.parent_path().string();
        spec.initialName = file.filename().string();
    }
    spec.confirmOverwrite = true;
    const auto path = prompt_.chooseSaveFile(spec);
    if (!path) return false;
    if (!IsInFolder(*path, folder)) prompt_.message(kOutsideDataFolder);

    const Status written = saveTo(*path);
    if (!written.ok()) prompt_.message(written.error());
    return written.ok();
}

Status WriteSessionFiles(const std::string& path, const files::SessionData& session, const files::SessionTraces& traces,
                         files::Existing existing) {
    // The traces first: a save that cannot keep them fails whole (the journal keeps everything). A data file
    // that then fails leaves traces that speak only for the tests whose results they were kept with.
    Status written = files::WriteSessionTraces(path, session, traces, existing);
    if (written.ok()) written = files::WriteDataFile(path, session, existing);
    return written;
}

Status SessionFiles::saveTo(const std::string& path, files::Existing existing) {
    const files::SessionData session = files::SessionOf(session_.store);
    // One name for the session from its first save on, in its history and in a club, whatever file it goes to.
    if (session_.sessionIdentity.empty()) session_.sessionIdentity = NewSessionIdentity();
    // The order leaves no moment at which a kill loses what was measured, or sends it twice: the journal
    // learns the file and the identity, a copy for elsewhere waits unsent, the traces and the file are
    // written, the copy may go, the history learns the file, and the journal goes last. Until then a kill
    // leaves the journal, whose session saved again is the same session.
    const files::SessionOrigin before{session_.dataFilePath, session_.sessionIdentity};
    session_.journal.originChanged(session_.store, {path, session_.sessionIdentity});
    std::unique_ptr<files::SessionCopy> copy;
    std::optional<std::string> copyProblem;
    if (session_.copySavedSession) {
        auto prepared = session_.copySavedSession(session, files::SessionTraceFileBytes(session, session_.traces),
                                                  session_.sessionIdentity, path);
        if (prepared) {
            copy = std::move(*prepared);
        } else {
            copyProblem = prepared.error();
        }
    }
    const Status written = WriteSessionFiles(path, session, session_.traces, existing);
    if (!written.ok()) {
        session_.journal.originChanged(session_.store, before);  // the file it names was not written
        return written;
    }
    // The file is saved whatever becomes of the copy.
    if (copy) copyProblem = copy->confirm();
    session_.dataFilePath = path;
    session_.dataFileTitle = titleOf(path);
    recordInHistory(path, session, subject_library::SubjectLibrary::FileEvent::Saved);
    session_.store.saved = true;
    sessionKept();
    session_.events.publish(SessionEvent::Saved);
    if (copyProblem) prompt_.message(*copyProblem);
    return written;
}

SessionFiles::Answer SessionFiles::askToSave() {
    switch (prompt_.askYesNoOrClose(kDataNotSaved)) {
    case Prompt::Reply::Yes: return save() ? Answer::Saved : Answer::Stop;
    case Prompt::Reply::No: return Answer::LetGo;
    case Prompt::Reply::Closed: break;  // no answer lets nothing go
    }
    return Answer::Stop;
}

bool SessionFiles::offerToSave() {
    engine::SessionStore& store = session_.store;
    if (store.saved) return true;
    const Answer answer = askToSave();
    if (answer == Answer::LetGo) {
        store.saved = true;  // the user let them go
        sessionKept();
    }
    return answer != Answer::Stop;
}

bool SessionFiles::open() {
    // Results the user lets go stay (unsaved, journaled) until another file really replaces them.
    if (!session_.store.saved && askToSave() == Answer::Stop) return false;
    subject_library::SubjectLibrary& subjects = *session_.subjects;
    const int choice = subjects.KLoadDialog();
    if (choice == 0) return false;
    std::string folder;
    FileDialogSpec spec;
    spec.filter = kDataFileFilter;
    spec.defaultExtension = kDataFileExtension;
    if (choice == subject_library::SubjectLibrary::kLoadFromSubjectFolder) {
        subjects.KelsaDirA(folder);
        spec.initialFolder = folder;
    } else {
        spec.initialFolder = paths_.dataFolder;
    }
    const auto path = prompt_.chooseOpenFile(spec);
    if (!path) return false;
    return openFile(*path, folder);
}

bool SessionFiles::openNamedFile(const std::string& path) {
    if (!session_.store.saved && askToSave() == Answer::Stop) return false;
    return openFile(path);
}

bool SessionFiles::openFile(const std::string& path, const std::string& subjectFolder) {
    files::SessionData session;
    const Status read = files::ReadDataFile(path, session);
    if (!read.ok()) {
        prompt_.message(read.error());
        return false;
    }
    engine::SessionStore& store = session_.store;
    files::ApplySession(session, store, protocol_);
    store.shownSerie = std::max(store.currentSerie.load(), 0);  // a serie of this file: its last
    // Without a trace file the session is whole; the trace view says that none was kept.
    const files::SessionTracesRead traces = files::ReadSessionTraces(path, session, session_.traces);
    if (const std::string problem = files::TraceProblemText(path, traces); !problem.empty()) prompt_.message(problem);
    session_.dataFilePath = path;
    session_.dataFileTitle = titleOf(path);
    session_.sessionIdentity.clear();  // the history says which session the file holds

    subject_library::SubjectLibrary& subjects = *session_.subjects;
    if (!subjectFolder.empty() && !IsInFolder(path, subjectFolder)) subjects.KelsaPodlaDatA(path);
    if (subjects.KelsaPlatny()) {
        subjects.KelsaNaplnSDA(store.subject);
    } else {
        subjects.KelsaKonvertSDA(store.subject);
    }
    sessionKept();
    recordInHistory(path, session, subject_library::SubjectLibrary::FileEvent::Opened);
    session_.events.publish(SessionEvent::SessionReplaced);
    return true;
}

}  // namespace zvarne::control

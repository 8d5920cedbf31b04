/*
 * Keeps one subject current by its id and reads its record afresh from the database for each use,
 * so that edits and deletions made elsewhere show. Names, folders and session records start from
 * currentSubject(), which yields nothing until KelsaInicA has opened the database. KelsaPodlaDatA
 * and KelsaKonvertSDA can leave a path or a failure message behind, and the next recordSessionFile
 * uses it up.
 */
#include "subjects/sqlite_subject_library.h"

#include <filesystem>

namespace zvarne::subjects {

void SqliteSubjectLibrary::KelsaInicA(const std::string&, const std::string&) {
    databasePath_ = root_ + "/" + kDatabaseFileName;
    currentId_.reset();
    lastRead_.reset();
    std::error_code ignored;  // a folder that cannot be made shows as the database's open error
    std::filesystem::create_directories(root_, ignored);
    open_ = database_.open(databasePath_);
    openError_ = open_ ? std::string() : database_.lastError();
}

std::optional<StoredSubject> SqliteSubjectLibrary::currentSubject() {
    if (!open_ || !currentId_) return std::nullopt;
    // Three outcomes: a found subject refreshes the copy, a missing one clears it, and a failed
    // read falls back on it. Just after a choice in the dialog there is no copy, so a failed read
    // then gives none while the id stays for a later try.
    auto subject = database_.find(*currentId_);
    if (subject) {
        lastRead_ = subject;
    } else if (!database_.lastQueryFailed()) {
        currentId_.reset();  // removed, by the dialog or another program
        lastRead_.reset();
    }
    // A database that cannot be read now must not take the subject of a session being saved.
    return lastRead_;
}

std::string SqliteSubjectLibrary::currentSubjectName() {
    const auto subject = currentSubject();
    return subject ? subject->record.name : std::string();
}

bool SqliteSubjectLibrary::chooseSubject(std::int64_t id) {
    if (!open_) return false;
    // Looked up before anything changes: a failed or empty lookup leaves the former subject
    // current.
    const auto found = database_.find(id);
    if (!found) return false;
    currentId_ = id;
    lastRead_ = found;
    return true;
}

bool SqliteSubjectLibrary::KSubjectDialog() {
    if (!open_ || chooser_ == nullptr) return false;
    const auto current = currentSubject();
    const auto chosen =
        chooser_->chooseSubject(store_ != nullptr ? *store_ : database_, current ? currentId_ : std::nullopt);
    if (chosen) {
        currentId_ = chosen;
        // The copy is the former subject's; if it were kept, a failed read would return it under
        // the new id.
        lastRead_.reset();
    }
    // Read again: the dialog may have changed or deleted the subjects.
    return currentSubject().has_value() && chosen.has_value();
}

void SqliteSubjectLibrary::KelsaNaplnSDA(engine::SubjectRecord& record) {
    if (const auto subject = currentSubject()) record = subject->record;
}

bool SqliteSubjectLibrary::KelsaPlatny() { return currentSubject().has_value(); }

std::string SqliteSubjectLibrary::folderOfCurrent() {
    const auto subject = currentSubject();
    if (!subject) return root_;
    // A renamed subject keeps the folder its sessions are in: the id alone finds it.
    const std::string prefix = std::to_string(subject->id) + "_";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(root_, error)) {
        const std::string name = entry.path().filename().string();
        // The underscore keeps ids apart: for id 1, "1_Abc" matches and "12_Abc" does not. A bare
        // "1" is the folder of a subject whose name left nothing for a file name.
        if ((name == std::to_string(subject->id) || name.rfind(prefix, 0) == 0) && entry.is_directory(error))
            return entry.path().string();
    }
    const std::string folder = root_ + "/" + SubjectFolderName(subject->id, subject->record.name);
    std::error_code ignored;  // the file dialog reports a folder it cannot enter
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

void SqliteSubjectLibrary::KelsaDataNameA(std::string& folder) { folder = folderOfCurrent(); }

int SqliteSubjectLibrary::KLoadDialog() {
    const auto subject = currentSubject();
    // 1 stands for the data folder, as any value other than 0 and kLoadFromSubjectFolder does.
    if (chooser_ == nullptr) return subject ? kLoadFromSubjectFolder : 1;
    switch (chooser_->chooseLoadSource(subject ? subject->record.name : std::string())) {
    case SubjectChooser::LoadSource::Cancel: return 0;
    case SubjectChooser::LoadSource::SubjectFolder: return kLoadFromSubjectFolder;
    case SubjectChooser::LoadSource::DataFolder: return 1;
    }
    return 0;
}

void SqliteSubjectLibrary::KelsaDirA(std::string& folder) { folder = folderOfCurrent(); }

void SqliteSubjectLibrary::KelsaPodlaDatA(const std::string& dataFilePath) {
    // Normalised as in recordSessionFile, so that the two paths compare equal.
    handedOverPath_ = IndexedPath(dataFilePath);
}

void SqliteSubjectLibrary::KelsaKonvertSDA(const engine::SubjectRecord& record) {
    // A file without a name names nobody: no subject is made up for it.
    if (!open_ || record.name.empty()) return;
    if (const auto known = database_.findByName(record.name)) {
        currentId_ = known->id;
        lastRead_ = known;
        return;
    }
    // An empty lookup can also be a failed one; adding now could store a known subject twice.
    if (database_.lastQueryFailed()) {
        pendingProblem_ = "The subject database " + databasePath_ + " cannot be read: " + database_.lastError();
        return;
    }
    // A club's subjects are the server's: one is added there (and comes into the copy), never to the copy alone.
    SubjectStore& store = store_ != nullptr ? *store_ : database_;
    if (const auto added = store.add(record)) {
        currentId_ = *added;
        // The next read fetches the row as it was stored.
        lastRead_.reset();
    } else if (store_ != nullptr) {
        pendingProblem_ = "The subject " + record.name + " could not be added to the club's subjects (" +
                          store_->lastError() + "): choose the subject before saving the session.";
    } else {
        pendingProblem_ = "The subject " + record.name + " could not be added to the subject database " +
                          databasePath_ + ": " + database_.lastError();
    }
}

std::optional<std::string> SqliteSubjectLibrary::recordSessionFile(const std::string& path,
                                                                   const files::SessionData& session,
                                                                   std::string& identity, FileEvent event) {
    const std::string indexed = IndexedPath(path);
    const bool handedOver = indexed == handedOverPath_;
    // The hand-over counts for one call, matching or not, so a later opening cannot inherit it.
    handedOverPath_.clear();
    // Reported once, and before recording: the former subject may still be current, and the file
    // would be entered under it.
    if (!pendingProblem_.empty()) {
        std::string problem;
        problem.swap(pendingProblem_);
        return problem;
    }
    const auto subject = currentSubject();
    if (!subject) return std::nullopt;
    SessionEntry entry = IndexEntryOf(subject->id, indexed, session);
    entry.identity = identity;
    const auto owner = handedOver ? SubjectDatabase::Owner::Take : SubjectDatabase::Owner::Keep;
    // A save gives the session to the current subject; an opening leaves a known owner in place
    // unless the file was handed over.
    const auto recorded =
        event == FileEvent::Saved ? database_.recordSession(entry) : database_.recordOpenedSession(entry, owner);
    if (recorded) {
        identity = *recorded;
        return std::nullopt;
    }
    return "The subject database " + databasePath_ + " could not record this session: " + database_.lastError();
}

}  // namespace zvarne::subjects

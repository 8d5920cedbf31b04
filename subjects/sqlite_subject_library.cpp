#include "subjects/sqlite_subject_library.h"

#include <filesystem>

namespace zvarne::subjects {

void SqliteSubjectLibrary::KelsaInicA(const std::string& subjectDataRoot, const std::string&) {
    root_ = subjectDataRoot;
    databasePath_ = root_ + "/" + kDatabaseFileName;
    currentId_.reset();
    std::error_code ignored;  // a folder that cannot be made shows as the database's open error
    std::filesystem::create_directories(root_, ignored);
    open_ = database_.open(databasePath_);
    openError_ = open_ ? std::string() : database_.lastError();
}

std::optional<StoredSubject> SqliteSubjectLibrary::currentSubject() {
    if (!open_ || !currentId_) return std::nullopt;
    auto subject = database_.find(*currentId_);
    if (!subject) currentId_.reset();
    return subject;
}

bool SqliteSubjectLibrary::KSubjectDialog() {
    if (!open_ || chooser_ == nullptr) return false;
    const auto chosen = chooser_->chooseSubject(database_, currentSubject() ? currentId_ : std::nullopt);
    if (!chosen || !database_.find(*chosen)) {
        if (currentId_ && !database_.find(*currentId_)) currentId_.reset();  // deleted in the dialog
        return false;
    }
    currentId_ = chosen;
    return true;
}

void SqliteSubjectLibrary::KelsaNaplnSDA(engine::SubjectRecord& record) {
    if (const auto subject = currentSubject()) record = subject->record;
}

bool SqliteSubjectLibrary::KelsaPlatny() { return currentSubject().has_value(); }

std::string SqliteSubjectLibrary::folderOfCurrent() {
    const auto subject = currentSubject();
    if (!subject) return root_;
    const std::string folder = root_ + "/" + SubjectFolderName(subject->id, subject->record.name);
    std::error_code ignored;  // the file dialog reports a folder it cannot enter
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

void SqliteSubjectLibrary::KelsaDataNameA(std::int32_t, std::string& folder) { folder = folderOfCurrent(); }

int SqliteSubjectLibrary::KLoadDialog() {
    const auto subject = currentSubject();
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
    // A file from elsewhere joins the current subject's history.
    const auto subject = currentSubject();
    if (!subject) return;
    files::SessionData session;
    if (!files::ReadDataFile(dataFilePath, session).ok()) return;
    (void)RecordSessionFile(dataFilePath, session, FileEvent::Opened);
}

void SqliteSubjectLibrary::KelsaKonvertSDA(const engine::SubjectRecord& record) {
    // A file without a name names nobody: no subject is made up for it.
    if (!open_ || record.name.empty()) return;
    if (const auto known = database_.findByName(record.name)) {
        currentId_ = known->id;
        return;
    }
    if (const auto added = database_.add(record)) currentId_ = *added;
}

std::optional<std::string> SqliteSubjectLibrary::RecordSessionFile(const std::string& path,
                                                                   const files::SessionData& session, FileEvent event) {
    const auto subject = currentSubject();
    if (!subject) return std::nullopt;
    const auto owner = event == FileEvent::Saved ? SubjectDatabase::Owner::Take : SubjectDatabase::Owner::Keep;
    if (database_.recordSession(IndexEntryOf(subject->id, IndexedPath(path), session), owner)) return std::nullopt;
    return "The subject database " + databasePath_ + " could not record this session: " + database_.lastError();
}

}  // namespace zvarne::subjects

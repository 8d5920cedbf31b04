/*
 * Holds a single current subject in memory, together with the folder and database name it was
 * given. hasCurrent_ tells whether current_ counts; it is set by an accepted choice or by a
 * converted record.
 */
#include "subject_library/in_memory_subject_library.h"

namespace zvarne::subject_library {

void InMemorySubjectLibrary::KelsaInicA(const std::string& subjectDataRoot, const std::string& databaseName) {
    folder_ = subjectDataRoot;
    databaseName_ = databaseName;
}

bool InMemorySubjectLibrary::KSubjectDialog() {
    // With no chooser set, the result just tells whether a subject is already current.
    if (!chooser_) return hasCurrent_;
    // The chooser works on a copy, so a refused choice leaves the current subject unchanged.
    engine::SubjectRecord edited = current_;
    if (!chooser_(edited)) return false;
    current_ = std::move(edited);
    hasCurrent_ = true;
    return true;
}

void InMemorySubjectLibrary::KelsaNaplnSDA(engine::SubjectRecord& record) {
    if (hasCurrent_) record = current_;
}

bool InMemorySubjectLibrary::KelsaPlatny() { return hasCurrent_; }

void InMemorySubjectLibrary::KelsaDataNameA(std::string& folder) { folder = folder_; }

int InMemorySubjectLibrary::KLoadDialog() { return kLoadFromSubjectFolder; }

void InMemorySubjectLibrary::KelsaDirA(std::string& folder) { folder = folder_; }

void InMemorySubjectLibrary::KelsaPodlaDatA(const std::string&) {}

void InMemorySubjectLibrary::KelsaKonvertSDA(const engine::SubjectRecord& record) {
    // A data file from another folder brings its own subject: make it current.
    current_ = record;
    hasCurrent_ = true;
}

}  // namespace zvarne::subject_library

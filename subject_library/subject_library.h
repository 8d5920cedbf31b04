#pragma once
// The calls the application makes into the subject library, which owns the
// subject database. Texts are byte strings; an out text is set by the library.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/subject_record.h"
#include "files/data_file.h"

namespace zvarne::subject_library {

class SubjectLibrary {
public:
    // KLoadDialog's answer that asks for the subject's own folder.
    static constexpr int kLoadFromSubjectFolder = 11;

    virtual ~SubjectLibrary() = default;

    // Opens the library on the subjects' folder and its database; no subject is current yet.
    virtual void KelsaInicA(const std::string& subjectDataRoot, const std::string& databaseName) = 0;
    // The subject dialog ("Subject Info"); true when the user confirmed a subject, which is then current.
    virtual bool KSubjectDialog() = 0;
    // Fills `record` with the current subject; leaves it as it is without one.
    virtual void KelsaNaplnSDA(engine::SubjectRecord& record) = 0;
    // True while a current subject is selected.
    virtual bool KelsaPlatny() = 0;
    // The folder the current subject's new data files go to.
    virtual void KelsaDataNameA(std::string& folder) = 0;
    // Where Open looks: 0 cancel; kLoadFromSubjectFolder; anything else: the application's data folder.
    virtual int KLoadDialog() = 0;
    // The current subject's folder, for Open.
    virtual void KelsaDirA(std::string& folder) = 0;
    // The data file about to be opened, so that the library can find whose it is.
    virtual void KelsaPodlaDatA(const std::string& dataFilePath) = 0;
    // Makes the subject a data file names current, adding it to the library when it is new.
    virtual void KelsaKonvertSDA(const engine::SubjectRecord& record) = 0;

    // The current subject's name; empty without one.
    virtual std::string currentSubjectName() = 0;
    // The current subject's id in a library that numbers its subjects.
    virtual std::optional<std::int64_t> currentSubjectId() { return std::nullopt; }

    // A data file was saved or opened with the current subject; a library that
    // keeps each subject's sessions records it. `identity` is the session's
    // name in that history: given on Save (empty: a session not yet recorded),
    // set to what the history knows it by. The reason when it could not.
    enum class FileEvent { Saved, Opened };
    virtual std::optional<std::string> recordSessionFile(const std::string& /*path*/,
                                                         const files::SessionData& /*session*/,
                                                         std::string& /*identity*/, FileEvent /*event*/) {
        return std::nullopt;
    }
};

}  // namespace zvarne::subject_library

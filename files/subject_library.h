#pragma once
// The calls the application makes into the subject library, which owns the
// subject database. Texts are byte strings; an out text is set by the library.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/subject_record.h"
#include "files/data_file.h"

namespace zvarne::files {

class SubjectLibrary {
public:
    // KLoadDialog's answer that asks for the subject's own folder.
    static constexpr int kLoadFromSubjectFolder = 11;

    virtual ~SubjectLibrary() = default;

    virtual void KelsaInicA(const std::string& subjectDataRoot, const std::string& databaseName) = 0;
    // True when the user confirmed a subject.
    virtual bool KSubjectDialog() = 0;
    virtual void KelsaNaplnSDA(engine::SubjectRecord& record) = 0;
    // True while a current subject is selected.
    virtual bool KelsaPlatny() = 0;
    virtual void KelsaDataNameA(std::int32_t startTime, std::string& folder) = 0;
    // 0 cancel; kLoadFromSubjectFolder; anything else: the application's data folder.
    virtual int KLoadDialog() = 0;
    virtual void KelsaDirA(std::string& folder) = 0;
    virtual void KelsaPodlaDatA(const std::string& dataFilePath) = 0;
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
    virtual std::optional<std::string> recordSessionFile(const std::string& /*path*/, const SessionData& /*session*/,
                                                         std::string& /*identity*/, FileEvent /*event*/) {
        return std::nullopt;
    }
};

}  // namespace zvarne::files

#pragma once
// The subject library over the subject database: one current subject chosen
// in the subject dialog, a folder of its own for each subject inside the data
// folder, and every session saved or opened for a subject in the database's
// index. The dialogs come from a SubjectChooser.

#include <cstdint>
#include <optional>
#include <string>

#include "files/subject_library.h"
#include "subjects/subject_chooser.h"
#include "subjects/subject_database.h"

namespace zvarne::subjects {

class SqliteSubjectLibrary final : public files::SubjectLibrary {
public:
    explicit SqliteSubjectLibrary(SubjectChooser* chooser = nullptr) : chooser_(chooser) {}

    void setChooser(SubjectChooser* chooser) { chooser_ = chooser; }
    // False when KelsaInicA could not open the database; openError() says why.
    [[nodiscard]] bool isOpen() const { return open_; }
    [[nodiscard]] const std::string& openError() const { return openError_; }
    [[nodiscard]] const std::string& databasePath() const { return databasePath_; }
    [[nodiscard]] SubjectDatabase& database() { return database_; }
    // The current subject as the database holds it now; none when there is
    // none or another program removed it.
    [[nodiscard]] std::optional<StoredSubject> currentSubject();

    // Opens <subjectDataRoot>/subjects.sqlite; the database name is not used.
    void KelsaInicA(const std::string& subjectDataRoot, const std::string& databaseName) override;
    bool KSubjectDialog() override;
    void KelsaNaplnSDA(engine::SubjectRecord& record) override;
    bool KelsaPlatny() override;
    void KelsaDataNameA(std::int32_t startTime, std::string& folder) override;
    int KLoadDialog() override;
    void KelsaDirA(std::string& folder) override;
    void KelsaPodlaDatA(const std::string& dataFilePath) override;
    void KelsaKonvertSDA(const engine::SubjectRecord& record) override;
    // A saved file belongs to the current subject from then on; an opened one
    // joins the current subject's sessions unless it already belongs to a subject.
    std::optional<std::string> RecordSessionFile(const std::string& path, const files::SessionData& session,
                                                 FileEvent event) override;

private:
    // The subject's folder, made when missing; the data root without a subject.
    std::string folderOfCurrent();

    SubjectChooser* chooser_;
    SubjectDatabase database_;
    bool open_ = false;
    std::string openError_;
    std::string root_;
    std::string databasePath_;
    std::optional<std::int64_t> currentId_;
};

}  // namespace zvarne::subjects

#pragma once
// The subject library over the subject database: one current subject chosen
// in the subject dialog, a folder of its own for each subject, and every
// session saved or opened for a subject in the database's index. The
// database and the subjects' folders live in the data folder, beside the
// sessions they describe. The dialogs come from a SubjectChooser.

#include <cstdint>
#include <optional>
#include <string>

#include "subject_library/subject_library.h"
#include "subjects/subject_chooser.h"
#include "subjects/subject_database.h"

namespace zvarne::subjects {

class SqliteSubjectLibrary final : public subject_library::SubjectLibrary {
public:
    explicit SqliteSubjectLibrary(std::string dataFolder, SubjectChooser* chooser = nullptr)
        : root_(std::move(dataFolder)), chooser_(chooser) {}

    void setChooser(SubjectChooser* chooser) { chooser_ = chooser; }
    // Where the subject dialog reads and writes subjects; none: this library's own database.
    void setSubjectStore(SubjectStore* store) { store_ = store; }
    // False when KelsaInicA could not open the database; openError() says why.
    [[nodiscard]] bool isOpen() const { return open_; }
    [[nodiscard]] const std::string& openError() const { return openError_; }
    [[nodiscard]] const std::string& databasePath() const { return databasePath_; }
    [[nodiscard]] SubjectDatabase& database() { return database_; }
    // The current subject as the database holds it now; none when there is
    // none or another program removed it. While the database cannot be read
    // the subject stays current as it was last read.
    [[nodiscard]] std::optional<StoredSubject> currentSubject();
    std::string currentSubjectName() override;
    std::optional<std::int64_t> currentSubjectId() override { return currentId_; }
    // Makes the subject with this id current, as choosing it in the subject
    // dialog would. False when there is no such subject, or when the database
    // cannot be read (database().lastQueryFailed()).
    bool chooseSubject(std::int64_t id);

    // Opens <data folder>/subjects.sqlite. The subject root and the database
    // name the application hands over are not needed.
    void KelsaInicA(const std::string& subjectDataRoot, const std::string& databaseName) override;
    bool KSubjectDialog() override;
    void KelsaNaplnSDA(engine::SubjectRecord& record) override;
    bool KelsaPlatny() override;
    void KelsaDataNameA(std::string& folder) override;
    int KLoadDialog() override;
    void KelsaDirA(std::string& folder) override;
    // The file, picked outside the current subject's folder, is the current subject's.
    void KelsaPodlaDatA(const std::string& dataFilePath) override;
    void KelsaKonvertSDA(const engine::SubjectRecord& record) override;
    // A saved file belongs to the current subject from then on; an opened one
    // joins the current subject's sessions unless it already belongs to
    // another subject (or was handed over by KelsaPodlaDatA).
    std::optional<std::string> recordSessionFile(const std::string& path, const files::SessionData& session,
                                                 std::string& identity, FileEvent event) override;

private:
    // The subject's folder, made when missing; the data folder without a subject.
    std::string folderOfCurrent();

    std::string root_;
    SubjectChooser* chooser_;
    SubjectStore* store_ = nullptr;
    SubjectDatabase database_;
    bool open_ = false;
    std::string openError_;
    std::string databasePath_;
    std::optional<std::int64_t> currentId_;
    std::optional<StoredSubject> lastRead_;  // the current subject as last read
    std::string handedOverPath_;             // from KelsaPodlaDatA, for the next recordSessionFile
    std::string pendingProblem_;             // a failure the next recordSessionFile reports
};

}  // namespace zvarne::subjects

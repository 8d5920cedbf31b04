#pragma once
// A subject library that keeps one current subject in memory and answers every
// folder request with the one folder it was initialised with. Choosing a
// subject is delegated to a chooser (a dialog in the application, a script in
// tests); without one, KSubjectDialog confirms the current subject if any.

#include <functional>
#include <string>

#include "subject_library/subject_library.h"

namespace zvarne::subject_library {

class InMemorySubjectLibrary : public SubjectLibrary {
public:
    // Edits the given record in place; returns true when the user confirmed it.
    using Chooser = std::function<bool(engine::SubjectRecord&)>;

    void setChooser(Chooser chooser) { chooser_ = std::move(chooser); }
    [[nodiscard]] const std::string& folder() const { return folder_; }
    [[nodiscard]] const std::string& databaseName() const { return databaseName_; }

    void KelsaInicA(const std::string& subjectDataRoot, const std::string& databaseName) override;
    bool KSubjectDialog() override;
    void KelsaNaplnSDA(engine::SubjectRecord& record) override;
    bool KelsaPlatny() override;
    void KelsaDataNameA(std::string& folder) override;
    int KLoadDialog() override;
    void KelsaDirA(std::string& folder) override;
    void KelsaPodlaDatA(const std::string& dataFilePath) override;
    void KelsaKonvertSDA(const engine::SubjectRecord& record) override;
    std::string currentSubjectName() override { return hasCurrent_ ? current_.name : std::string(); }

private:
    std::string folder_;
    std::string databaseName_;
    engine::SubjectRecord current_;
    bool hasCurrent_ = false;
    Chooser chooser_;
};

}  // namespace zvarne::subject_library

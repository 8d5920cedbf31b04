#pragma once
// The two windows of the subject library, as the library sees them: the
// subject dialog works on the database (list, search, new, edit, delete) and
// answers with the confirmed subject; the load dialog answers where to open
// from. The application shows them as dialogs; tests script them.

#include <cstdint>
#include <optional>
#include <string>

namespace zvarne::subjects {

class SubjectStore;

class SubjectChooser {
public:
    virtual ~SubjectChooser() = default;

    // The id of the subject the user confirmed, none when cancelled. The
    // current subject, if any, is the one selected when the dialog opens.
    virtual std::optional<std::int64_t> chooseSubject(SubjectStore& database, std::optional<std::int64_t> current) = 0;

    enum class LoadSource { Cancel, SubjectFolder, DataFolder };
    // `subjectName` is empty when there is no current subject.
    virtual LoadSource chooseLoadSource(const std::string& subjectName) = 0;
};

}  // namespace zvarne::subjects

#pragma once
// A copy of a session being saved that goes on elsewhere (a club station's
// outbox) only once the session's data file is whole. It is prepared before
// the file is written and confirmed after, so that a kill at any moment
// leaves either no copy or one whose file is whole; destroyed unconfirmed
// (the save failed) it is dropped.

#include <optional>
#include <string>

namespace zvarne::files {

class SessionCopy {
public:
    virtual ~SessionCopy() = default;
    // The data file is whole: the copy may go. The reason when it could not.
    [[nodiscard]] virtual std::optional<std::string> confirm() = 0;
};

}  // namespace zvarne::files

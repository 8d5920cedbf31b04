/*
 * Ties a club copy to each save of a session while the object lives: the constructor installs a
 * callback in the session, the destructor removes it, and push sends the outbox and corrects the
 * result for the last save.
 */
#include "cli/club_saving.h"

namespace zvarne::cli {

ClubSaving::ClubSaving(control::SessionState& session, club::ClubStation& station,
                       std::optional<std::int64_t> subjectId)
    : session_(session), station_(station) {
    session_.copySavedSession = [&station, subjectId, kept = kept_](
                                    const files::SessionData& saved, const std::vector<std::uint8_t>& traces,
                                    const std::string& identity,
                                    const std::string& dataFilePath) -> Result<std::unique_ptr<files::SessionCopy>> {
        *kept = false;
        if (!subjectId)
            return Fail("the session's subject is not one of the club's subjects: it is not sent to the club database");
        // The flag was cleared at the start of the call, so a copy that fails here cannot inherit
        // true from an earlier save. The station is captured by reference and must outlive this
        // object.
        auto copy = station.prepareCopy(saved, traces, identity, *subjectId, dataFilePath);
        *kept = copy.ok();
        return copy;
    };
}

ClubSaving::~ClubSaving() { session_.copySavedSession = nullptr; }

club::ClubStation::Saved ClubSaving::push() const {
    club::ClubStation::Saved saved = station_.pushSaved();
    saved.kept = *kept_;
    // The save has said why its copy was not kept; what was sent then is other sessions.
    if (!saved.kept) saved.message = "this session is not sent to the club database";
    return saved;
}

}  // namespace zvarne::cli

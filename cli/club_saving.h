#pragma once
// Saves of a command that works for a club go there the way the window's do:
// each one's copy waits in the station's outbox, unsent until its data file
// is whole, and a push after the save sends what waits.

#include <cstdint>
#include <memory>
#include <optional>

#include "club/club_station.h"
#include "control/session/session_state.h"

namespace zvarne::cli {

class ClubSaving {
public:
    // From now on each save of `session` keeps a copy for the club, for
    // `subjectId` (none: the session has no subject of the club, and the
    // save says so).
    ClubSaving(control::SessionState& session, club::ClubStation& station, std::optional<std::int64_t> subjectId);
    ~ClubSaving();
    ClubSaving(const ClubSaving&) = delete;
    ClubSaving& operator=(const ClubSaving&) = delete;

    // Whether the last save's copy waits in the outbox (false: it will not reach the club).
    [[nodiscard]] bool kept() const { return *kept_; }
    // After a save: sends what waits; what happened, in one line.
    [[nodiscard]] club::ClubStation::Saved push() const;

private:
    control::SessionState& session_;
    club::ClubStation& station_;
    std::shared_ptr<bool> kept_ = std::make_shared<bool>(false);
};

}  // namespace zvarne::cli

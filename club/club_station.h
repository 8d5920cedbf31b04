#pragma once
// One station of a club: the club's server by its URL, and what the station
// keeps in its data folder's club/ folder: the copy of the club's subjects
// (measuring and saving go on while the server is away), their sessions'
// history, the outbox of saves the server has not confirmed, and the
// station's name.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "club/club_database.h"
#include "club/club_outbox.h"
#include "files/data_file.h"

namespace zvarne::subjects {
class SubjectDatabase;
}

namespace zvarne::club {

inline constexpr const char* kClubFolderName = "club";
inline constexpr const char* kOutboxFolderName = "outbox";
inline constexpr const char* kStationFileName = "station";
// The id of the club whose subjects and waiting sessions the folder holds.
inline constexpr const char* kClubIdFileName = "club-id";

class ClubStation {
public:
    ClubStation(std::string url, const std::string& dataFolder);

    [[nodiscard]] const std::string& url() const { return url_; }
    // <data folder>/club: the subject library of a club station lives here.
    [[nodiscard]] const std::string& folder() const { return folder_; }
    [[nodiscard]] ClubOutbox& outbox() { return outbox_; }
    [[nodiscard]] std::string stationName() const;

    // Connects when not connected; on failure unreachable() says whether the
    // server was away. The folder belongs to the first club it connects to:
    // another club's server is refused, so that no subject or session
    // crosses from one club to another.
    Status connect();
    [[nodiscard]] ClubDatabase& database() { return database_; }
    [[nodiscard]] bool unreachable() const { return database_.unreachable(); }

    // The copy of the club's subjects becomes what the server holds now: the subjects as read.
    Result<std::vector<ClubSubject>> refreshSubjects(subjects::SubjectDatabase& copy);

    // A session about to be saved to `dataFilePath` with its trace file's bytes, for the club's subject:
    // its copy waits in the outbox and is sent once confirmed (its file whole).
    [[nodiscard]] Result<std::unique_ptr<files::SessionCopy>> prepareCopy(const files::SessionData& session,
                                                                          std::vector<std::uint8_t> traces,
                                                                          const std::string& identity,
                                                                          std::int64_t subjectId,
                                                                          const std::string& dataFilePath);

    // What a push after a save did, in one line for the user.
    struct Saved {
        bool kept = false;  // in the outbox, or sent
        ClubOutbox::Sent sent;
        std::string message;
    };
    // Sends what waits after a save whose copy was kept.
    Saved pushSaved();
    // A session was saved (without a data file of its own): it waits in the
    // outbox at once, then everything waiting is sent.
    Saved sessionSaved(const files::SessionData& session, const std::string& identity, std::int64_t subjectId);

    // Settles what a kill left pending, then sends what waits.
    ClubOutbox::Sent push();
    // Whether the server answers now, on the kept connection or a fresh one.
    Status stillThere();

private:
    ClubOutbox::Sent sendWaiting();
    Status belongsHere();

    std::string url_;
    std::string folder_;
    ClubOutbox outbox_;
    ClubDatabase database_;
    bool connected_ = false;
};

// The station's name in the club: kept in `file`, made from the host's name
// and a random suffix the first time, so that two data folders on one
// computer are two stations. A user may write another name into the file.
[[nodiscard]] std::string StationName(const std::string& file);

// "1 session" / "2 sessions".
[[nodiscard]] std::string Sessions(std::size_t count);

}  // namespace zvarne::club

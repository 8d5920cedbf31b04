#pragma once
// The sessions a station saved and the club's server has not confirmed yet:
// one file each in the station's outbox folder, written atomically before
// anything is sent and removed only after the server stored the save (or
// already had it). It survives restarts and kills; sending twice is harmless.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "club/club_database.h"
#include "files/data_file.h"

namespace zvarne::club {

class ClubOutbox {
public:
    explicit ClubOutbox(std::string folder) : folder_(std::move(folder)) {}

    [[nodiscard]] const std::string& folder() const { return folder_; }
    // Keeps the save; false with `why` when it could not be written.
    bool add(const ClubSession& session, std::string& why);
    // Keeps a session just saved for the club's subject, stamped now; the
    // reason when it could not be kept (it will then not reach the club).
    std::optional<std::string> keep(const files::SessionData& session, const std::string& identity,
                                    const std::string& station, std::int64_t subjectId);
    // The waiting saves' files, oldest first.
    [[nodiscard]] std::vector<std::string> waiting() const;
    [[nodiscard]] std::size_t count() const { return waiting().size(); }

    struct Sent {
        int sent = 0;     // stored now, or found stored already
        int waiting = 0;  // left for later
        bool unreachable = false;
        std::vector<std::string> problems;  // a save the server refused, or an unreadable file
    };
    // Sends what waits, oldest first, until the server cannot be reached.
    Sent send(ClubDatabase& database);

private:
    std::string folder_;
};

// The bytes of one waiting save and back; none when they are not one whole.
[[nodiscard]] std::vector<std::uint8_t> EncodeOutboxItem(const ClubSession& session);
[[nodiscard]] std::optional<ClubSession> DecodeOutboxItem(const std::vector<std::uint8_t>& bytes);

}  // namespace zvarne::club

#pragma once
// The sessions a station saved and the club's server has not confirmed yet:
// one file each in the station's outbox folder, written atomically before
// anything is sent and removed only after the server stored the save (or
// already had it). It survives restarts and kills; sending twice is harmless.
//
// A save on its way to a data file waits as a pending item beside them and
// is sent only once its file is whole: a kill between the file and the item
// can then neither lose the session for the club nor send one that was never
// saved. The next push settles what a kill left pending.
//
// Each item carries a CRC-32 over all of its bytes, and the data file inside
// must agree with what the item says of it: a damaged item stays with a
// message and is never sent.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "club/club_database.h"
#include "files/data_file.h"
#include "files/session_copy.h"

namespace zvarne::club {

// A saved session as it waits: what is sent, and the data file it was saved to.
struct OutboxItem {
    ClubSession session;
    std::string dataFilePath;  // empty: kept without a file of its own
};

// The session just saved with its trace file's bytes (empty: none), for the club's subject, stamped now.
[[nodiscard]] ClubSession MakeClubSession(const files::SessionData& session, std::vector<std::uint8_t> traces,
                                          const std::string& identity, const std::string& station,
                                          std::int64_t subjectId);

class ClubOutbox {
public:
    explicit ClubOutbox(std::string folder) : folder_(std::move(folder)) {}

    [[nodiscard]] const std::string& folder() const { return folder_; }
    // Keeps the save, ready to send.
    Status add(const ClubSession& session);
    // Keeps a save about to be written to `dataFilePath`: it is sent once
    // confirmed, and dropped when the copy goes unconfirmed.
    [[nodiscard]] Result<std::unique_ptr<files::SessionCopy>> prepare(const ClubSession& session,
                                                                      const std::string& dataFilePath);

    struct Listing {
        std::vector<std::string> files;  // oldest first
        std::string problem;             // the folder could not be read; empty when it could
    };
    // The waiting saves' files. A folder that is not there yet holds none.
    [[nodiscard]] Listing list() const;
    [[nodiscard]] std::vector<std::string> waiting() const { return list().files; }
    [[nodiscard]] std::size_t count() const { return list().files.size(); }

    // Pending saves a kill left behind: one whose data file holds its bytes
    // joins the waiting ones, one whose file was never written goes (its
    // results are still in the journal). Left alone while a save is under
    // way. What could not be settled, one line each.
    std::vector<std::string> settle();

    struct Sent {
        int sent = 0;     // stored now, or found stored already
        int waiting = 0;  // left for later
        bool unreachable = false;
        std::string notConnected;  // why the server could not be reached or refused the station; empty when it did
        std::vector<std::string> problems;  // a save the server refused, a damaged item, an outbox not readable
    };
    // Sends what waits, oldest first, until the server cannot be reached.
    Sent send(ClubDatabase& database);

private:
    std::string folder_;
};

// The bytes of one waiting save and back; a failure saying why when they are not one whole.
[[nodiscard]] std::vector<std::uint8_t> EncodeOutboxItem(const OutboxItem& item);
[[nodiscard]] Result<OutboxItem> DecodeOutboxItem(const std::vector<std::uint8_t>& bytes);

}  // namespace zvarne::club

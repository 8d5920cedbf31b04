#include "club/club_station.h"

#include <filesystem>

#include "files/atomic_file.h"
#include "subjects/subject_database.h"

namespace zvarne::club {

std::string Sessions(std::size_t count) { return std::to_string(count) + (count == 1 ? " session" : " sessions"); }

ClubStation::ClubStation(std::string url, const std::string& dataFolder)
    : url_(std::move(url)), folder_(dataFolder + "/" + kClubFolderName), outbox_(folder_ + "/" + kOutboxFolderName) {}

std::string ClubStation::stationName() const { return StationName(folder_ + "/" + kStationFileName); }

bool ClubStation::connect() {
    if (connected_ && database_.connection().isOpen()) return true;
    connected_ = database_.open(url_) && belongsHere();
    return connected_;
}

bool ClubStation::belongsHere() {
    const std::string file = folder_ + "/" + kClubIdFileName;
    const auto kept = [&file] {
        const files::FileRead read = files::ReadWholeFile(file, 256);
        std::string id(read.bytes.begin(), read.bytes.end());
        while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
        return id;
    };
    std::string id = kept();
    if (id.empty()) {
        const std::string line = database_.clubId() + "\n";
        std::error_code ignored;
        std::filesystem::create_directories(folder_, ignored);
        // Two programs binding at once: the first id written holds.
        (void)files::WriteFileAtomically(file, std::vector<std::uint8_t>(line.begin(), line.end()), nullptr,
                                         files::Existing::Keep);
        id = kept();
    }
    if (id == database_.clubId()) return true;
    database_.refuse("the club database at this URL is another club's (" + database_.clubId() + ") than the one " +
                     folder_ + " holds subjects and sessions of (" + id +
                     "): to work for this club, move that folder aside first");
    return false;
}

bool ClubStation::refreshSubjects(subjects::SubjectDatabase& copy, std::string& why) {
    if (!connect()) {
        why = lastError();
        return false;
    }
    const auto subjects = database_.subjects();
    if (!subjects) {
        why = lastError();
        return false;
    }
    std::vector<std::pair<std::int64_t, engine::SubjectRecord>> records;
    records.reserve(subjects->size());
    for (const ClubSubject& s : *subjects) records.emplace_back(s.id, s.record);
    if (!copy.mirror(records)) {
        why = "cannot keep the club's subjects on this station: " + copy.lastError();
        return false;
    }
    return true;
}

ClubStation::Saved ClubStation::sessionSaved(const files::SessionData& session, const std::string& identity,
                                             std::int64_t subjectId) {
    Saved saved;
    if (const auto problem = outbox_.keep(session, identity, stationName(), subjectId)) {
        saved.message = *problem;
        return saved;
    }
    saved.kept = true;
    saved.sent = push();
    if (saved.sent.unreachable) {
        saved.message =
            "the club database is not reachable: " + Sessions(static_cast<std::size_t>(saved.sent.waiting)) +
            " waiting to be sent";
    } else if (!saved.sent.problems.empty()) {
        saved.message = "the club database did not take " + Sessions(saved.sent.problems.size()) + ": " +
                        saved.sent.problems.front();
    } else {
        saved.message = "sent to the club database";
    }
    return saved;
}

ClubOutbox::Sent ClubStation::push() {
    const bool reused = connected_ && database_.connection().isOpen();
    if (!connect()) {
        ClubOutbox::Sent nothing;
        nothing.waiting = static_cast<int>(outbox_.count());
        nothing.unreachable = unreachable();
        if (!nothing.unreachable) nothing.problems.push_back(lastError());
        return nothing;
    }
    ClubOutbox::Sent sent = outbox_.send(database_);
    if (sent.unreachable) {
        connected_ = false;
        // A connection kept from before may have gone stale (a server restarted meanwhile): one fresh try.
        if (reused && connect()) {
            sent = outbox_.send(database_);
            if (sent.unreachable) connected_ = false;
        }
    }
    return sent;
}

}  // namespace zvarne::club

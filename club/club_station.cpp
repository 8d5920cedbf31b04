#include "club/club_station.h"

#include <chrono>

#include "subjects/subject_database.h"

namespace zvarne::club {

std::string Sessions(std::size_t count) { return std::to_string(count) + (count == 1 ? " session" : " sessions"); }

ClubStation::ClubStation(std::string url, const std::string& dataFolder)
    : url_(std::move(url)), folder_(dataFolder + "/" + kClubFolderName), outbox_(folder_ + "/" + kOutboxFolderName) {}

std::string ClubStation::stationName() const { return StationName(folder_ + "/" + kStationFileName); }

bool ClubStation::connect() {
    if (connected_ && database_.connection().isOpen()) return true;
    connected_ = database_.open(url_);
    return connected_;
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
    if (identity.empty()) {
        saved.message = "the session has no entry in this station's history and cannot be sent to the club database";
        return saved;
    }
    ClubSession send;
    send.identity = identity;
    send.station = stationName();
    send.subjectId = subjectId;
    send.subjectName = session.subject.name;
    send.savedAtMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    send.data = files::EncodeDataFile(session);
    std::string why;
    if (!outbox_.add(send, why)) {
        saved.message = "the session could not be kept for the club database: " + why;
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
    if (!connect()) {
        ClubOutbox::Sent nothing;
        nothing.waiting = static_cast<int>(outbox_.count());
        nothing.unreachable = unreachable();
        if (!nothing.unreachable) nothing.problems.push_back(lastError());
        return nothing;
    }
    ClubOutbox::Sent sent = outbox_.send(database_);
    if (sent.unreachable) connected_ = false;
    return sent;
}

}  // namespace zvarne::club

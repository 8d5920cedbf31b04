#include "club/club_station.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>

#include "files/atomic_file.h"
#include "subjects/subject_database.h"

namespace zvarne::club {
namespace {

// The first line of a small file of ours; empty when there is none.
std::string FirstLine(const std::string& file) {
    const files::FileRead read = files::ReadWholeFile(file, 256);
    std::string line(read.bytes.begin(), read.bytes.end());
    line = line.substr(0, line.find('\n'));
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return line;
}

// The line `file` holds; `line` when it held none. Of two programs writing at
// once, the first line written holds for both.
std::string ClaimedLine(const std::string& file, const std::string& line) {
    if (std::string kept = FirstLine(file); !kept.empty()) return kept;
    std::error_code ignored;  // a folder that cannot be made fails the write, which is then tried again next time
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
    const std::string written = line + "\n";
    (void)files::WriteFileAtomically(file, std::vector<std::uint8_t>(written.begin(), written.end()), nullptr,
                                     files::Existing::Keep);
    const std::string kept = FirstLine(file);
    return kept.empty() ? line : kept;
}

}  // namespace

std::string StationName(const std::string& file) {
    if (std::string kept = FirstLine(file); !kept.empty()) return ClubText(kept);
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0 || host[0] == 0) std::snprintf(host, sizeof host, "station");
    std::random_device random;
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
    return ClubText(ClaimedLine(file, std::string(host) + "-" + suffix));
}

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
    const std::string id = ClaimedLine(folder_ + "/" + kClubIdFileName, database_.clubId());
    if (id == database_.clubId()) return true;
    database_.refuse("the club database at this URL is another club's (" + database_.clubId() + ") than the one " +
                     folder_ + " holds subjects and sessions of (" + id +
                     "): to work for this club, move that folder aside first");
    return false;
}

std::optional<std::vector<ClubSubject>> ClubStation::refreshSubjects(subjects::SubjectDatabase& copy,
                                                                     std::string& why) {
    if (!connect()) {
        why = lastError();
        return std::nullopt;
    }
    auto subjects = database_.subjects();
    if (!subjects) {
        why = lastError();
        return std::nullopt;
    }
    std::vector<std::pair<std::int64_t, engine::SubjectRecord>> records;
    records.reserve(subjects->size());
    for (const ClubSubject& s : *subjects) records.emplace_back(s.id, s.record);
    if (!copy.mirror(records)) {
        why = "cannot keep the club's subjects on this station: " + copy.lastError();
        return std::nullopt;
    }
    return subjects;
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

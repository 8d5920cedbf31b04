#include "club/club_station.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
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
    (void)files::WriteFileAtomically(file, std::vector<std::uint8_t>(written.begin(), written.end()),
                                     files::Existing::Keep);
    const std::string kept = FirstLine(file);
    return kept.empty() ? line : kept;
}

constexpr std::size_t kMaxClubIdBytes = 256;

// The id in a club-id file: one line of letters, digits and dashes (the
// server makes a UUID); empty when the file holds anything else.
std::string ClubIdIn(const std::vector<std::uint8_t>& bytes) {
    std::string id(bytes.begin(), bytes.end());
    if (!id.empty() && id.back() == '\n') id.pop_back();
    if (!id.empty() && id.back() == '\r') id.pop_back();
    if (id.empty() || id.size() > 64) return {};
    for (const char c : id)
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '-') return {};
    return id;
}

std::string ReadProblemText(files::ReadProblem problem) {
    switch (problem) {
    case files::ReadProblem::NotARegularFile: return "it is no regular file";
    case files::ReadProblem::TooLarge: return "it is far too long for a club id";
    case files::ReadProblem::CannotOpen: return "it cannot be opened";
    case files::ReadProblem::ReadFailed: return "reading it failed";
    case files::ReadProblem::Missing: return "it is missing";
    case files::ReadProblem::None: break;
    }
    return "unknown";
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

Status ClubStation::connect() {
    if (connected_ && database_.connection().isOpen()) return {};
    Status opened = database_.open(url_);
    if (opened) opened = belongsHere();
    connected_ = opened.ok();
    return opened;
}

Status ClubStation::belongsHere() {
    const std::string file = folder_ + "/" + kClubIdFileName;
    files::FileRead read = files::ReadWholeFile(file, kMaxClubIdBytes);
    if (read.problem == files::ReadProblem::Missing) {
        // The first club this folder connects to claims it; of two programs claiming at once, the first wins.
        std::error_code ignored;  // a folder that cannot be made fails the write, and the read after it says so
        std::filesystem::create_directories(folder_, ignored);
        const std::string line = database_.clubId() + "\n";
        (void)files::WriteFileAtomically(file, std::vector<std::uint8_t>(line.begin(), line.end()),
                                         files::Existing::Keep);
        read = files::ReadWholeFile(file, kMaxClubIdBytes);
    }
    // Anything but a readable, valid id sends nothing: it may be another club's folder.
    const std::string id = read.ok() ? ClubIdIn(read.bytes) : std::string();
    if (id.empty())
        return database_.refuse(
            file + (read.ok() ? " holds no valid club id" : " cannot be read (" + ReadProblemText(read.problem) + ")") +
            ": nothing is sent from this folder until it holds the id of its club, or is moved aside");
    if (id == database_.clubId()) return {};
    return database_.refuse("the club database at this URL is another club's (" + database_.clubId() +
                            ") than the one " + folder_ + " holds subjects and sessions of (" + id +
                            "): to work for this club, move that folder aside first");
}

Result<std::vector<ClubSubject>> ClubStation::refreshSubjects(subjects::SubjectDatabase& copy) {
    if (const Status connected = connect(); !connected) return Fail(connected.error());
    auto subjects = database_.subjects();
    if (!subjects) return subjects;
    std::vector<std::pair<std::int64_t, engine::SubjectRecord>> records;
    records.reserve(subjects->size());
    for (const ClubSubject& s : *subjects) records.emplace_back(s.id, s.record);
    if (!copy.mirror(records)) return Fail("cannot keep the club's subjects on this station: " + copy.lastError());
    return subjects;
}

Result<std::unique_ptr<files::SessionCopy>> ClubStation::prepareCopy(const files::SessionData& session,
                                                                     std::vector<std::uint8_t> traces,
                                                                     const std::string& identity,
                                                                     std::int64_t subjectId,
                                                                     const std::string& dataFilePath) {
    auto copy =
        outbox_.prepare(MakeClubSession(session, std::move(traces), identity, stationName(), subjectId), dataFilePath);
    if (!copy) return Fail("the session could not be kept for the club database: " + copy.error());
    return copy;
}

ClubStation::Saved ClubStation::pushSaved() {
    Saved saved;
    saved.kept = true;
    saved.sent = push();
    const std::string waiting = Sessions(static_cast<std::size_t>(saved.sent.waiting)) + " waiting to be sent";
    if (saved.sent.unreachable && database_.connection().lastFailureWasInterrupt()) {
        saved.message = "interrupted: " + waiting;
    } else if (saved.sent.unreachable) {
        saved.message = "the club database is not reachable: " + waiting;
    } else if (!saved.sent.problems.empty()) {
        saved.message = "not everything reached the club database: " + saved.sent.problems.front();
    } else {
        saved.message = "sent to the club database";
    }
    return saved;
}

ClubStation::Saved ClubStation::sessionSaved(const files::SessionData& session, const std::string& identity,
                                             std::int64_t subjectId) {
    const auto copy = prepareCopy(session, {}, identity, subjectId, {});
    const auto problem = copy ? (*copy)->confirm() : std::optional<std::string>(copy.error());
    if (problem) {
        Saved saved;
        saved.message = *problem;
        return saved;
    }
    return pushSaved();
}

ClubOutbox::Sent ClubStation::push() {
    // What a kill left between a save and its confirmation is settled first, server or not.
    const std::vector<std::string> unsettled = outbox_.settle();
    ClubOutbox::Sent sent = sendWaiting();
    // An outbox that cannot be read is said once, not by settling and again by sending.
    for (auto it = unsettled.rbegin(); it != unsettled.rend(); ++it)
        if (std::find(sent.problems.begin(), sent.problems.end(), *it) == sent.problems.end())
            sent.problems.insert(sent.problems.begin(), *it);
    return sent;
}

Status ClubStation::stillThere() {
    if (Status connected = connect(); !connected) return connected;
    if (database_.connection().execute("SELECT 1")) return {};
    connected_ = false;
    return connect();  // a server restarted meanwhile answers on a fresh connection
}

ClubOutbox::Sent ClubStation::sendWaiting() {
    const bool reused = connected_ && database_.connection().isOpen();
    if (const Status connected = connect(); !connected) {
        ClubOutbox::Sent nothing;
        const ClubOutbox::Listing listing = outbox_.list();
        nothing.waiting = static_cast<int>(listing.files.size());
        if (!listing.problem.empty()) nothing.problems.push_back(listing.problem);
        nothing.unreachable = unreachable();
        nothing.notConnected = connected.error();
        if (!nothing.unreachable) nothing.problems.push_back(connected.error());
        return nothing;
    }
    ClubOutbox::Sent sent = outbox_.send(database_);
    if (sent.unreachable) {
        connected_ = false;
        // A connection kept from before may have gone stale (a server restarted meanwhile): one fresh try.
        // Not after a server that stopped answering, nor after an interrupt: that would only wait twice.
        const PgConnection& link = database_.connection();
        if (reused && !link.lastFailureWasTimeout() && !link.lastFailureWasInterrupt()) {
            if (const Status again = connect(); !again) {
                // The fresh try's reason is the one to tell: it may be a refusal rather than an outage.
                sent.unreachable = unreachable();
                sent.notConnected = again.error();
                if (!sent.unreachable) sent.problems.push_back(again.error());
            } else {
                sent = outbox_.send(database_);
                if (sent.unreachable) connected_ = false;
            }
        }
    }
    return sent;
}

}  // namespace zvarne::club

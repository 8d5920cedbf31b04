/*
 * Lets the subject dialog work on the club's subjects through one station: lists and lookups are
 * answered from the local copy, while edits go to the server, and a successful one is followed by
 * a fresh reading. That reading also fills read_, whose revisions update() and remove() send
 * along, so a subject must have been read before it can be changed. Failures share quietUntil_,
 * which only list() obeys; an edit tries the server even within the quiet time.
 */
#include "club/club_subject_store.h"

namespace zvarne::club {

bool ClubSubjectStore::connected() {
    const Status connected = station_.connect();
    if (connected) {
        quietUntil_ = {};
        return true;
    }
    lastError_ = connected.error();
    noteAway();
    return false;
}

void ClubSubjectStore::noteAway() {
    // A refusal by a server that did answer leaves quietUntil_ as it was. Example: away at 100 s,
    // lists before 110 s skip refresh(), unless an edit connects first and clears it.
    if (station_.unreachable()) quietUntil_ = std::chrono::steady_clock::now() + kQuietAfterAway;
}

bool ClubSubjectStore::refresh() {
    const auto subjects = station_.refreshSubjects(copy_);
    if (!subjects) {
        lastError_ = subjects.error();
        noteAway();
        return false;
    }
    quietUntil_ = {};
    // Emptied only after a successful reading, so a failed one keeps the older revisions.
    read_.clear();
    for (const ClubSubject& s : *subjects) read_[s.id] = s;
    return true;
}

std::vector<subjects::StoredSubject> ClubSubjectStore::list(const std::string& search) {
    // While the server is away the copy is what the station has: it is listed, and says nothing failed.
    const bool fromServer = std::chrono::steady_clock::now() >= quietUntil_ && refresh();
    std::vector<subjects::StoredSubject> subjects = copy_.list(search);
    // Speaks of the copy alone: after a failed refresh() it can be false while lastError_ holds
    // the server's reason.
    lastQueryFailed_ = copy_.lastQueryFailed();
    if (lastQueryFailed_) lastError_ = copy_.lastError();
    // The club's sessions count, every station's; this station's own while the server is away.
    for (subjects::StoredSubject& s : subjects) {
        const auto server = read_.find(s.id);
        if (!fromServer || server == read_.end()) continue;
        s.sessions = server->second.sessions;
        s.lastSessionStart = server->second.lastSessionStart;
    }
    return subjects;
}

std::optional<subjects::StoredSubject> ClubSubjectStore::find(std::int64_t id) {
    auto found = copy_.find(id);
    lastQueryFailed_ = copy_.lastQueryFailed();
    return found;
}

std::optional<std::int64_t> ClubSubjectStore::add(const engine::SubjectRecord& record) {
    if (!connected()) return std::nullopt;
    const auto added = station_.database().addSubject(record);
    if (!added) {
        lastError_ = added.error();
        noteAway();
        return std::nullopt;
    }
    (void)refresh();
    // The server has the subject by now, so its id is returned even when the reading after it
    // failed.
    return added->id;
}

bool ClubSubjectStore::update(std::int64_t id, const engine::SubjectRecord& record) {
    if (!connected()) return false;
    const auto read = read_.find(id);
    if (read == read_.end()) {
        lastError_ = "the club's subjects have not been read since the club database was reached: open the list again";
        return false;
    }
    const Status edited = station_.database().updateSubject(id, read->second.revision, record);
    lastError_ = edited.error();
    if (!edited && station_.unreachable()) {
        noteAway();  // no second wait for a reading that would not come either
        return false;
    }
    (void)refresh();  // shows the newer edit, or that it is gone
    // The edit's own outcome; a failed reading after it changes lastError_ but not this answer.
    return edited.ok();
}

bool ClubSubjectStore::remove(std::int64_t id) {
    if (!connected()) return false;
    const auto read = read_.find(id);
    if (read == read_.end()) {
        lastError_ = "the club's subjects have not been read since the club database was reached: open the list again";
        return false;
    }
    const Status removed = station_.database().removeSubject(id, read->second.revision);
    lastError_ = removed.error();
    if (!removed && station_.unreachable()) {
        noteAway();
        return false;
    }
    (void)refresh();
    return removed.ok();
}

}  // namespace zvarne::club

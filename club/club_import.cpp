/*
 * Brings a station's own subjects and their saved sessions into the club. It connects and reads
 * both subject lists before changing anything, then matches each local subject to a club subject
 * or adds it, and prepares its sessions under the club's id. Failing to connect, to read a list or
 * to add a subject ends the import, and the result still holds what was done until then. Trouble
 * with a single session is only noted, and the loop goes on.
 */
#include "club/club_import.h"

#include <algorithm>
#include <optional>

#include "files/data_file.h"
#include "files/session_traces.h"
#include "subjects/subject_database.h"

namespace zvarne::club {
namespace {

// The same person: the same name (any case) and the same sex and age.
bool SamePerson(const engine::SubjectRecord& a, const engine::SubjectRecord& b) {
    // Equal sizes are also what keeps std::equal below inside b's name, since it reads as many
    // characters there as a's name has.
    if (a.name.size() != b.name.size() || a.sex != b.sex || a.age != b.age) return false;
    return std::equal(a.name.begin(), a.name.end(), b.name.begin(), [](char x, char y) {
        // Folds only A to Z: ANNA matches Anna, while accented letters must be the same byte for
        // byte.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

}  // namespace

StationImport ImportStation(ClubStation& station, subjects::SubjectDatabase& own) {
    StationImport result;
    if (const Status connected = station.connect(); !connected) {
        result.failure = connected.error();
        return result;
    }
    const std::vector<subjects::StoredSubject> mine = own.list();
    // An empty list can mean no subjects or a failed read, so the failure has to be asked for.
    if (own.lastQueryFailed()) {
        result.failure = "cannot read this station's own subjects: " + own.lastError();
        return result;
    }
    auto club = station.database().subjects();
    if (!club) {
        result.failure = club.error();
        return result;
    }
    for (const subjects::StoredSubject& subject : mine) {
        const auto same = std::find_if(club->begin(), club->end(),
                                       [&](const ClubSubject& c) { return SamePerson(c.record, subject.record); });
        ImportedSubject imported{subject.record.name, subject.id, 0};
        if (same != club->end()) {
            imported.clubId = same->id;
            result.matched.push_back(imported);
        } else {
            const auto added = station.database().addSubject(subject.record);
            if (!added) {
                // Without a club id the subject's sessions could not be assigned, so the import
                // stops here.
                result.failure = added.error();
                return result;
            }
            imported.clubId = added->id;
            club->push_back(*added);  // a second local subject of the same person matches it
            result.copied.push_back(imported);
        }
        const std::vector<subjects::SessionEntry> sessions = own.sessionsOf(subject.id);
        // Not fatal, unlike the subject list: the sessions that could be read are still handled
        // below.
        if (own.lastQueryFailed())
            result.problems.push_back("the sessions of " + subject.record.name +
                                      " cannot all be read from this "
                                      "station's subject database: " +
                                      own.lastError());
        for (const subjects::SessionEntry& entry : sessions) {
            files::SessionData session;
            const Status read = files::ReadDataFile(entry.path, session);
            if (!read.ok()) {
                result.problems.push_back(entry.path + " is not sent: " + read.error());
                continue;
            }
            // A session the history has not named gets a name from its file, the same at every import.
            const std::string identity = entry.identity.empty() ? "file:" + entry.path : entry.identity;
            // The traces saved beside the file go with it; a trace file that cannot be read leaves them out.
            files::SessionTraces traces;
            (void)files::ReadSessionTraces(entry.path, session, traces);
            const auto copy = station.prepareCopy(session, files::SessionTraceFileBytes(session, traces), identity,
                                                  imported.clubId, entry.path);
            // Both steps end in one optional text: the error when the copy could not be prepared,
            // otherwise whatever confirm() reports. Only a copy that passes both is counted.
            const auto problem = copy ? (*copy)->confirm() : std::optional<std::string>(copy.error());
            if (problem) {
                result.problems.push_back(entry.path + ": " + *problem);
                continue;
            }
            ++result.sessionsQueued;
        }
    }
    return result;
}

}  // namespace zvarne::club

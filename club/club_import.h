#pragma once
// A station that measured on its own before it joined a club brings its
// subjects and their saved sessions along: each subject is matched with the
// club's by name, sex and age (never added twice), or added; each saved
// session its history lists waits in the outbox for the club's subject.

#include <cstdint>
#include <string>
#include <vector>

#include "club/club_station.h"

namespace zvarne::subjects {
class SubjectDatabase;
}

namespace zvarne::club {

struct ImportedSubject {
    std::string name;
    std::int64_t ownId = 0;   // in the station's own subject database
    std::int64_t clubId = 0;  // in the club
};

struct StationImport {
    std::vector<ImportedSubject> copied;   // added to the club
    std::vector<ImportedSubject> matched;  // the club had them already
    int sessionsQueued = 0;
    std::vector<std::string> problems;  // a session file that could not be read or kept, one line each
    std::string failure;                // the club could not be read or written: nothing (more) was done
};

// Brings the subjects of `own` and their saved sessions into the station's club.
[[nodiscard]] StationImport ImportStation(ClubStation& station, subjects::SubjectDatabase& own);

}  // namespace zvarne::club

#pragma once
// What the web view reads of the club's results, each in one statement that
// touches only the rows it shows: a subject's sessions (their newest saves)
// with the figures of their correct answers, a subject's best series, and
// one stored save with its data file's bytes and, where kept, its traces.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"

namespace zvarne::club {

class ClubDatabase;

// The correct answers to one stimulus in a session: how many, their mean reaction time and its spread.
struct StimulusFigures {
    std::int64_t answers = 0;
    double meanReactionMs = 0;
    std::optional<double> sdReactionMs;  // none with fewer than two answers
};

struct SubjectSession {
    std::int64_t id = 0;  // the newest save's id, as `club sessions` prints it
    std::string station;
    std::int64_t startTime = 0;  // seconds since 1970 UTC, the start of its latest serie
    std::int64_t series = 0;
    std::int64_t tests = 0;
    StimulusFigures lunge;
    StimulusFigures bounceAndLunge;
    // Over both stimuli's correct answers; none without any.
    std::optional<double> meanReactionMs;
    std::optional<double> meanTotalMs;
};

// A number that changes whenever what the results show changes (a session sent, mended or
// removed, a subject edited): what was read at one number is still true while it stays.
[[nodiscard]] Result<std::int64_t> ReadResultsVersion(ClubDatabase& database);

// A subject as its page names it, also one a coach removed since.
struct SubjectHeading {
    std::string name;
    bool removed = false;
};
[[nodiscard]] Result<std::optional<SubjectHeading>> ReadSubjectHeading(ClubDatabase& database, std::int64_t id);

// The subject's sessions, oldest first.
[[nodiscard]] Result<std::vector<SubjectSession>> ReadSubjectSessions(ClubDatabase& database, std::int64_t subjectId);

struct BestSerie {
    std::int64_t sessionId = 0;
    std::int64_t startTime = 0;  // the session's
    std::int32_t serie = 0;      // counted from 1
    std::int64_t answers = 0;
    double meanReactionMs = 0;
};
// The subject's series with the fastest mean reaction over their correct answers, best first.
[[nodiscard]] Result<std::vector<BestSerie>> ReadBestSeries(ClubDatabase& database, std::int64_t subjectId, int count);

struct StoredSession {
    std::int64_t id = 0;
    std::string identity;
    std::string station;
    std::int64_t subjectId = 0;
    std::string subjectName;
    std::int64_t savedAt = 0;  // seconds since 1970 UTC
    std::vector<std::uint8_t> data;
    std::vector<std::int64_t> serieStarts;  // seconds since 1970 UTC, 0: not known; empty: none known
    bool hasTraces = false;
    std::vector<std::uint8_t> traces;  // read only when asked for
};
// The save with this id (of `onlySubject`'s sessions, when given); none when the club holds no such save.
[[nodiscard]] Result<std::optional<StoredSession>> ReadStoredSession(ClubDatabase& database, std::int64_t id,
                                                                     bool withTraces,
                                                                     std::optional<std::int64_t> onlySubject = {});

}  // namespace zvarne::club

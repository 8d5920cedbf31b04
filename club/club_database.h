#pragma once
// The club's database on a PostgreSQL server, shared by every station: its
// subjects (edited by several stations at once, each edit checked against the
// revision it started from), every session each station saved with one row
// per test, and the figures the coach reads across stations.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "club/pg_connection.h"
#include "engine/subject_record.h"

namespace zvarne::club {

struct ClubSubject {
    std::int64_t id = 0;
    engine::SubjectRecord record;
    std::int32_t revision = 0;          // raised by every edit
    std::int64_t sessions = 0;          // on the server, from every station
    std::int64_t lastSessionStart = 0;  // seconds since 1970 UTC; 0: none
};

// One of a subject's sessions on the server for the progress chart: its start
// and the mean reaction time of its correct Lunge and Bounce-and-Lunge answers.
struct ClubSessionMean {
    std::int64_t startTime = 0;
    double meanReactionMs = 0;
};

// One saved session as a station sends it: the data file's bytes and where they come from.
struct ClubSession {
    std::string identity;  // the session's name in its station's history, the same at every save
    std::string station;
    std::int64_t subjectId = 0;
    std::string subjectName;
    std::int64_t savedAtMs = 0;  // ms since 1970 UTC on the station: the newest save is the session
    std::vector<std::uint8_t> data;
    // Each serie's start (seconds since 1970 UTC; 0: not known), which the
    // data file does not hold; empty when none is known.
    std::vector<std::int64_t> serieStarts;
    // The bytes of the session's trace file as saved with it; empty when it kept none.
    std::vector<std::uint8_t> traces;
};

// One session on the server, its newest save.
struct ClubSessionRow {
    std::int64_t id = 0;
    std::string identity;
    std::string station;
    std::int64_t subjectId = 0;
    std::string subjectName;
    std::int64_t startTime = 0;  // seconds since 1970 UTC, the start of the latest serie
    std::int64_t series = 0;
    std::int64_t tests = 0;
};

struct ClubCounts {
    std::int64_t subjects = 0;
    std::int64_t sessions = 0;
};

class ClubDatabase {
public:
    // Connects and checks the schema. Fails when the server cannot be reached
    // (unreachable() then says so) or holds another schema.
    Status open(const std::string& url);
    // Whether the last call that failed found the server away (rather than refusing).
    [[nodiscard]] bool unreachable() const { return unreachable_; }
    // The connection itself, for the club layer's own statements: the
    // program's other parts use what this class offers.
    [[nodiscard]] PgConnection& connection() { return connection_; }
    // How long a statement may take before the server counts as away, and a
    // flag (a signal's) that ends any wait at once.
    void setDeadline(std::chrono::milliseconds deadline) { connection_.setDeadline(deadline); }
    void setInterrupt(const std::atomic<bool>* flag) { connection_.setInterrupt(flag); }
    [[nodiscard]] bool isOpen() const { return connection_.isOpen(); }
    void close() { connection_.close(); }
    // The server and what it holds, read now: "SERVER: 2 subjects, 1 session".
    [[nodiscard]] Result<std::string> describe();
    // The club's id, read when connecting.
    [[nodiscard]] const std::string& clubId() const { return clubId_; }
    // Ends the connection with `why` as the reason (not a network problem).
    [[nodiscard]] Failure refuse(const std::string& why);

    [[nodiscard]] Result<ClubCounts> counts();

    // By name (any case), optionally those whose name contains `search`.
    [[nodiscard]] Result<std::vector<ClubSubject>> subjects(const std::string& search = {});
    // The subject, or none when the club has no such subject.
    [[nodiscard]] Result<std::optional<ClubSubject>> findSubject(std::int64_t id);
    [[nodiscard]] Result<ClubSubject> addSubject(const engine::SubjectRecord& record);
    // Writes the subject as edited from `revision`. Refused, with a message that
    // says so, when another station changed or removed it since.
    [[nodiscard]] Status updateSubject(std::int64_t id, std::int32_t revision, const engine::SubjectRecord& record);
    // Hides the subject as read at `revision`. Refused while the server holds
    // sessions of the subject: they are the club's measurements. Sessions a
    // station saved for it before are still taken.
    [[nodiscard]] Status removeSubject(std::int64_t id, std::int32_t revision);

    // Stores one save of a session with its tests in one transaction. A save
    // the server already holds changes nothing and counts as sent. On failure
    // unreachable() tells a server that is away from one that refused the save.
    enum class Sent { Stored, AlreadyThere };
    [[nodiscard]] Result<Sent> sendSession(const ClubSession& session);

    // The subject's sessions with answers, oldest first.
    [[nodiscard]] Result<std::vector<ClubSessionMean>> sessionMeans(std::int64_t subjectId);

    // Every session (its newest save), oldest first.
    [[nodiscard]] Result<std::vector<ClubSessionRow>> sessions(std::optional<std::int64_t> subjectId = {});

    // The failure "what: why" of the statement that just failed, noting
    // whether the server was away.
    [[nodiscard]] Failure noteFailure(const std::string& what);

private:
    // Inside a writing transaction: false, with the reason kept, when the schema is no longer this program's.
    bool schemaStillOurs();
    Failure whyNotChanged(std::int64_t id, std::int32_t revision);
    PgConnection connection_;
    std::string schemaProblem_;
    std::string clubId_;
    bool unreachable_ = false;
};

// A text as the server keeps it: valid UTF-8 (bytes of an old code page
// marked), without the NUL bytes a text column cannot hold.
[[nodiscard]] std::string ClubText(const std::string& text);

}  // namespace zvarne::club

/*
 * Runs one SELECT per call on the club database's connection and copies the rows into plain
 * structs. Columns are read by position, so a SELECT list and the indexes beneath it have to
 * change together. A statement that fails is reported through noteFailure, while a subject or save
 * that is not found is a successful, empty optional.
 */
#include "club/club_results.h"

#include "club/club_database.h"
#include "club/pg_connection.h"

namespace zvarne::club {
namespace {

// Keeps SQL null apart from a real 0: avg over no rows is null, not 0.
std::optional<double> OptionalReal(const PgResult& result, int row, int column) {
    if (result.isNull(row, column)) return std::nullopt;
    return result.real(row, column);
}

// Reads three neighbouring columns: count, mean, sample deviation. From column 5 that is 5, 6 and
// 7; the next stimulus starts at 8.
StimulusFigures FiguresAt(const PgResult& result, int row, int column) {
    StimulusFigures figures;
    figures.answers = result.integer(row, column);
    if (figures.answers > 0) figures.meanReactionMs = result.real(row, column + 1);
    // Tested for null by itself, since stddev_samp is null for a single answer too, where the
    // count is already above 0.
    figures.sdReactionMs = OptionalReal(result, row, column + 2);
    return figures;
}

// "{1,2,NULL}" as the text form of a bigint array gives; nulls (not known) as 0.
std::vector<std::int64_t> StartsOf(const std::string& array) {
    std::vector<std::int64_t> starts;
    // Keeps size() - 1 below from wrapping round on an empty string; "{}" passes and simply never
    // enters the loop.
    if (array.size() < 2) return starts;
    std::size_t at = 1;
    while (at < array.size() - 1) {
        // The last item has no comma after it, so find gives npos and the closing brace's position
        // is taken. In "{1,2,NULL}" the items end at 2, 4 and 9, and at = 10 then ends the loop.
        const std::size_t end = std::min(array.find(',', at), array.size() - 1);
        const std::string item = array.substr(at, end - at);
        starts.push_back(item == "NULL" ? 0 : std::strtoll(item.c_str(), nullptr, 10));
        at = end + 1;
    }
    return starts;
}

}  // namespace

// Read this before the results it is to stand for: a change in between then leaves an old number
// beside newer rows, which costs one more read, whereas the other order would keep old rows under
// the new number.
Result<std::int64_t> ReadResultsVersion(ClubDatabase& database) {
    PgResult found = database.connection().query("SELECT version FROM results_version");
    if (!found.ok() || found.rows() != 1) return database.noteFailure("cannot read the results' version");
    return found.integer(0, 0);
}

Result<std::optional<SubjectHeading>> ReadSubjectHeading(ClubDatabase& database, std::int64_t id) {
    PgResult found =
        database.connection().query("SELECT name, removed FROM subjects WHERE id = $1", {PgParam::integer(id)});
    if (!found.ok()) return database.noteFailure("cannot read subject " + std::to_string(id));
    if (found.rows() != 1) return std::optional<SubjectHeading>();
    return std::optional<SubjectHeading>(SubjectHeading{found.text(0, 0), found.text(0, 1) == "t"});
}

// The LATERAL part aggregates without GROUP BY, so it gives one row even for a session without
// correct answers, and the CROSS JOIN keeps that session. Its f.* fills columns 5 to 12.
Result<std::vector<SubjectSession>> ReadSubjectSessions(ClubDatabase& database, std::int64_t subjectId) {
    // session_sums holds each session's newest save, by subject.
    PgResult found = database.connection().query(
        "SELECT ss.session_id, s.station, extract(epoch FROM ss.start_time)::bigint, s.series, s.tests, f.*"
        " FROM session_sums ss JOIN sessions s ON s.id = ss.session_id"
        // Each session's own correct answers, read through its key: their rows lie together.
        " CROSS JOIN LATERAL (SELECT count(*) FILTER (WHERE t.action = 1),"
        "  avg(t.reaction_ms) FILTER (WHERE t.action = 1), stddev_samp(t.reaction_ms) FILTER (WHERE t.action = 1),"
        "  count(*) FILTER (WHERE t.action = 2), avg(t.reaction_ms) FILTER (WHERE t.action = 2),"
        "  stddev_samp(t.reaction_ms) FILTER (WHERE t.action = 2), avg(t.reaction_ms), avg(t.total_ms)"
        "  FROM tests t WHERE t.session_id = ss.session_id AND t.action IN (1, 2)) f"
        " WHERE ss.subject_id = $1 ORDER BY ss.start_time, ss.session_id",
        {PgParam::integer(subjectId)});
    if (!found.ok()) return database.noteFailure("cannot read the subject's sessions");
    std::vector<SubjectSession> sessions;
    sessions.reserve(static_cast<std::size_t>(found.rows()));
    for (int row = 0; row < found.rows(); ++row) {
        SubjectSession s;
        s.id = found.integer(row, 0);
        s.station = found.text(row, 1);
        s.startTime = found.integer(row, 2);
        s.series = found.integer(row, 3);
        s.tests = found.integer(row, 4);
        s.lunge = FiguresAt(found, row, 5);
        s.bounceAndLunge = FiguresAt(found, row, 8);
        // Averaged over the answers, not over the two means: one Lunge at 300 ms and three
        // Bounce-and-Lunge at 400 ms give 375, not 350.
        s.meanReactionMs = OptionalReal(found, row, 11);
        s.meanTotalMs = OptionalReal(found, row, 12);
        sessions.push_back(std::move(s));
    }
    return sessions;
}

// The mean comes from the stored sums: 2 lunges totalling 600 ms and 1 bounce of 450 ms give 1050
// / 3 = 350. The WHERE drops series without answers, which would divide by zero. Equal means go to
// the earlier session, then the lower serie.
Result<std::vector<BestSerie>> ReadBestSeries(ClubDatabase& database, std::int64_t subjectId, int count) {
    PgResult found = database.connection().query(
        "SELECT ss.session_id, extract(epoch FROM ss.start_time)::bigint, a.serie, a.lunges + a.bounces,"
        " (a.lunge_reaction_sum + a.bounce_reaction_sum)::double precision / (a.lunges + a.bounces) AS mean"
        " FROM session_sums ss JOIN serie_answers a ON a.session_id = ss.session_id"
        " WHERE ss.subject_id = $1 AND a.lunges + a.bounces > 0 ORDER BY mean, ss.start_time, a.serie LIMIT $2",
        {PgParam::integer(subjectId), PgParam::integer(count)});
    if (!found.ok()) return database.noteFailure("cannot read the subject's best series");
    std::vector<BestSerie> best;
    for (int row = 0; row < found.rows(); ++row)
        best.push_back({found.integer(row, 0), found.integer(row, 1), static_cast<std::int32_t>(found.integer(row, 2)),
                        found.integer(row, 3), found.real(row, 4)});
    return best;
}

// A null $3 switches the subject condition off; otherwise another subject's save looks just like
// an id that does not exist. The CASE on $2 keeps the trace bytes on the server unless asked for,
// while a separate column still tells whether there are any.
Result<std::optional<StoredSession>> ReadStoredSession(ClubDatabase& database, std::int64_t id, bool withTraces,
                                                       std::optional<std::int64_t> onlySubject) {
    PgResult found = database.connection().query(
        "SELECT id, identity, station, subject_id, subject_name, extract(epoch FROM saved_at)::bigint, data,"
        " (SELECT array_agg(coalesce(extract(epoch FROM u)::bigint, 0) ORDER BY n)"
        "  FROM unnest(serie_starts) WITH ORDINALITY AS x (u, n)),"
        " traces IS NOT NULL, CASE WHEN $2 THEN traces END FROM sessions"
        " WHERE id = $1 AND ($3::bigint IS NULL OR subject_id = $3)",
        {PgParam::integer(id), PgParam::text(withTraces ? "true" : "false"),
         onlySubject ? PgParam::integer(*onlySubject) : PgParam::null()});
    if (!found.ok()) return database.noteFailure("cannot read session " + std::to_string(id));
    if (found.rows() != 1) return std::optional<StoredSession>();
    StoredSession s;
    s.id = found.integer(0, 0);
    s.identity = found.text(0, 1);
    s.station = found.text(0, 2);
    s.subjectId = found.integer(0, 3);
    s.subjectName = found.text(0, 4);
    s.savedAt = found.integer(0, 5);
    s.data = found.bytes(0, 6);
    // array_agg over no elements is null, so both a null and an empty serie_starts leave the list
    // empty.
    if (!found.isNull(0, 7)) s.serieStarts = StartsOf(found.text(0, 7));
    s.hasTraces = found.text(0, 8) == "t";
    if (withTraces) s.traces = found.bytes(0, 9);
    return std::optional<StoredSession>(std::move(s));
}

}  // namespace zvarne::club

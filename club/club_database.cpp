/*
 * Runs the club's statements over one PostgreSQL connection and turns the rows into plain structs.
 * open() comes first: it connects, checks the schema and reads the club's id, and closes the
 * connection again if either of the last two fails. Reads are single queries, while each write
 * runs in a transaction that starts by checking the schema once more. Edits and removals name the
 * revision they started from, so a station working from an old copy changes nothing and is told
 * why. Failed statements go through noteFailure, which also records whether the server was away.
 */
#include "club/club_database.h"

#include <algorithm>

#include "club/club_schema.h"
#include "files/data_file.h"
#include "text/utf8_text.h"

namespace zvarne::club {
namespace {

// The subjects with how many sessions each has on the server, from every station.
constexpr const char* kSubjectSelect =
    "SELECT s.id, s.name, s.sex, s.age, s.weight, s.comment1, s.comment2, s.revision,"
    " coalesce(c.sessions, 0), coalesce(c.last_start, 0) FROM subjects s LEFT JOIN ("
    "  SELECT subject_id, count(*) AS sessions, extract(epoch FROM max(start_time))::bigint AS last_start"
    "  FROM current_sessions GROUP BY subject_id) c ON c.subject_id = s.id WHERE NOT s.removed";

// Columns are read by position, so two lists must keep this order: the one in kSubjectSelect and
// the RETURNING list in addSubject, which ends in two zeros because a new subject has no sessions
// yet.
ClubSubject SubjectAt(const PgResult& result, int row) {
    ClubSubject s;
    s.id = result.integer(row, 0);
    s.record.name = result.text(row, 1);
    s.record.sex = static_cast<std::int32_t>(result.integer(row, 2));
    s.record.age = static_cast<std::int32_t>(result.integer(row, 3));
    s.record.weight = static_cast<std::int32_t>(result.integer(row, 4));
    s.record.comment1 = result.text(row, 5);
    s.record.comment2 = result.text(row, 6);
    s.revision = static_cast<std::int32_t>(result.integer(row, 7));
    s.sessions = result.integer(row, 8);
    s.lastSessionStart = result.integer(row, 9);
    return s;
}

// Gives $1 to $6 in the order in which both the INSERT and the UPDATE use them; updateSubject
// appends the id and the revision as $7 and $8. A new field here shifts those numbers.
std::vector<PgParam> SubjectFields(const engine::SubjectRecord& record) {
    return {PgParam::text(ClubText(record.name)),
            PgParam::integer(record.sex),
            PgParam::integer(record.age),
            PgParam::integer(record.weight),
            PgParam::text(ClubText(record.comment1)),
            PgParam::text(ClubText(record.comment2))};
}

// An array of numbers in PostgreSQL's text form, made of integers only; NULL when there are none.
PgParam SerieStartsParam(const std::vector<std::int64_t>& starts) {
    if (starts.empty()) return PgParam::null();
    std::string array = "{";
    // Starts of 100, 0 and 250 become {100,0,250}. Integers need no quoting inside the array, and
    // the statement that takes this text casts it to bigint[].
    for (std::size_t i = 0; i < starts.size(); ++i) array += (i > 0 ? "," : "") + std::to_string(starts[i]);
    return PgParam::text(array + "}");
}

}  // namespace

std::string ClubText(const std::string& text) {
    // A NUL byte is valid UTF-8 and so can pass this step, which is why it is taken out separately
    // below.
    std::string valid = text::ValidUtf8(text);
    valid.erase(std::remove(valid.begin(), valid.end(), '\0'), valid.end());
    return valid;
}

Status ClubDatabase::open(const std::string& url) {
    if (!connection_.open(url)) {
        unreachable_ = connection_.lastFailureWasUnreachable();
        return Fail(
            (unreachable_ ? "the club database cannot be reached: " : "the club database refused the connection: ") +
            connection_.lastError());
    }
    const std::string problem = CheckClubSchema(connection_);
    if (!problem.empty()) {
        // Asked before close(), so that closing the connection cannot change the answer.
        unreachable_ = connection_.lastFailureWasUnreachable();
        connection_.close();
        return Fail(problem);
    }
    PgResult id = connection_.query("SELECT club_id FROM zvarne_schema LIMIT 1");
    if (!id.ok() || id.rows() != 1) {
        // The failure is built while the connection is still open, because its text and the
        // unreachable flag both come from the connection.
        Failure failed = noteFailure("cannot read the club database's id");
        connection_.close();
        return failed;
    }
    clubId_ = id.text(0, 0);
    unreachable_ = false;
    return {};
}

Failure ClubDatabase::refuse(const std::string& why) {
    connection_.close();
    unreachable_ = false;
    return Fail(why);
}

Failure ClubDatabase::noteFailure(const std::string& what) {
    unreachable_ = connection_.lastFailureWasUnreachable();
    // When the schema check stopped a transaction, its reason says more than the connection's last
    // error, so it is used alone. The writing methods clear schemaProblem_ before they start, so
    // that they do not report the reason of an earlier write.
    return Fail(schemaProblem_.empty() ? what + ": " + connection_.lastError() : schemaProblem_);
}

Result<ClubCounts> ClubDatabase::counts() {
    // One statement for both figures, so that they describe the same moment even while other
    // stations are writing.
    PgResult result =
        connection_.query("SELECT (SELECT count(*) FROM subjects), (SELECT count(*) FROM current_sessions)");
    if (!result.ok() || result.rows() != 1) {
        return noteFailure("cannot count the club's subjects and sessions");
    }
    return ClubCounts{result.integer(0, 0), result.integer(0, 1)};
}

Result<std::vector<ClubSubject>> ClubDatabase::subjects(const std::string& search) {
    // strpos takes the search as plain text, so % and _ have no special meaning as they would in
    // LIKE. An empty search is found at position 1 of every name and so lists everyone. The id
    // settles the order of subjects with equal names.
    PgResult result = connection_.query(
        std::string(kSubjectSelect) + " AND strpos(lower(s.name), lower($1)) > 0 ORDER BY lower(s.name), s.id",
        {PgParam::text(ClubText(search))});
    if (!result.ok()) {
        return noteFailure("cannot read the club's subjects");
    }
    std::vector<ClubSubject> subjects;
    subjects.reserve(static_cast<std::size_t>(result.rows()));
    for (int row = 0; row < result.rows(); ++row) subjects.push_back(SubjectAt(result, row));
    return subjects;
}

Result<std::optional<ClubSubject>> ClubDatabase::findSubject(std::int64_t id) {
    // The shared select already ends in a WHERE that leaves out removed subjects, hence the AND; a
    // removed subject is reported as none, just like an unknown id.
    PgResult result = connection_.query(std::string(kSubjectSelect) + " AND s.id = $1", {PgParam::integer(id)});
    if (!result.ok()) return noteFailure("cannot read the club's subject " + std::to_string(id));
    if (result.rows() != 1) return std::optional<ClubSubject>();
    return std::optional<ClubSubject>(SubjectAt(result, 0));
}

bool ClubDatabase::schemaStillOurs() {
    // Checked inside the caller's transaction, before its first write; returning false there makes
    // the caller give up, and noteFailure then passes on the reason kept here.
    const std::string problem = CheckClubSchemaForWriting(connection_);
    if (problem.empty()) return true;
    schemaProblem_ = problem;
    return false;
}

Result<ClubSubject> ClubDatabase::addSubject(const engine::SubjectRecord& record) {
    // Filled inside the transaction but handed out only once that has succeeded, so a subject
    // whose transaction failed is never returned. RETURNING supplies the new id and revision
    // without a second query.
    std::optional<ClubSubject> added;
    schemaProblem_.clear();
    const bool done = connection_.inTransaction([&] {
        if (!schemaStillOurs()) return false;
        PgResult result = connection_.query(
            "INSERT INTO subjects (name, sex, age, weight, comment1, comment2) VALUES ($1, $2, $3, $4, $5, $6)"
            " RETURNING id, name, sex, age, weight, comment1, comment2, revision, 0, 0",
            SubjectFields(record));
        if (!result.ok() || result.rows() != 1) return false;
        added = SubjectAt(result, 0);
        return true;
    });
    if (done && added) return *added;
    return noteFailure("cannot add the subject to the club database");
}

Status ClubDatabase::updateSubject(std::int64_t id, std::int32_t revision, const engine::SubjectRecord& record) {
    std::vector<PgParam> params = SubjectFields(record);
    params.push_back(PgParam::integer(id));
    params.push_back(PgParam::integer(revision));
    std::int64_t changed = 0;
    schemaProblem_.clear();
    const bool done = connection_.inTransaction([&] {
        if (!schemaStillOurs()) return false;
        // The revision in the WHERE clause guards against lost edits. If two stations both read
        // revision 3, the first update makes it 4, and the second then matches no row and
        // overwrites nothing.
        PgResult result = connection_.query(
            "UPDATE subjects SET name = $1, sex = $2, age = $3, weight = $4, comment1 = $5, comment2 = $6,"
            " revision = revision + 1, changed_at = now() WHERE id = $7 AND revision = $8 AND NOT removed",
            params);
        changed = result.affectedRows();
        // An update that matches no row is still a successful statement; the count of changed rows
        // is what tells the two apart after the transaction.
        return result.ok();
    });
    if (!done) return noteFailure("cannot edit the subject in the club database");
    if (changed == 1) return {};
    return whyNotChanged(id, revision);
}

Failure ClubDatabase::whyNotChanged(std::int64_t id, std::int32_t revision) {
    // Only serves to choose the message, as the update has already changed nothing. The result has
    // two layers: the query itself can fail, or it can succeed and find no subject.
    const auto now = findSubject(id);
    if (!now) return Fail(now.error());
    if (!*now)
        return Fail("subject " + std::to_string(id) + " is not in the club database (removed by another station?)");
    return Fail("subject " + std::to_string(id) + " was changed by another station since it was read (revision " +
                std::to_string((*now)->revision) + ", not " + std::to_string(revision) +
                "): nothing was written; read it again and repeat");
}

Status ClubDatabase::removeSubject(std::int64_t id, std::int32_t revision) {
    bool measured = false;
    std::int64_t changed = 0;
    schemaProblem_.clear();
    const bool done = connection_.inTransaction([&] {
        if (!schemaStillOurs()) return false;
        PgResult sessions =
            connection_.query("SELECT EXISTS (SELECT 1 FROM sessions WHERE subject_id = $1)", {PgParam::integer(id)});
        if (!sessions.ok() || sessions.rows() != 1) return false;
        // PostgreSQL writes a boolean as t or f in its text form.
        measured = sessions.text(0, 0) == "t";
        // Returns true although nothing is changed, so that the refusal gets its own message below
        // and is not reported as a failed statement.
        if (measured) return true;
        // The row is only marked, not deleted. The raised revision makes an edit begun from the
        // earlier one fail as well.
        PgResult result = connection_.query(
            "UPDATE subjects SET removed = true, revision = revision + 1, changed_at = now()"
            " WHERE id = $1 AND revision = $2 AND NOT removed",
            {PgParam::integer(id), PgParam::integer(revision)});
        changed = result.affectedRows();
        return result.ok();
    });
    if (!done) return noteFailure("cannot remove the subject from the club database");
    // Tested before the changed count, which is also 0 in this case and would lead to the wrong
    // explanation.
    if (measured)
        return Fail("subject " + std::to_string(id) +
                    " has sessions in the club database and stays: they are the club's measurements");
    if (changed == 1) return {};
    return whyNotChanged(id, revision);
}

Result<ClubDatabase::Sent> ClubDatabase::sendSession(const ClubSession& session) {
    // Checked here too, so that a damaged save is named without the server; the server decodes it again.
    if (const auto decoded = files::DecodeDataFile(session.data); !decoded) {
        // No server was asked, so the flag is reset by hand; one left over from an earlier failure
        // would make this look like a network problem.
        unreachable_ = false;
        return Fail("the session " + session.identity + " is no whole data file: " + decoded.error());
    }
    bool stored = false;
    schemaProblem_.clear();
    const bool done = connection_.inTransaction([&] {
        if (!schemaStillOurs()) return false;
        // The server stores the save with its tests and sums, all taken from the data's own bytes.
        PgResult sent = connection_.query(
            "SELECT zvarne_send_session($1, $2, $3, $4, $5, $6, $7::bigint[], $8)",
            {PgParam::text(ClubText(session.identity)), PgParam::text(ClubText(session.station)),
             PgParam::integer(session.subjectId), PgParam::text(ClubText(session.subjectName)),
             PgParam::integer(session.savedAtMs), PgParam::bytes(session.data), SerieStartsParam(session.serieStarts),
             session.traces.empty() ? PgParam::null() : PgParam::bytes(session.traces)});
        if (!sent.ok() || sent.rows() != 1) return false;
        // The function answers true for a newly stored save and false for one already held. Both
        // are successes, so sending the same save again does no harm.
        stored = sent.text(0, 0) == "t";
        return true;
    });
    if (done) return stored ? Sent::Stored : Sent::AlreadyThere;
    return noteFailure("cannot send the session " + session.identity);
}

Result<std::string> ClubDatabase::describe() {
    // The numbers choose the word form: 1 and 0 give "1 subject, 0 sessions".
    const auto found = counts();
    if (!found) return Fail(found.error());
    const std::int64_t subjects = found->subjects;
    return connection_.serverDescription() + ": " + std::to_string(subjects) +
           (subjects == 1 ? " subject, " : " subjects, ") + std::to_string(found->sessions) +
           (found->sessions == 1 ? " session" : " sessions");
}

Result<std::vector<ClubSessionMean>> ClubDatabase::sessionMeans(std::int64_t subjectId) {
    // The sums are added up over the session's series before dividing, so each answer weighs the
    // same: two answers totalling 600 ms and one of 600 ms give 1200 / 3 = 400, not the 450 that
    // averaging 300 and 600 would give. HAVING drops sessions without answers, which would divide
    // by zero.
    PgResult result = connection_.query(
        "SELECT extract(epoch FROM c.start_time)::bigint,"
        " sum(a.lunge_reaction_sum + a.bounce_reaction_sum)::double precision / sum(a.lunges + a.bounces)"
        " FROM current_sessions c JOIN serie_answers a ON a.session_id = c.id WHERE c.subject_id = $1"
        " GROUP BY c.id, c.start_time HAVING sum(a.lunges + a.bounces) > 0 ORDER BY c.start_time, c.id",
        {PgParam::integer(subjectId)});
    if (!result.ok()) {
        return noteFailure("cannot read the subject's sessions");
    }
    std::vector<ClubSessionMean> means;
    for (int row = 0; row < result.rows(); ++row) means.push_back({result.integer(row, 0), result.real(row, 1)});
    return means;
}

Result<std::vector<ClubSessionRow>> ClubDatabase::sessions(std::optional<std::int64_t> subjectId) {
    // One statement serves both uses: a NULL parameter makes the first condition true for every
    // row, a number leaves only that subject's sessions.
    PgResult result = connection_.query(
        "SELECT id, identity, station, subject_id, subject_name, extract(epoch FROM start_time)::bigint, series, tests"
        " FROM current_sessions WHERE $1::bigint IS NULL OR subject_id = $1 ORDER BY start_time, id",
        {subjectId ? PgParam::integer(*subjectId) : PgParam::null()});
    if (!result.ok()) {
        return noteFailure("cannot read the club's sessions");
    }
    std::vector<ClubSessionRow> rows;
    rows.reserve(static_cast<std::size_t>(result.rows()));
    // The row is filled by position, so the columns selected above must follow the order of the
    // fields in ClubSessionRow.
    for (int row = 0; row < result.rows(); ++row)
        rows.push_back({result.integer(row, 0), result.text(row, 1), result.text(row, 2), result.integer(row, 3),
                        result.text(row, 4), result.integer(row, 5), result.integer(row, 6), result.integer(row, 7)});
    return rows;
}

}  // namespace zvarne::club

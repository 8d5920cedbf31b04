#include "club/club_database.h"

#include <algorithm>
#include <array>

#include "club/club_schema.h"
#include "engine/action_code.h"
#include "files/data_file.h"
#include "files/utf8_text.h"

namespace zvarne::club {
namespace {

// The subjects with how many sessions each has on the server, from every station.
constexpr const char* kSubjectSelect =
    "SELECT s.id, s.name, s.sex, s.age, s.weight, s.comment1, s.comment2, s.revision,"
    " coalesce(c.sessions, 0), coalesce(c.last_start, 0) FROM subjects s LEFT JOIN ("
    "  SELECT subject_id, count(*) AS sessions, extract(epoch FROM max(start_time))::bigint AS last_start"
    "  FROM current_sessions GROUP BY subject_id) c ON c.subject_id = s.id WHERE NOT s.removed";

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

std::vector<PgParam> SubjectFields(const engine::SubjectRecord& record) {
    return {PgParam::text(ClubText(record.name)),
            PgParam::integer(record.sex),
            PgParam::integer(record.age),
            PgParam::integer(record.weight),
            PgParam::text(ClubText(record.comment1)),
            PgParam::text(ClubText(record.comment2))};
}

// Postgres array literals of whole numbers, bound as one parameter each.
struct TestColumns {
    std::string serie = "{", test = "{", expected = "{", action = "{", reaction = "{", total = "{", hit = "{";
    void add(std::string& column, std::int64_t value) {
        if (column.size() > 1) column += ',';
        column += std::to_string(value);
    }
    void close() {
        for (std::string* c : {&serie, &test, &expected, &action, &reaction, &total, &hit}) *c += '}';
    }
};

// The correct Lunge or Bounce-and-Lunge answers of one serie, for the ranking.
struct AnswerSums {
    std::int64_t answers = 0, reaction = 0, total = 0;
    void add(const engine::TestRecord& r) {
        ++answers;
        reaction += r.reactionTime;
        total += r.totalTime;
    }
};

// One array per column of serie_answers, a serie each.
struct AnswerColumns {
    std::string serie = "{", lunges = "{", lungeReaction = "{", lungeTotal = "{", bounces = "{", bounceReaction = "{",
                bounceTotal = "{";
    void add(std::int64_t serieNumber, const AnswerSums& lunge, const AnswerSums& bounce) {
        const auto put = [](std::string& column, std::int64_t value) {
            if (column.size() > 1) column += ',';
            column += std::to_string(value);
        };
        put(serie, serieNumber);
        put(lunges, lunge.answers);
        put(lungeReaction, lunge.reaction);
        put(lungeTotal, lunge.total);
        put(bounces, bounce.answers);
        put(bounceReaction, bounce.reaction);
        put(bounceTotal, bounce.total);
    }
    void close() {
        for (std::string* c : {&serie, &lunges, &lungeReaction, &lungeTotal, &bounces, &bounceReaction, &bounceTotal})
            *c += '}';
    }
};

}  // namespace

std::string ClubText(const std::string& text) {
    std::string valid = files::ValidUtf8(text);
    valid.erase(std::remove(valid.begin(), valid.end(), '\0'), valid.end());
    return valid;
}

bool ClubDatabase::open(const std::string& url) {
    if (!connection_.open(url)) {
        lastError_ = "the club database cannot be reached: " + connection_.lastError();
        unreachable_ = connection_.lastFailureWasUnreachable();
        if (!unreachable_) lastError_ = "the club database refused the connection: " + connection_.lastError();
        return false;
    }
    const std::string problem = CheckClubSchema(connection_);
    if (!problem.empty()) {
        lastError_ = problem;
        unreachable_ = connection_.lastFailureWasUnreachable();
        connection_.close();
        return false;
    }
    PgResult id = connection_.query("SELECT club_id FROM zvarne_schema LIMIT 1");
    if (!id.ok() || id.rows() != 1) {
        noteFailure("cannot read the club database's id");
        connection_.close();
        return false;
    }
    clubId_ = id.text(0, 0);
    unreachable_ = false;
    lastError_.clear();
    return true;
}

void ClubDatabase::refuse(const std::string& why) {
    connection_.close();
    lastError_ = why;
    unreachable_ = false;
}

void ClubDatabase::noteFailure(const std::string& what) {
    unreachable_ = connection_.lastFailureWasUnreachable();
    lastError_ = schemaProblem_.empty() ? what + ": " + connection_.lastError() : schemaProblem_;
}

std::optional<ClubCounts> ClubDatabase::counts() {
    PgResult result =
        connection_.query("SELECT (SELECT count(*) FROM subjects), (SELECT count(*) FROM current_sessions)");
    if (!result.ok() || result.rows() != 1) {
        noteFailure("cannot count the club's subjects and sessions");
        return std::nullopt;
    }
    return ClubCounts{result.integer(0, 0), result.integer(0, 1)};
}

std::optional<std::vector<ClubSubject>> ClubDatabase::subjects(const std::string& search) {
    PgResult result = connection_.query(
        std::string(kSubjectSelect) + " AND strpos(lower(s.name), lower($1)) > 0 ORDER BY lower(s.name), s.id",
        {PgParam::text(ClubText(search))});
    if (!result.ok()) {
        noteFailure("cannot read the club's subjects");
        return std::nullopt;
    }
    std::vector<ClubSubject> subjects;
    subjects.reserve(static_cast<std::size_t>(result.rows()));
    for (int row = 0; row < result.rows(); ++row) subjects.push_back(SubjectAt(result, row));
    return subjects;
}

std::optional<ClubSubject> ClubDatabase::findSubject(std::int64_t id, bool& failed) {
    PgResult result = connection_.query(std::string(kSubjectSelect) + " AND s.id = $1", {PgParam::integer(id)});
    failed = !result.ok();
    if (failed) {
        noteFailure("cannot read the club's subject " + std::to_string(id));
        return std::nullopt;
    }
    if (result.rows() != 1) return std::nullopt;
    return SubjectAt(result, 0);
}

bool ClubDatabase::schemaStillOurs() {
    const std::string problem = CheckClubSchemaForWriting(connection_);
    if (problem.empty()) return true;
    schemaProblem_ = problem;
    return false;
}

std::optional<ClubSubject> ClubDatabase::addSubject(const engine::SubjectRecord& record) {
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
    if (done) return added;
    noteFailure("cannot add the subject to the club database");
    return std::nullopt;
}

ClubDatabase::EditResult ClubDatabase::updateSubject(std::int64_t id, std::int32_t revision,
                                                     const engine::SubjectRecord& record) {
    std::vector<PgParam> params = SubjectFields(record);
    params.push_back(PgParam::integer(id));
    params.push_back(PgParam::integer(revision));
    std::int64_t changed = 0;
    schemaProblem_.clear();
    const bool done = connection_.inTransaction([&] {
        if (!schemaStillOurs()) return false;
        PgResult result = connection_.query(
            "UPDATE subjects SET name = $1, sex = $2, age = $3, weight = $4, comment1 = $5, comment2 = $6,"
            " revision = revision + 1, changed_at = now() WHERE id = $7 AND revision = $8 AND NOT removed",
            params);
        changed = result.affectedRows();
        return result.ok();
    });
    if (!done) {
        noteFailure("cannot edit the subject in the club database");
        return EditResult::Failed;
    }
    return changed == 1 ? EditResult::Done : whyNotChanged(id, revision);
}

ClubDatabase::EditResult ClubDatabase::whyNotChanged(std::int64_t id, std::int32_t revision) {
    bool failed = false;
    const auto now = findSubject(id, failed);
    if (failed) return EditResult::Failed;
    if (!now) {
        lastError_ = "subject " + std::to_string(id) + " is not in the club database (removed by another station?)";
        return EditResult::Missing;
    }
    lastError_ = "subject " + std::to_string(id) + " was changed by another station since it was read (revision " +
                 std::to_string(now->revision) + ", not " + std::to_string(revision) +
                 "): nothing was written; read it again and repeat";
    return EditResult::Conflict;
}

ClubDatabase::EditResult ClubDatabase::removeSubject(std::int64_t id, std::int32_t revision) {
    bool measured = false;
    std::int64_t changed = 0;
    schemaProblem_.clear();
    const bool done = connection_.inTransaction([&] {
        if (!schemaStillOurs()) return false;
        PgResult sessions =
            connection_.query("SELECT EXISTS (SELECT 1 FROM sessions WHERE subject_id = $1)", {PgParam::integer(id)});
        if (!sessions.ok() || sessions.rows() != 1) return false;
        measured = sessions.text(0, 0) == "t";
        if (measured) return true;
        PgResult result = connection_.query(
            "UPDATE subjects SET removed = true, revision = revision + 1, changed_at = now()"
            " WHERE id = $1 AND revision = $2 AND NOT removed",
            {PgParam::integer(id), PgParam::integer(revision)});
        changed = result.affectedRows();
        return result.ok();
    });
    if (!done) {
        noteFailure("cannot remove the subject from the club database");
        return EditResult::Failed;
    }
    if (measured) {
        lastError_ = "subject " + std::to_string(id) +
                     " has sessions in the club database and stays: they are the club's measurements";
        return EditResult::Conflict;
    }
    return changed == 1 ? EditResult::Done : whyNotChanged(id, revision);
}

ClubDatabase::SendResult ClubDatabase::sendSession(const ClubSession& session) {
    std::string problem;
    const std::optional<files::SessionData> decoded = files::DecodeDataFile(session.data, problem);
    if (!decoded) {
        lastError_ = "the session " + session.identity + " is no whole data file: " + problem;
        return SendResult::Refused;
    }
    TestColumns columns;
    AnswerColumns answers;
    std::int64_t tests = 0;
    for (std::size_t s = 0; s < decoded->series.size(); ++s) {
        const std::vector<engine::TestRecord>& records = decoded->series[s].tests;
        std::array<AnswerSums, 2> sums{};  // Lunge, Bounce and Lunge
        for (std::size_t t = 0; t < records.size(); ++t) {
            const engine::TestRecord& r = records[t];
            columns.add(columns.serie, static_cast<std::int64_t>(s) + 1);
            columns.add(columns.test, static_cast<std::int64_t>(t) + 1);
            columns.add(columns.expected, engine::ExpectedAction(r.actionCode));
            columns.add(columns.action, r.actionCode);
            columns.add(columns.reaction, r.reactionTime);
            columns.add(columns.total, r.totalTime);
            columns.add(columns.hit, r.hitValue);
            ++tests;
            if (r.actionCode == 1 || r.actionCode == 2) sums[static_cast<std::size_t>(r.actionCode - 1)].add(r);
        }
        if (sums[0].answers > 0 || sums[1].answers > 0) answers.add(static_cast<std::int64_t>(s) + 1, sums[0], sums[1]);
    }
    columns.close();
    answers.close();

    bool stored = false;
    schemaProblem_.clear();
    const bool done = connection_.inTransaction([&] {
        if (!schemaStillOurs()) return false;
        PgResult inserted = connection_.query(
            "INSERT INTO sessions (identity, station, subject_id, subject_name, start_time, saved_at, series, tests,"
            " data) VALUES ($1, $2, $3, $4, to_timestamp($5), to_timestamp($6::double precision / 1000), $7, $8, $9)"
            " ON CONFLICT (identity, data_sha256) DO NOTHING RETURNING id",
            {PgParam::text(ClubText(session.identity)), PgParam::text(ClubText(session.station)),
             PgParam::integer(session.subjectId), PgParam::text(ClubText(session.subjectName)),
             PgParam::integer(decoded->startTime), PgParam::integer(session.savedAtMs),
             PgParam::integer(static_cast<std::int64_t>(decoded->series.size())), PgParam::integer(tests),
             PgParam::bytes(session.data)});
        if (!inserted.ok()) return false;
        if (inserted.rows() == 0) return true;  // this very save is there already
        stored = true;
        const PgParam sessionId = PgParam::integer(inserted.integer(0, 0));
        return connection_.execute(
                   "INSERT INTO tests (session_id, serie, test, expected, action, reaction_ms, total_ms, hit_value)"
                   " SELECT $1, * FROM unnest($2::smallint[], $3::smallint[], $4::smallint[], $5::smallint[],"
                   " $6::integer[], $7::integer[], $8::integer[])",
                   {sessionId, PgParam::text(columns.serie), PgParam::text(columns.test),
                    PgParam::text(columns.expected), PgParam::text(columns.action), PgParam::text(columns.reaction),
                    PgParam::text(columns.total), PgParam::text(columns.hit)}) &&
               connection_.execute(
                   "INSERT INTO serie_answers (session_id, serie, lunges, lunge_reaction_sum, lunge_total_sum, bounces,"
                   " bounce_reaction_sum, bounce_total_sum) SELECT $1, * FROM unnest($2::smallint[], $3::integer[],"
                   " $4::bigint[], $5::bigint[], $6::integer[], $7::bigint[], $8::bigint[])",
                   {sessionId, PgParam::text(answers.serie), PgParam::text(answers.lunges),
                    PgParam::text(answers.lungeReaction), PgParam::text(answers.lungeTotal),
                    PgParam::text(answers.bounces), PgParam::text(answers.bounceReaction),
                    PgParam::text(answers.bounceTotal)});
    });
    if (done) return stored ? SendResult::Stored : SendResult::AlreadyThere;
    noteFailure("cannot send the session " + session.identity);
    return unreachable_ ? SendResult::Unreachable : SendResult::Refused;
}

std::optional<std::vector<ClubSessionMean>> ClubDatabase::sessionMeans(std::int64_t subjectId) {
    PgResult result = connection_.query(
        "SELECT extract(epoch FROM c.start_time)::bigint,"
        " sum(a.lunge_reaction_sum + a.bounce_reaction_sum)::double precision / sum(a.lunges + a.bounces)"
        " FROM current_sessions c JOIN serie_answers a ON a.session_id = c.id WHERE c.subject_id = $1"
        " GROUP BY c.id, c.start_time HAVING sum(a.lunges + a.bounces) > 0 ORDER BY c.start_time, c.id",
        {PgParam::integer(subjectId)});
    if (!result.ok()) {
        noteFailure("cannot read the subject's sessions");
        return std::nullopt;
    }
    std::vector<ClubSessionMean> means;
    for (int row = 0; row < result.rows(); ++row) means.push_back({result.integer(row, 0), result.real(row, 1)});
    return means;
}

std::optional<std::vector<ClubSessionRow>> ClubDatabase::sessions(std::optional<std::int64_t> subjectId) {
    PgResult result = connection_.query(
        "SELECT id, identity, station, subject_id, subject_name, extract(epoch FROM start_time)::bigint, series, tests"
        " FROM current_sessions WHERE $1::bigint IS NULL OR subject_id = $1 ORDER BY start_time, id",
        {subjectId ? PgParam::integer(*subjectId) : PgParam::null()});
    if (!result.ok()) {
        noteFailure("cannot read the club's sessions");
        return std::nullopt;
    }
    std::vector<ClubSessionRow> rows;
    rows.reserve(static_cast<std::size_t>(result.rows()));
    for (int row = 0; row < result.rows(); ++row)
        rows.push_back({result.integer(row, 0), result.text(row, 1), result.text(row, 2), result.integer(row, 3),
                        result.text(row, 4), result.integer(row, 5), result.integer(row, 6), result.integer(row, 7)});
    return rows;
}

}  // namespace zvarne::club

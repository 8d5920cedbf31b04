/*
 * Stores subjects and an index of their sessions in one SQLite file that several programs may use
 * at once. open() has to succeed first, since it sets the connection's modes and brings the schema
 * up to date. A session is known by an identity string, not by its path: its sessions row holds
 * the latest file and figures, and session_files maps each recorded path to an identity. Saving
 * goes through recordSession, opening through recordOpenedSession and identityAt, each inside one
 * transaction. Subject and session lists note in lastQueryFailed_ whether an empty or short result
 * is really a failed read.
 */
#include "subjects/subject_database.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <thread>

#include "engine/action_code.h"
#include "text/file_name_text.h"

namespace zvarne::subjects {
namespace {

// readSubjects reads these by position, 0 to 12, so a change of order has to be made in both
// places. Queries must call the subjects table s. The last two are the number of sessions and the
// latest start, 0 for a subject without sessions.
constexpr const char* kSubjectColumns =
    "s.id, s.name, s.sex, s.age, s.library_value, s.weight, s.comment1, s.comment2, s.library_text, "
    "s.created_at, s.changed_at, "
    "(SELECT COUNT(*) FROM sessions WHERE subject_id = s.id), "
    "(SELECT COALESCE(MAX(start_time), 0) FROM sessions WHERE subject_id = s.id)";

std::int64_t now() { return static_cast<std::int64_t>(std::time(nullptr)); }

// Fills ?1 to ?8; the statements that use it number their own parameters from ?9.
void bindRecord(Statement& statement, const engine::SubjectRecord& r) {
    statement.bind(1, r.name).bind(2, std::int64_t{r.sex}).bind(3, std::int64_t{r.age});
    statement.bind(4, std::int64_t{r.libraryValue}).bind(5, std::int64_t{r.weight});
    statement.bind(6, r.comment1).bind(7, r.comment2).bind(8, r.libraryText);
}

// ?1 to ?7: the subject and the figures of a session entry.
void bindSessionEntry(Statement& statement, const SessionEntry& session) {
    statement.bind(1, session.subjectId).bind(2, session.path).bind(3, session.startTime);
    statement.bind(4, session.setupName).bind(5, session.series).bind(6, session.tests);
    // NULL keeps "no answer counted" apart from a mean of 0.
    if (session.meanReactionMs) {
        statement.bind(7, *session.meanReactionMs);
    } else {
        statement.bindNull(7);
    }
}

}  // namespace

bool SubjectDatabase::open(const std::string& path) {
    // The busy timeout comes before the first statement: several programs may
    // open a new folder at once, and each must wait its turn, not fail.
    if (!database_.open(path, kBusyTimeoutMs)) return false;
    // WAL: readers never wait for a writer; a crash keeps every committed row.
    return useWriteAheadLog() && database_.execute("PRAGMA synchronous = FULL") &&
           database_.execute("PRAGMA foreign_keys = ON") && migrate();
}

bool SubjectDatabase::useWriteAheadLog() {
    // Switching needs the file to itself, and a program that finds it held is
    // told so at once, whatever the busy timeout: it tries again for as long.
    // (A file system without the log's shared memory keeps the old mode.)
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        Statement mode = database_.prepare("PRAGMA journal_mode = WAL");
        const Statement::Step step = mode.step();
        if (step == Statement::Step::Row) return true;
        // Waiting helps against a lock and against nothing else, so other errors end the attempt.
        if (database_.lastErrorCode() != Database::kBusy) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(kRetryPauseMs));
    }
    return database_.execute("PRAGMA journal_mode = WAL");  // says why it still cannot
}

// The version is a number in the database file itself, 0 in a new one; -1 means that it could not
// be read.
std::int64_t SubjectDatabase::schemaVersion() {
    Statement version = database_.prepare("PRAGMA user_version");
    return version.step() == Statement::Step::Row ? version.integer(0) : -1;
}

// Runs steps, a callable returning bool, and commits when it returns true; false or a failed
// commit rolls everything back. IMMEDIATE takes the write lock at the start, so what the steps
// read cannot be changed by another program before they write. SQLite refuses a BEGIN inside a
// transaction, so these calls must not be nested.
template <typename Steps>
bool SubjectDatabase::inTransaction(Steps steps) {
    if (!database_.execute("BEGIN IMMEDIATE")) return false;
    if (steps() && database_.execute("COMMIT")) return true;
    // ROLLBACK can fail and replace the message, for instance when SQLite has already rolled back
    // by itself, so the first reason is kept and put back.
    const std::string why = database_.lastError();
    (void)database_.execute("ROLLBACK");
    database_.setLastError(why);
    return false;
}

bool SubjectDatabase::migrate() {
    const std::int64_t seen = schemaVersion();
    if (seen < 0) return false;
    // A current file needs no write lock here, and one with a higher version is accepted
    // unchanged.
    if (seen >= kSchemaVersion) return true;
    // The version is read again inside the transaction: of several programs
    // starting together, one brings the schema up to date and the others find it done.
    return inTransaction([this] {
        const std::int64_t current = schemaVersion();
        // A failed read gives -1, which must not reach createSchema: it would pass for a new file
        // and run every step.
        return current >= kSchemaVersion || (current >= 0 && createSchema(current));
    });
}

// Runs the steps that the file lacks: from 0 both blocks, from 1 the second alone. A new file
// therefore also gets its identity column from the ALTER TABLE. Call it inside a transaction, so
// that a failure part way leaves the old tables with the old version number.
bool SubjectDatabase::createSchema(std::int64_t from) {
    // AUTOINCREMENT keeps a removed subject's id from being given to a later one, which would
    // otherwise find the old folder, since folders are found by id.
    if (from < 1 &&
        !database_.execute("CREATE TABLE IF NOT EXISTS subjects ("
                           "  id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, sex INTEGER NOT NULL DEFAULT 0,"
                           "  age INTEGER NOT NULL DEFAULT 0, library_value INTEGER NOT NULL DEFAULT 0,"
                           "  weight INTEGER NOT NULL DEFAULT 0, comment1 TEXT NOT NULL DEFAULT '',"
                           "  comment2 TEXT NOT NULL DEFAULT '', library_text TEXT NOT NULL DEFAULT '',"
                           "  created_at INTEGER NOT NULL, changed_at INTEGER NOT NULL);"
                           "CREATE INDEX IF NOT EXISTS subjects_by_name ON subjects(name);"
                           "CREATE TABLE IF NOT EXISTS sessions ("
                           "  id INTEGER PRIMARY KEY AUTOINCREMENT,"
                           "  subject_id INTEGER NOT NULL REFERENCES subjects(id) ON DELETE CASCADE,"
                           "  path TEXT NOT NULL UNIQUE, start_time INTEGER NOT NULL, setup_name TEXT NOT NULL,"
                           "  series INTEGER NOT NULL, tests INTEGER NOT NULL, mean_reaction_ms REAL);"
                           "CREATE INDEX IF NOT EXISTS sessions_by_subject ON sessions(subject_id);"))
        return false;
    // Version 2: a session keeps one identity whatever file it is saved to;
    // session_files remembers every file it went to, with the start of its
    // latest serie then, so that an older copy opened again is known for what
    // it is. Sessions indexed before get one each.
    if (from < 2 && !database_.execute("ALTER TABLE sessions ADD COLUMN identity TEXT;"
                                       "UPDATE sessions SET identity = lower(hex(randomblob(16)));"
                                       "CREATE UNIQUE INDEX sessions_by_identity ON sessions(identity);"
                                       "CREATE TABLE session_files (path TEXT PRIMARY KEY,"
                                       "  identity TEXT NOT NULL REFERENCES sessions(identity) ON DELETE CASCADE,"
                                       "  start_time INTEGER NOT NULL);"
                                       "CREATE INDEX session_files_by_identity ON session_files(identity);"
                                       "INSERT INTO session_files (path, identity, start_time) "
                                       "SELECT path, identity, start_time FROM sessions;"))
        return false;
    return database_.execute(("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
}

// ?9 is used twice, so a new subject's created and changed times are equal. Names are not checked
// for duplicates: the same name added twice makes two subjects.
std::optional<std::int64_t> SubjectDatabase::add(const engine::SubjectRecord& record) {
    Statement insert = database_.prepare(
        "INSERT INTO subjects (name, sex, age, library_value, weight, comment1, comment2, library_text, "
        "created_at, changed_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?9)");
    bindRecord(insert, record);
    insert.bind(9, now());
    if (!insert.run()) return std::nullopt;
    return database_.lastInsertId();
}

bool SubjectDatabase::update(std::int64_t id, const engine::SubjectRecord& record) {
    Statement change = database_.prepare(
        "UPDATE subjects SET name = ?1, sex = ?2, age = ?3, library_value = ?4, weight = ?5, comment1 = ?6, "
        "comment2 = ?7, library_text = ?8, changed_at = ?9 WHERE id = ?10");
    bindRecord(change, record);
    change.bind(9, now()).bind(10, id);
    // An UPDATE that matches no row still succeeds; the count is what tells an unknown id.
    return change.run() && database_.changes() == 1;
}

// Makes the subjects table match the given list, keeping the ids. With 1, 2 and 3 stored and a
// list of 2 and 4, subject 2 is updated, 4 is inserted, and 1 and 3 are deleted together with
// their sessions. An empty list therefore removes every subject. A failure at any point leaves the
// table as it was.
bool SubjectDatabase::mirror(const std::vector<std::pair<std::int64_t, engine::SubjectRecord>>& subjects) {
    return inTransaction([&] {
        // The temporary table belongs to this connection and outlives the call, so ids from an
        // earlier run are cleared first.
        if (!database_.execute("CREATE TEMP TABLE IF NOT EXISTS mirrored (id INTEGER PRIMARY KEY);"
                               "DELETE FROM mirrored;"))
            return false;
        const std::int64_t at = now();
        for (const auto& [id, record] : subjects) {
            // An existing row is updated in place, because deleting and inserting it again would
            // cascade to its sessions. The WHERE skips rows that already match, so their
            // changed_at stays. library_value and library_text are set on insert but left alone on
            // update.
            Statement put = database_.prepare(
                "INSERT INTO subjects (id, name, sex, age, library_value, weight, comment1, comment2, library_text, "
                "created_at, changed_at) VALUES (?10, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?9) "
                "ON CONFLICT (id) DO UPDATE SET name = ?1, sex = ?2, age = ?3, weight = ?5, comment1 = ?6, "
                "comment2 = ?7, changed_at = ?9 WHERE (name, sex, age, weight, comment1, comment2) IS NOT "
                "(?1, ?2, ?3, ?5, ?6, ?7)");
            bindRecord(put, record);
            put.bind(9, at).bind(10, id);
            // An id listed twice breaks this table's primary key, which fails the whole call and
            // rolls it back.
            Statement keep = database_.prepare("INSERT INTO mirrored (id) VALUES (?1)");
            keep.bind(1, id);
            if (!put.run() || !keep.run()) return false;
        }
        return database_.execute("DELETE FROM subjects WHERE id NOT IN (SELECT id FROM mirrored)");
    });
}

// The foreign keys also remove the subject's sessions and their session_files rows. Files and
// folders on disk are not touched. False covers both an unknown id and a failed delete.
bool SubjectDatabase::remove(std::int64_t id) {
    Statement erase = database_.prepare("DELETE FROM subjects WHERE id = ?1");
    erase.bind(1, id);
    return erase.run() && database_.changes() == 1;
}

std::vector<StoredSubject> SubjectDatabase::readSubjects(Statement& statement) {
    std::vector<StoredSubject> subjects;
    Statement::Step step = Statement::Step::Row;
    while ((step = statement.step()) == Statement::Step::Row) {
        StoredSubject s;
        s.id = statement.integer(0);
        s.record.name = statement.text(1);
        s.record.sex = static_cast<std::int32_t>(statement.integer(2));
        s.record.age = static_cast<std::int32_t>(statement.integer(3));
        s.record.libraryValue = static_cast<std::int32_t>(statement.integer(4));
        s.record.weight = static_cast<std::int32_t>(statement.integer(5));
        s.record.comment1 = statement.text(6);
        s.record.comment2 = statement.text(7);
        s.record.libraryText = statement.text(8);
        s.createdAt = statement.integer(9);
        s.changedAt = statement.integer(10);
        s.sessions = statement.integer(11);
        s.lastSessionStart = statement.integer(12);
        subjects.push_back(std::move(s));
    }
    // Rows read before a failure are still returned, so callers need this flag to tell a complete
    // list from a partial one.
    lastQueryFailed_ = step == Statement::Step::Failed;
    return subjects;
}

std::optional<StoredSubject> SubjectDatabase::find(std::int64_t id) {
    Statement select =
        database_.prepare((std::string("SELECT ") + kSubjectColumns + " FROM subjects s WHERE s.id = ?1").c_str());
    select.bind(1, id);
    auto found = readSubjects(select);
    // Empty means either no such subject or a failed read; lastQueryFailed_ tells which.
    if (found.empty()) return std::nullopt;
    return found.front();
}

// Names are not unique, so the lowest id wins and the same name leads to the same subject each
// time. The comparison is exact, including case, unlike the LIKE in list().
std::optional<StoredSubject> SubjectDatabase::findByName(const std::string& name) {
    Statement select = database_.prepare(
        (std::string("SELECT ") + kSubjectColumns + " FROM subjects s WHERE s.name = ?1 ORDER BY s.id LIMIT 1")
            .c_str());
    select.bind(1, name);
    auto found = readSubjects(select);
    if (found.empty()) return std::nullopt;
    return found.front();
}

std::vector<StoredSubject> SubjectDatabase::list(const std::string& search) {
    // The search text is a bound value; its LIKE wildcards are escaped, so it matches as typed.
    std::string pattern = "%";
    // A search for "50%" becomes "%50\%%", which finds names containing those three characters. An
    // empty search becomes "%%" and lists every subject.
    for (const char c : search) {
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    pattern += '%';
    Statement select = database_.prepare((std::string("SELECT ") + kSubjectColumns +
                                          " FROM subjects s WHERE s.name LIKE ?1 ESCAPE '\\' ORDER BY s.name, s.id")
                                             .c_str());
    select.bind(1, pattern);
    return readSubjects(select);
}

// Gives 16 random bytes as 32 hex digits. An empty string means that the query failed, and must
// not be stored as an identity.
std::string SubjectDatabase::newIdentity() {
    Statement random = database_.prepare("SELECT lower(hex(randomblob(16)))");
    return random.step() == Statement::Step::Row ? random.text(0) : std::string();
}

// Finds which known session a file holds, comparing the start time as well as the path. An
// identity means known; none with failed false means new here; none with failed true means that
// the database could not answer. It may delete or update rows, so it belongs inside a transaction.
std::optional<std::string> SubjectDatabase::identityAt(const std::string& path, std::int64_t startTime, bool& failed) {
    // Set first, so that each early return counts as a failure unless it has cleared the flag.
    failed = true;
    // The file a session was saved to last is in its own row. A row written by
    // an older version of the program has no identity yet: it gets one here.
    Statement current = database_.prepare("SELECT id, identity, start_time FROM sessions WHERE path = ?1");
    current.bind(1, path);
    Statement::Step step = current.step();
    if (step == Statement::Step::Row) {
        const std::int64_t row = current.integer(0);
        // With 1000 in the row and 2000 in the file, the row is deleted, its session_files rows go
        // with it, and the caller enters the file as a new session.
        if (current.integer(2) != startTime) {
            // Written over by something that did not record it: the session the
            // entry names is no longer in the file, and the file's own is new here.
            Statement gone = database_.prepare("DELETE FROM sessions WHERE id = ?1");
            gone.bind(1, row);
            if (!gone.run()) return std::nullopt;
            failed = false;
            return std::nullopt;
        }
        std::string identity = current.isNull(1) ? newIdentity() : current.text(1);
        if (identity.empty()) return std::nullopt;
        Statement adopt = database_.prepare("UPDATE sessions SET identity = ?1 WHERE id = ?2");
        adopt.bind(1, identity).bind(2, row);
        Statement file =
            database_.prepare("INSERT OR REPLACE INTO session_files (path, identity, start_time) VALUES (?1, ?2, ?3)");
        file.bind(1, path).bind(2, identity).bind(3, startTime);
        // The order matters: session_files refers to sessions(identity), so the session needs its
        // identity before the file row can name it.
        if (!adopt.run() || !file.run()) return std::nullopt;
        failed = false;
        return identity;
    }
    if (step == Statement::Step::Failed) return std::nullopt;
    // A file the session was saved to before, when it still holds what was saved
    // there (the same start of its latest serie). Any other mapping is stale: the
    // new entry for the file replaces it.
    Statement earlier = database_.prepare(
        "SELECT f.identity FROM session_files f JOIN sessions s ON s.identity = f.identity "
        "WHERE f.path = ?1 AND f.start_time = ?2");
    // Saved to A with start 1000, then to B with start 2000, a session has B in its own row and A
    // in session_files. Opening A with 1000 finds it here; with any other start, A counts as new.
    earlier.bind(1, path).bind(2, startTime);
    step = earlier.step();
    if (step == Statement::Step::Failed) return std::nullopt;
    failed = false;
    if (step == Statement::Step::Row) return earlier.text(0);
    return std::nullopt;
}

// Inserts a session, or moves a known identity's row to the new path and figures. takeOwner
// matters for a known identity alone; a new row gets the entry's subject either way. ON CONFLICT
// covers the identity but not the unique path, so the caller must first have cleared any other
// session from that path.
bool SubjectDatabase::upsertByIdentity(const SessionEntry& session, const std::string& identity, bool takeOwner) {
    Statement upsert = database_.prepare(
        "INSERT INTO sessions (subject_id, path, start_time, setup_name, series, tests, mean_reaction_ms, identity) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?9) ON CONFLICT(identity) DO UPDATE SET "
        "subject_id = CASE WHEN ?8 THEN ?1 ELSE subject_id END, path = ?2, start_time = ?3, "
        "setup_name = ?4, series = ?5, tests = ?6, mean_reaction_ms = ?7");
    bindSessionEntry(upsert, session);
    upsert.bind(8, std::int64_t{takeOwner ? 1 : 0}).bind(9, identity);
    Statement file =
        database_.prepare("INSERT OR REPLACE INTO session_files (path, identity, start_time) VALUES (?1, ?2, ?3)");
    file.bind(1, session.path).bind(2, identity).bind(3, session.startTime);
    // The session goes first because the file row refers to its identity.
    return upsert.run() && file.run();
}

// Records a save. An empty identity starts a new session; a given one keeps its history, so saving
// under another name moves the row instead of adding a second. The current entry's subject becomes
// the owner.
std::optional<std::string> SubjectDatabase::recordSession(const SessionEntry& session) {
    std::string identity;
    const bool recorded = inTransaction([&] {
        identity = session.identity.empty() ? newIdentity() : session.identity;
        if (identity.empty()) return false;
        // The file no longer holds what it held: another session saved there
        // before leaves the history, and so does the file from an older copy's list.
        Statement replaced =
            database_.prepare("DELETE FROM sessions WHERE path = ?1 AND (identity IS NULL OR identity <> ?2)");
        // The query tests for NULL separately because NULL <> ?2 is not true in SQL, and a row
        // without an identity would stay and block the path.
        replaced.bind(1, session.path).bind(2, identity);
        Statement copy = database_.prepare("DELETE FROM session_files WHERE path = ?1");
        copy.bind(1, session.path);
        return replaced.run() && copy.run() && upsertByIdentity(session, identity, true);
    });
    // The identity was set before the commit, so it is handed out only once the transaction has
    // held.
    if (!recorded) return std::nullopt;
    return identity;
}

// Records an opening. An unknown file becomes a new session of the entry's subject, whatever the
// owner argument says. For a known one the owner changes on Owner::Take, and otherwise stays.
std::optional<std::string> SubjectDatabase::recordOpenedSession(const SessionEntry& session, Owner owner) {
    std::string identity;
    const bool recorded = inTransaction([&] {
        bool failed = false;
        const auto known = identityAt(session.path, session.startTime, failed);
        // Without this check a failed lookup would look like an unknown file, and a known session
        // would get a second identity.
        if (failed) return false;
        if (!known) {
            identity = newIdentity();
            return !identity.empty() && upsertByIdentity(session, identity, true);
        }
        identity = *known;
        // Its figures as the file holds them, when this is the file that speaks for the session.
        Statement refresh = database_.prepare(
            "UPDATE sessions SET subject_id = CASE WHEN ?8 THEN ?1 ELSE subject_id END, start_time = ?3, "
            "setup_name = ?4, series = ?5, tests = ?6, mean_reaction_ms = ?7 WHERE identity = ?9 AND path = ?2");
        bindSessionEntry(refresh, session);
        refresh.bind(8, std::int64_t{owner == Owner::Take ? 1 : 0}).bind(9, identity);
        // When the file is an earlier copy, the path condition matches no row. That still counts
        // as success: the newer file's figures stay, and the caller learns the identity.
        return refresh.run();
    });
    if (!recorded) return std::nullopt;
    return identity;
}

// Lists oldest first, with the id settling equal start times. An empty identity marks a row that
// has not been given one yet.
std::vector<SessionEntry> SubjectDatabase::sessionsOf(std::int64_t subjectId) {
    Statement select = database_.prepare(
        "SELECT subject_id, path, start_time, setup_name, series, tests, mean_reaction_ms, "
        "COALESCE(identity, '') FROM sessions "
        "WHERE subject_id = ?1 ORDER BY start_time, id");
    select.bind(1, subjectId);
    std::vector<SessionEntry> sessions;
    Statement::Step step = Statement::Step::Row;
    while ((step = select.step()) == Statement::Step::Row) {
        SessionEntry s;
        s.subjectId = select.integer(0);
        s.path = select.text(1);
        s.startTime = select.integer(2);
        s.setupName = select.text(3);
        s.series = select.integer(4);
        s.tests = select.integer(5);
        // Left unset for NULL, so that a session without counted answers does not show a mean of
        // 0.
        if (!select.isNull(6)) s.meanReactionMs = select.real(6);
        s.identity = select.text(7);
        sessions.push_back(std::move(s));
    }
    lastQueryFailed_ = step == Statement::Step::Failed;
    return sessions;
}

// Works out a session's index figures from its data alone, without the database. The identity
// stays empty for the caller to fill in. Three tests, two of them counted with 300 and 500 and one
// wrong, give tests 3 and a mean of 400.
SessionEntry IndexEntryOf(std::int64_t subjectId, const std::string& path, const files::SessionData& session) {
    SessionEntry entry{subjectId, path, session.startTime, session.setupName, 0, 0, std::nullopt, {}};
    entry.series = static_cast<std::int64_t>(session.series.size());
    std::int64_t reactionSum = 0;
    std::int64_t counted = 0;
    for (const files::SerieData& serie : session.series) {
        entry.tests += static_cast<std::int64_t>(serie.tests.size());
        for (const engine::TestRecord& test : serie.tests) {
            // As the reports count: correct answers, less the correct No-reactions.
            if (!engine::IsCorrectAnswer(test.actionCode) || test.actionCode == 0) continue;
            reactionSum += test.reactionTime;
            ++counted;
        }
    }
    // Without a counted answer there is nothing to divide by, and the mean stays unset.
    if (counted > 0) entry.meanReactionMs = static_cast<double>(reactionSum) / static_cast<double>(counted);
    return entry;
}

// Paths are matched as text in the index, so each must take this one form. A relative path is
// completed from the working directory, and dots are resolved without asking the disk:
// "/data/a/../x" becomes "/data/x". Links are not followed.
std::string IndexedPath(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::absolute(path, ignored).lexically_normal().string();
}

// Id 12 with a name cleaned to "Abc" gives "12_Abc"; a name with nothing left gives "12".
// folderOfCurrent looks for both forms, so a change here has to be made there too.
std::string SubjectFolderName(std::int64_t id, const std::string& name) {
    const std::string cleaned = text::FileNamePart(name);
    return std::to_string(id) + (cleaned.empty() ? "" : "_" + cleaned);
}

}  // namespace zvarne::subjects

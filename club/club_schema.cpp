#include "club/club_schema.h"

#include <array>
#include <optional>

#include "club/pg_connection.h"

namespace zvarne::club {
namespace {

// Version 1. Sessions are insert-only: each save of a session is one row,
// unique by the session's identity and its bytes, so a retry never adds one;
// the newest save of each identity is the session (`current_sessions`).
constexpr std::array kVersion1 = {
    // The club's own name for its database: a station's copy and outbox belong to one club.
    "CREATE TABLE zvarne_schema (version integer NOT NULL, club_id text NOT NULL DEFAULT gen_random_uuid()::text)",
    "CREATE TABLE subjects ("
    " id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
    " name text NOT NULL CHECK (name <> ''),"
    " sex smallint NOT NULL DEFAULT 0, age smallint NOT NULL DEFAULT 0, weight smallint NOT NULL DEFAULT 0,"
    " comment1 text NOT NULL DEFAULT '', comment2 text NOT NULL DEFAULT '',"
    " revision integer NOT NULL DEFAULT 1,"
    // A removed subject stays, hidden: sessions a station saved for it before may still arrive.
    " removed boolean NOT NULL DEFAULT false,"
    " created_at timestamptz NOT NULL DEFAULT now(), changed_at timestamptz NOT NULL DEFAULT now())",
    "CREATE INDEX subjects_name ON subjects (lower(name))",
    "CREATE TABLE sessions ("
    " id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
    " identity text NOT NULL,"
    " station text NOT NULL,"
    " subject_id bigint NOT NULL REFERENCES subjects (id),"
    " subject_name text NOT NULL,"
    " start_time timestamptz NOT NULL,"
    " saved_at timestamptz NOT NULL,"
    " series integer NOT NULL, tests integer NOT NULL,"
    " data bytea NOT NULL,"
    " data_sha256 bytea GENERATED ALWAYS AS (sha256(data)) STORED,"
    " received_at timestamptz NOT NULL DEFAULT now(),"
    " UNIQUE (identity, data_sha256))",
    "CREATE INDEX sessions_subject ON sessions (subject_id, start_time)",
    "CREATE INDEX sessions_start ON sessions (start_time)",
    "CREATE INDEX sessions_newest ON sessions (identity, saved_at DESC, id DESC)",
    // One row per test. No foreign key: a full session's 24 000 key checks
    // would cost more than the rest of its save; a trigger removes the tests
    // of a removed session instead.
    "CREATE TABLE tests ("
    " session_id bigint NOT NULL,"
    " serie smallint NOT NULL, test smallint NOT NULL,"
    " expected smallint NOT NULL, action smallint NOT NULL,"
    " reaction_ms integer NOT NULL, total_ms integer NOT NULL, hit_value integer NOT NULL,"
    " PRIMARY KEY (session_id, serie, test))",
    // What the ranking reads, one row per serie with answers: its correct
    // Lunge (action 1) and Bounce-and-Lunge (action 2) answers, counted and
    // summed when the session arrives.
    "CREATE TABLE serie_answers ("
    " session_id bigint NOT NULL REFERENCES sessions (id) ON DELETE CASCADE,"
    " serie smallint NOT NULL,"
    " lunges integer NOT NULL, lunge_reaction_sum bigint NOT NULL, lunge_total_sum bigint NOT NULL,"
    " bounces integer NOT NULL, bounce_reaction_sum bigint NOT NULL, bounce_total_sum bigint NOT NULL,"
    " PRIMARY KEY (session_id, serie))",
    "CREATE FUNCTION zvarne_remove_session_tests() RETURNS trigger LANGUAGE plpgsql"
    " SET search_path = pg_catalog, public AS"
    " $$ BEGIN DELETE FROM public.tests WHERE session_id = OLD.id; RETURN OLD; END $$",
    "CREATE TRIGGER sessions_remove_tests AFTER DELETE ON sessions FOR EACH ROW"
    " EXECUTE FUNCTION zvarne_remove_session_tests()",
    "CREATE VIEW current_sessions AS SELECT DISTINCT ON (identity) id, identity, station, subject_id, subject_name,"
    " start_time, saved_at, series, tests FROM sessions ORDER BY identity, saved_at DESC, id DESC",
    "INSERT INTO zvarne_schema (version) VALUES (1)",
};

// -1: no schema; -2: it cannot be read (lastError says why).
int ReadVersion(PgConnection& connection) {
    PgResult exists = connection.query("SELECT to_regclass('zvarne_schema') IS NOT NULL");
    if (!exists.ok() || exists.rows() != 1) return -2;
    if (exists.text(0, 0) != "t") return -1;
    PgResult version = connection.query("SELECT max(version) FROM zvarne_schema");
    if (!version.ok() || version.rows() != 1 || version.isNull(0, 0)) return -2;
    return static_cast<int>(version.integer(0, 0));
}

// Whether the role exists; none when the server could not say.
std::optional<bool> RoleExists(PgConnection& connection, const char* role) {
    PgResult found = connection.query("SELECT 1 FROM pg_roles WHERE rolname = $1", {PgParam::text(role)});
    if (!found.ok()) return std::nullopt;
    return found.rows() == 1;
}

bool Grant(PgConnection& connection) {
    // Role names are fixed by this program, never taken from input.
    const auto station = RoleExists(connection, kStationRole);
    const auto coach = RoleExists(connection, kCoachRole);
    if (!station || !coach) return false;
    if (*station) {
        const std::string role = kStationRole;
        if (!connection.execute("GRANT SELECT ON zvarne_schema, current_sessions TO " + role) ||
            !connection.execute("GRANT SELECT, INSERT, UPDATE, DELETE ON subjects TO " + role) ||
            !connection.execute("GRANT SELECT, INSERT ON sessions, tests, serie_answers TO " + role))
            return false;
    }
    if (*coach) {
        const std::string role = kCoachRole;
        if (!connection.execute("GRANT SELECT ON zvarne_schema, current_sessions TO " + role) ||
            !connection.execute("GRANT SELECT, INSERT, UPDATE, DELETE ON subjects, sessions, tests, serie_answers TO " +
                                role))
            return false;
    }
    return true;
}

std::string VersionProblem(int version) {
    if (version == -2) return {};
    if (version < 0) return "the club database has no Zvarne schema yet: run zvarne-cli club init";
    if (version > kClubSchemaVersion)
        return "the club database has schema version " + std::to_string(version) + ", newer than this program's " +
               std::to_string(kClubSchemaVersion) + ": update Zvarne on this station";
    if (version < kClubSchemaVersion)
        return "the club database has schema version " + std::to_string(version) +
               ", older than this program's: run zvarne-cli club init to update it";
    return {};
}

}  // namespace

std::string CheckClubSchema(PgConnection& connection) {
    const int version = ReadVersion(connection);
    if (version == -2) return "cannot read the club database's schema: " + connection.lastError();
    return VersionProblem(version);
}

std::string CheckClubSchemaForWriting(PgConnection& connection) {
    if (!connection.execute("SELECT pg_advisory_xact_lock_shared($1)", {PgParam::integer(kSchemaLock)}))
        return "cannot write to the club database: " + connection.lastError();
    return CheckClubSchema(connection);
}

SchemaInit InitClubSchema(PgConnection& connection) {
    SchemaInit result;
    const bool done = connection.inTransaction([&] {
        // Alone: writers hold this lock shared, so none writes while the schema changes.
        if (!connection.execute("SELECT pg_advisory_xact_lock($1)", {PgParam::integer(kSchemaLock)})) return false;
        const int version = ReadVersion(connection);
        if (version == -2) return false;
        result.fromVersion = version < 0 ? 0 : version;
        if (version > kClubSchemaVersion) {
            result.problem = VersionProblem(version);
            return false;
        }
        if (version < 0) {
            for (const char* statement : kVersion1)
                if (!connection.execute(statement)) return false;
        }
        // Later versions migrate here, one step at a time.
        return Grant(connection);
    });
    if (!done && result.problem.empty()) result.problem = "cannot set up the club database: " + connection.lastError();
    return result;
}

}  // namespace zvarne::club

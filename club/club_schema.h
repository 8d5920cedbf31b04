#pragma once
// The club database's schema, versioned: `club init` creates it or brings an
// older one up to date; every other use first checks that the server holds
// exactly the version this program knows. A program older than the schema
// writes nothing.

#include <cstdint>
#include <string>

namespace zvarne::club {

class PgConnection;

inline constexpr int kClubSchemaVersion = 5;

// The group roles a club's users join: a station reads the club, adds and
// edits subjects and sends sessions only through zvarne_send_session; a coach
// may also write every table directly, to mend and remove what stations sent.
inline constexpr const char* kStationRole = "zvarne_station";
inline constexpr const char* kCoachRole = "zvarne_coach";
// The web view's role: it reads results and keeps the web accounts' sign-ins.
inline constexpr const char* kWebRole = "zvarne_web";

// Empty when the server holds this program's schema; otherwise what to do.
[[nodiscard]] std::string CheckClubSchema(PgConnection& connection);
// The same inside a writing transaction, holding off `club init` until it
// ends: a schema changed since the connection was made is never written to.
[[nodiscard]] std::string CheckClubSchemaForWriting(PgConnection& connection);

// Any number, the same in every program: `club init` holds it alone, writers shared.
inline constexpr std::int64_t kSchemaLock = 0x7a7661726e65;  // "zvarne"

struct SchemaInit {
    std::string problem;  // empty when it worked
    int fromVersion = 0;  // 0: the schema was created
    bool ok() const { return problem.empty(); }
};
// Creates the schema or migrates it to kClubSchemaVersion in one transaction,
// one station at a time; grants the roles their rights where they exist.
// An older `version` serves only to try a migration from it.
[[nodiscard]] SchemaInit InitClubSchema(PgConnection& connection, int version = kClubSchemaVersion);

}  // namespace zvarne::club

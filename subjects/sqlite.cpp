/*
 * Wraps a SQLite connection and its prepared statements, turning result codes into bools, Step
 * values and a stored error text. A Database prepares Statements; the caller binds values, steps,
 * and reads columns while a row is current. A failed prepare or bind surfaces at the first step as
 * Step::Failed, so binds can be chained unchecked.
 */
#include "subjects/sqlite.h"

#include <sqlite3.h>

namespace zvarne::subjects {

Database::~Database() {
    if (db_ != nullptr) sqlite3_close_v2(db_);
}

// The header names the code without including sqlite3.h; the build stops if the two numbers
// differ.
static_assert(Database::kBusy == SQLITE_BUSY);

bool Database::open(const std::string& path, int busyTimeoutMs) {
    sqlite3* db = nullptr;
    const int result =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    // A failed open usually still yields a handle, which holds the message and has to be closed;
    // db_ stays null.
    if (result != SQLITE_OK) {
        lastError_ = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(result);
        if (db != nullptr) sqlite3_close_v2(db);
        return false;
    }
    db_ = db;
    sqlite3_busy_timeout(db_, busyTimeoutMs);
    return true;
}

void Database::noteError() {
    lastError_ = db_ != nullptr ? sqlite3_errmsg(db_) : "no database";
    // The low byte is the primary code: extended code 517 (a busy snapshot) gives 5, which is
    // kBusy.
    lastErrorCode_ = db_ != nullptr ? sqlite3_errcode(db_) & 0xFF : SQLITE_MISUSE;
}

bool Database::execute(const char* sql) {
    char* message = nullptr;
    const int result = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    if (result == SQLITE_OK) return true;
    lastErrorCode_ = result & 0xFF;
    lastError_ = message != nullptr ? message : sqlite3_errstr(result);
    sqlite3_free(message);
    return false;
}

Statement Database::prepare(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        noteError();
        stmt = nullptr;
    }
    return Statement(*this, stmt);
}

std::int64_t Database::lastInsertId() const { return sqlite3_last_insert_rowid(db_); }
int Database::changes() const { return sqlite3_changes(db_); }

Statement::Statement(Statement&& other) noexcept
    : database_(other.database_), stmt_(other.stmt_), bindFailed_(other.bindFailed_) {
    // One owner is left, so the statement is finalized once.
    other.stmt_ = nullptr;
}

Statement::~Statement() {
    if (stmt_ != nullptr) sqlite3_finalize(stmt_);
}

Statement& Statement::bind(int index, std::int64_t value) {
    if (stmt_ == nullptr || sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) bindFailed_ = true;
    return *this;
}

Statement& Statement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT has SQLite copy the text, so the caller's string may be a temporary.
    if (stmt_ == nullptr ||
        sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK)
        bindFailed_ = true;
    return *this;
}

Statement& Statement::bind(int index, double value) {
    if (stmt_ == nullptr || sqlite3_bind_double(stmt_, index, value) != SQLITE_OK) bindFailed_ = true;
    return *this;
}

Statement& Statement::bindNull(int index) {
    if (stmt_ == nullptr || sqlite3_bind_null(stmt_, index) != SQLITE_OK) bindFailed_ = true;
    return *this;
}

Statement::Step Statement::step() {
    // An unbound parameter would run as NULL, so a statement with a failed bind is not run at all.
    if (stmt_ == nullptr || bindFailed_) return Step::Failed;
    const int result = sqlite3_step(stmt_);
    if (result == SQLITE_ROW) return Step::Row;
    if (result == SQLITE_DONE) return Step::Done;
    database_->noteError();
    return Step::Failed;
}

bool Statement::run() {
    Step result = Step::Row;
    while ((result = step()) == Step::Row) {
    }
    return result == Step::Done;
}

std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }
double Statement::real(int column) const { return sqlite3_column_double(stmt_, column); }
bool Statement::isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

std::string Statement::text(int column) const {
    const auto* bytes = sqlite3_column_text(stmt_, column);
    // Asked for after the text, because fetching the text may convert the value and change its
    // size.
    const int size = sqlite3_column_bytes(stmt_, column);
    return bytes != nullptr ? std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size))
                            : std::string();
}

}  // namespace zvarne::subjects

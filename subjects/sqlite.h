#pragma once
// A thin owner of SQLite's C API: one open database and its prepared
// statements. Values reach SQL only as bound parameters, never as text
// spliced into a statement.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace zvarne::subjects {

class Statement;

class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens (creating) the file, waiting up to `busyTimeoutMs` whenever
    // another connection holds a lock; false with the reason in lastError().
    [[nodiscard]] bool open(const std::string& path, int busyTimeoutMs = 0);
    [[nodiscard]] bool isOpen() const { return db_ != nullptr; }
    // Runs statements without parameters (schema, pragmas).
    [[nodiscard]] bool execute(const char* sql);
    [[nodiscard]] Statement prepare(const char* sql);
    [[nodiscard]] std::int64_t lastInsertId() const;
    [[nodiscard]] int changes() const;
    [[nodiscard]] const std::string& lastError() const { return lastError_; }
    // SQLite's primary result code of the last error (kBusy: another connection held a lock).
    [[nodiscard]] int lastErrorCode() const { return lastErrorCode_; }
    static constexpr int kBusy = 5;  // SQLITE_BUSY
    void setLastError(std::string text) { lastError_ = std::move(text); }

private:
    friend class Statement;
    void noteError();

    sqlite3* db_ = nullptr;
    std::string lastError_;
    int lastErrorCode_ = 0;
};

class Statement {
public:
    enum class Step { Row, Done, Failed };

    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    ~Statement();

    [[nodiscard]] bool isValid() const { return stmt_ != nullptr; }
    // Parameters are numbered from 1.
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, std::string_view text);
    Statement& bind(int index, double value);
    Statement& bindNull(int index);

    [[nodiscard]] Step step();
    // Runs it to its end; true when it did not fail.
    [[nodiscard]] bool run();

    [[nodiscard]] std::int64_t integer(int column) const;
    [[nodiscard]] double real(int column) const;
    [[nodiscard]] bool isNull(int column) const;
    [[nodiscard]] std::string text(int column) const;

private:
    friend class Database;
    Statement(Database& database, sqlite3_stmt* stmt) : database_(&database), stmt_(stmt) {}

    Database* database_;
    sqlite3_stmt* stmt_;
    bool bindFailed_ = false;
};

}  // namespace zvarne::subjects

#pragma once
// A small wrapper over libpq: one connection, statements with bound
// parameters only (text, or bytes sent as binary), results that free
// themselves. A connection that dropped says so, so that callers can tell
// "the server is away" from "the server refused".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct pg_conn;
struct pg_result;

namespace zvarne::club {

struct PgParam {
    std::optional<std::string> value;  // none: SQL NULL
    bool binary = false;               // bytes (bytea), not text

    static PgParam text(std::string value) { return {std::move(value), false}; }
    static PgParam integer(std::int64_t value) { return {std::to_string(value), false}; }
    static PgParam bytes(const std::vector<std::uint8_t>& data) {
        return {std::string(data.begin(), data.end()), true};
    }
    static PgParam null() { return {std::nullopt, false}; }
};

// True when the URL (or key=value string) carries a password of its own,
// also when libpq cannot read the rest of it.
[[nodiscard]] bool UrlHasPassword(const std::string& url);
// Why libpq cannot read the URL; empty when it can.
[[nodiscard]] std::string UrlProblem(const std::string& url);

class PgResult {
public:
    PgResult() = default;
    explicit PgResult(pg_result* result) : result_(result) {}
    PgResult(PgResult&& other) noexcept : result_(other.result_) { other.result_ = nullptr; }
    PgResult& operator=(PgResult&& other) noexcept;
    PgResult(const PgResult&) = delete;
    PgResult& operator=(const PgResult&) = delete;
    ~PgResult();

    // True when the statement ran (with or without rows).
    [[nodiscard]] bool ok() const;
    [[nodiscard]] int rows() const;
    [[nodiscard]] bool isNull(int row, int column) const;
    [[nodiscard]] std::string text(int row, int column) const;
    [[nodiscard]] std::int64_t integer(int row, int column) const;
    [[nodiscard]] double real(int row, int column) const;
    // The rows an INSERT, UPDATE or DELETE touched.
    [[nodiscard]] std::int64_t affectedRows() const;
    // The SQLSTATE of a failure ("23505": a unique key already there); empty without one.
    [[nodiscard]] std::string sqlState() const;
    [[nodiscard]] std::string error() const;
    // The command's tag: "COMMIT", "INSERT 0 1", ...
    [[nodiscard]] std::string commandStatus() const;

private:
    pg_result* result_ = nullptr;
};

class PgConnection {
public:
    PgConnection() = default;
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;
    ~PgConnection();

    // Connects by a libpq URL or key=value string. Unless it names its own,
    // a connection gives up after kConnectTimeoutSeconds: a station must not
    // hang on a server that is away. Passwords come from libpq's own sources
    // (.pgpass, PGPASSWORD, a service file) or the URL itself.
    static constexpr int kConnectTimeoutSeconds = 5;
    bool open(const std::string& url);
    void close();
    [[nodiscard]] bool isOpen() const;
    // The last failure, in one line.
    [[nodiscard]] const std::string& lastError() const { return lastError_; }
    // True when the last failure was the server being away (refused, timed
    // out, or the connection dropped), not a refusal by the server.
    [[nodiscard]] bool lastFailureWasUnreachable() const { return unreachable_; }

    // Runs one statement with its parameters bound, never spliced into the text.
    PgResult query(std::string_view sql, const std::vector<PgParam>& params = {});
    // The same, true when it ran.
    bool execute(std::string_view sql, const std::vector<PgParam>& params = {});

    // Runs `steps` in one transaction; rolled back when they return false.
    template <typename Steps>
    bool inTransaction(Steps steps) {
        if (!execute("BEGIN")) return false;
        if (!steps()) {
            const std::string why = lastError_;
            const bool unreachable = unreachable_;
            execute("ROLLBACK");
            lastError_ = why;
            unreachable_ = unreachable;
            return false;
        }
        return commit();
    }
    // True only when the transaction was committed: one that failed part way ends in a rollback.
    bool commit();

    // "host:port (PostgreSQL 15.4)" or the socket folder, for the user to see which server answered.
    [[nodiscard]] std::string serverDescription() const;

private:
    void noteFailure(const std::string& why);

    pg_conn* connection_ = nullptr;
    std::string lastError_;
    bool unreachable_ = false;
};

}  // namespace zvarne::club

#pragma once
// A small wrapper over libpq: one connection, statements with bound
// parameters only (text, or bytes sent as binary), results that free
// themselves. A connection that dropped says so, so that callers can tell
// "the server is away" from "the server refused". No wait is without end: a
// server that accepted the connection and then stopped answering ends the
// statement after the connection's deadline, as if it had gone away.

#include <atomic>
#include <chrono>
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
    // A bytea value as its bytes; empty for null.
    [[nodiscard]] std::vector<std::uint8_t> bytes(int row, int column) const;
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
    // a connection gives up after kConnectTimeoutSeconds, and never waits
    // past the deadline: a station must not hang on a server that is away.
    // Passwords come from libpq's own sources (.pgpass, PGPASSWORD, a service
    // file) or the URL itself.
    static constexpr int kConnectTimeoutSeconds = 5;
    bool open(const std::string& url);
    void close();
    [[nodiscard]] bool isOpen() const;
    // The last failure, in one line.
    [[nodiscard]] const std::string& lastError() const { return failure_.why; }
    // True when the last failure was the server being away (refused, timed
    // out, not answering in time, or the connection dropped) or the wait
    // interrupted, not a refusal by the server.
    [[nodiscard]] bool lastFailureWasUnreachable() const { return failure_.unreachable; }
    // True when the server did not answer within the deadline (or its own
    // statement limit): not a connection that merely went stale.
    [[nodiscard]] bool lastFailureWasTimeout() const { return failure_.timedOut; }
    // True when the last failure was the interrupt flag ending the wait.
    [[nodiscard]] bool lastFailureWasInterrupt() const { return failure_.interrupted; }

    // How long one statement, or connecting, may wait for the server. A
    // statement that gets no answer in time is given up and the connection
    // closed; the server is asked, when connecting, to end a statement itself
    // a little sooner (unless a shorter limit is set there already), so that
    // it never runs on for a client that left. Set it before open().
    static constexpr std::chrono::milliseconds kDefaultDeadline{10000};
    void setDeadline(std::chrono::milliseconds deadline) { deadline_ = deadline; }
    [[nodiscard]] std::chrono::milliseconds deadline() const { return deadline_; }
    // While `flag` (kept by the caller, may be null) is set, a wait ends at
    // once: connecting and statements fail with "interrupted". Set from a
    // signal handler or another thread.
    void setInterrupt(const std::atomic<bool>* flag) { interrupt_ = flag; }

    // Runs one statement with its parameters bound, never spliced into the text.
    PgResult query(std::string_view sql, const std::vector<PgParam>& params = {});
    // The same, true when it ran.
    bool execute(std::string_view sql, const std::vector<PgParam>& params = {});

    // Runs `steps` in one transaction; rolled back when they return false.
    template <typename Steps>
    bool inTransaction(Steps steps) {
        if (!execute("BEGIN")) return false;
        if (!steps()) {
            const Failure failure = failure_;
            execute("ROLLBACK");
            failure_ = failure;
            return false;
        }
        return commit();
    }
    // True only when the transaction was committed: one that failed part way ends in a rollback.
    bool commit();

    // "host:port (PostgreSQL 15.4)" or the socket folder, for the user to see which server answered.
    [[nodiscard]] std::string serverDescription() const;

private:
    struct Failure {
        std::string why;
        bool unreachable = false;
        bool timedOut = false;
        bool interrupted = false;
    };
    enum class Wait { Ready, TimedOut, Interrupted, Failed };
    using Clock = std::chrono::steady_clock;
    // Waits until the socket is ready for `events` (poll's), `until` passes or the interrupt flag is set.
    [[nodiscard]] Wait waitFor(int events, Clock::time_point until) const;
    [[nodiscard]] bool interruptSet() const { return interrupt_ != nullptr && interrupt_->load(); }
    // Connects by `until`, sooner when connect_timeout (from `start`) says so.
    // False when not connected: `ended` says which wait ended it, Ready when
    // libpq gave up by itself (the connection then closed).
    bool connect(const char* const* keywords, const char* const* values, Clock::time_point start,
                 Clock::time_point& until, Wait& ended);
    // Asks the server to end statements before the client gives up on them.
    bool limitStatements();
    // The connection is given up on mid-statement: closed, the failure noted as the server being away.
    void giveUp(Wait why, std::chrono::milliseconds waited);
    // A failure, the server away when the connection is gone.
    void noteFailure(const std::string& why);
    // The server away, as the wait for it ended.
    void noteAway(std::string why, Wait ended);

    pg_conn* connection_ = nullptr;
    Failure failure_;
    std::chrono::milliseconds deadline_ = kDefaultDeadline;
    std::chrono::milliseconds serverLimit_{0};  // the server's statement_timeout; 0: none
    const std::atomic<bool>* interrupt_ = nullptr;
};

// "10 s", "2.5 s", "300 ms": a wait as the user reads it.
[[nodiscard]] std::string WaitText(std::chrono::milliseconds wait);

}  // namespace zvarne::club

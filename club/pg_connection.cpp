#include "club/pg_connection.h"

#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace zvarne::club {
namespace {

std::string OneLine(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    return text;
}

// How often a wait looks at the interrupt flag.
constexpr std::chrono::milliseconds kWaitSlice{100};

// The connect_timeout in force (the URL's, the environment's or ours): libpq
// leaves it to whoever polls the connection. None when it is unlimited.
std::optional<std::chrono::milliseconds> ConnectTimeoutOf(pg_conn* connection) {
    PQconninfoOption* options = PQconninfo(connection);
    std::optional<std::chrono::milliseconds> limit;
    for (const PQconninfoOption* o = options; o != nullptr && o->keyword != nullptr; ++o) {
        if (std::string(o->keyword) != "connect_timeout" || o->val == nullptr) continue;
        char* end = nullptr;
        const long seconds = std::strtol(o->val, &end, 10);
        // libpq's own reading: zero or less waits without end, and 2 s is the least.
        if (end != o->val && seconds > 0) limit = std::chrono::seconds(std::max(seconds, 2L));
    }
    PQconninfoFree(options);
    return limit;
}

// The server ends a statement this much before the client gives up on it, so
// that it says why itself and keeps no work running for a client that left.
std::chrono::milliseconds ServerLimitFor(std::chrono::milliseconds deadline) {
    return std::max(std::chrono::milliseconds(1), deadline * 9 / 10);
}

}  // namespace

std::string WaitText(std::chrono::milliseconds wait) {
    const long long ms = wait.count();
    if (ms % 1000 == 0) return std::to_string(ms / 1000) + " s";
    if (ms < 1000) return std::to_string(ms) + " ms";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(ms) / 1000);
    return text;
}

bool UrlHasPassword(const std::string& url) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(url.c_str(), &error);
    PQfreemem(error);
    if (options == nullptr) {
        // Unreadable as a whole: a password written in it is still a password.
        const auto scheme = url.find("://");
        const auto at = url.find('@', scheme == std::string::npos ? 0 : scheme + 3);
        const bool inUserInfo = scheme != std::string::npos && at != std::string::npos &&
                                url.substr(scheme + 3, at - scheme - 3).find(':') != std::string::npos;
        return inUserInfo || url.find("password") != std::string::npos;
    }
    bool found = false;
    for (const PQconninfoOption* o = options; o->keyword != nullptr; ++o)
        if (std::string(o->keyword) == "password" && o->val != nullptr && o->val[0] != '\0') found = true;
    PQconninfoFree(options);
    return found;
}

std::string UrlProblem(const std::string& url) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(url.c_str(), &error);
    std::string problem;
    if (options == nullptr) problem = error != nullptr ? OneLine(error) : std::string("out of memory");
    PQfreemem(error);
    PQconninfoFree(options);
    return problem;
}

PgResult& PgResult::operator=(PgResult&& other) noexcept {
    if (this != &other) {
        if (result_ != nullptr) PQclear(result_);
        result_ = other.result_;
        other.result_ = nullptr;
    }
    return *this;
}

PgResult::~PgResult() {
    if (result_ != nullptr) PQclear(result_);
}

bool PgResult::ok() const {
    if (result_ == nullptr) return false;
    const ExecStatusType status = PQresultStatus(result_);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

int PgResult::rows() const { return ok() ? PQntuples(result_) : 0; }

bool PgResult::isNull(int row, int column) const { return PQgetisnull(result_, row, column) != 0; }

std::string PgResult::text(int row, int column) const {
    return std::string(PQgetvalue(result_, row, column), static_cast<std::size_t>(PQgetlength(result_, row, column)));
}

std::int64_t PgResult::integer(int row, int column) const {
    return std::strtoll(PQgetvalue(result_, row, column), nullptr, 10);
}

double PgResult::real(int row, int column) const { return std::strtod(PQgetvalue(result_, row, column), nullptr); }

std::vector<std::uint8_t> PgResult::bytes(int row, int column) const {
    if (isNull(row, column)) return {};
    std::size_t size = 0;
    unsigned char* raw =
        PQunescapeBytea(reinterpret_cast<const unsigned char*>(PQgetvalue(result_, row, column)), &size);
    if (raw == nullptr) return {};
    std::vector<std::uint8_t> out(raw, raw + size);
    PQfreemem(raw);
    return out;
}

std::int64_t PgResult::affectedRows() const {
    return result_ == nullptr ? 0 : std::strtoll(PQcmdTuples(result_), nullptr, 10);
}

std::string PgResult::commandStatus() const { return result_ == nullptr ? std::string() : PQcmdStatus(result_); }

std::string PgResult::sqlState() const {
    if (result_ == nullptr) return {};
    const char* state = PQresultErrorField(result_, PG_DIAG_SQLSTATE);
    return state == nullptr ? std::string() : std::string(state);
}

std::string PgResult::error() const {
    return result_ == nullptr ? std::string() : OneLine(PQresultErrorMessage(result_));
}

PgConnection::~PgConnection() { close(); }

bool PgConnection::open(const std::string& url) {
    close();
    failure_ = {};
    if (const std::string problem = UrlProblem(url); !problem.empty()) {
        failure_.why = "the database URL cannot be read: " + problem;
        return false;
    }
    if (interruptSet()) {
        noteAway("interrupted", Wait::Interrupted);
        return false;
    }
    // The URL's own settings override the defaults named before it. Keepalives
    // and a TCP timeout end a send on a network that silently went away.
    std::string timeout = std::to_string(kConnectTimeoutSeconds);
    const char* keywords[] = {
        "connect_timeout", "keepalives", "keepalives_idle", "tcp_user_timeout", "application_name", "dbname", nullptr};
    const char* values[] = {timeout.c_str(), "1", "30", "15000", "zvarne", url.c_str(), nullptr};
    const Clock::time_point start = Clock::now();
    Clock::time_point until = start + deadline_;
    Wait ended = Wait::Ready;
    if (!connect(keywords, values, start, until, ended)) {
        if (ended == Wait::Ready) {
            // libpq gave up by itself. Whether a server answered at all: one
            // that refused (a wrong password, no such database, a
            // certificate) is no network problem; one starting or stopping
            // is away for now. The look is bounded by what is left of the wait.
            const auto left = std::chrono::ceil<std::chrono::seconds>(until - Clock::now());
            if (interruptSet()) {
                noteAway("interrupted", Wait::Interrupted);
            } else if (left.count() <= 0) {
                failure_.unreachable = true;
            } else {
                timeout = std::to_string(std::min<long long>(left.count(), kConnectTimeoutSeconds));
                values[0] = timeout.c_str();
                const PGPing ping = PQpingParams(keywords, values, 1);
                failure_.unreachable = ping == PQPING_NO_RESPONSE || ping == PQPING_REJECT;
            }
            return false;
        }
        giveUp(ended, std::chrono::duration_cast<std::chrono::milliseconds>(until - start));
        return false;
    }
    // Notices (a table already there) are for an administrator, not a station's terminal.
    PQsetNoticeProcessor(
        connection_, [](void*, const char*) {}, nullptr);
    // Non-blocking from here on: a send that finds the socket full waits in
    // waitFor(), with the deadline, and so does closing.
    if (PQsetnonblocking(connection_, 1) != 0) {
        const std::string why = OneLine(PQerrorMessage(connection_));
        close();
        noteFailure(why);
        return false;
    }
    if (!limitStatements()) {
        close();
        return false;
    }
    failure_ = {};
    return true;
}

bool PgConnection::connect(const char* const* keywords, const char* const* values, Clock::time_point start,
                           Clock::time_point& until, Wait& ended) {
    ended = Wait::Ready;
    connection_ = PQconnectStartParams(keywords, values, 1);
    if (connection_ == nullptr || PQstatus(connection_) == CONNECTION_BAD) {
        failure_.why = connection_ == nullptr ? "out of memory" : OneLine(PQerrorMessage(connection_));
        close();
        return false;
    }
    if (const auto limit = ConnectTimeoutOf(connection_); limit && start + *limit < until) until = start + *limit;
    // libpq's steps, each waiting for the socket the way the step before said.
    PostgresPollingStatusType step = PGRES_POLLING_WRITING;
    while (step != PGRES_POLLING_OK) {
        if (step == PGRES_POLLING_FAILED) {
            failure_.why = OneLine(PQerrorMessage(connection_));
            close();
            return false;
        }
        ended = waitFor(step == PGRES_POLLING_READING ? POLLIN : POLLOUT, until);
        if (ended != Wait::Ready) return false;
        step = PQconnectPoll(connection_);
    }
    return true;
}

bool PgConnection::limitStatements() {
    // A shorter limit the server or the URL sets already stays.
    PgResult limit = query(
        "SELECT ms, set_config('statement_timeout', ms::text, false) FROM (SELECT CASE WHEN setting::bigint"
        " BETWEEN 1 AND $1::bigint THEN setting::bigint ELSE $1::bigint END AS ms FROM pg_settings"
        " WHERE name = 'statement_timeout') AS chosen",
        {PgParam::integer(ServerLimitFor(deadline_).count())});
    if (!limit.ok()) return false;
    if (limit.rows() != 1) {
        noteFailure("the server has no statement_timeout setting");
        return false;
    }
    serverLimit_ = std::chrono::milliseconds(limit.integer(0, 0));
    return true;
}

void PgConnection::close() {
    if (connection_ != nullptr) PQfinish(connection_);
    connection_ = nullptr;
    serverLimit_ = std::chrono::milliseconds(0);
}

bool PgConnection::isOpen() const { return connection_ != nullptr && PQstatus(connection_) == CONNECTION_OK; }

void PgConnection::noteFailure(const std::string& why) {
    failure_ = {why, connection_ == nullptr || PQstatus(connection_) != CONNECTION_OK, false, false};
}

void PgConnection::noteAway(std::string why, Wait ended) {
    failure_ = {std::move(why), true, ended == Wait::TimedOut, ended == Wait::Interrupted};
}

void PgConnection::giveUp(Wait why, std::chrono::milliseconds waited) {
    const int error = errno;
    // Mid-statement the connection cannot be used again; closing it also ends
    // the statement on the server as soon as it looks (and its statement
    // limit ends it anyway). No cancel request: PQcancel waits for the
    // server's reply without a limit, the very wait given up here.
    close();
    noteAway(why == Wait::Interrupted ? std::string("interrupted")
             : why == Wait::TimedOut  ? "the server did not answer within " + WaitText(waited)
                                      : std::string("cannot wait for the server: ") + std::strerror(error),
             why);
}

PgConnection::Wait PgConnection::waitFor(int events, Clock::time_point until) const {
    const int socket = PQsocket(connection_);
    if (socket < 0) {
        errno = EBADF;
        return Wait::Failed;
    }
    for (;;) {
        if (interruptSet()) return Wait::Interrupted;
        const Clock::time_point now = Clock::now();
        if (now >= until) return Wait::TimedOut;
        const auto slice = std::min(std::chrono::ceil<std::chrono::milliseconds>(until - now), kWaitSlice);
        pollfd watched{socket, static_cast<short>(events), 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(slice.count()));
        if (ready > 0) return Wait::Ready;
        if (ready < 0 && errno != EINTR) return Wait::Failed;
    }
}

PgResult PgConnection::query(std::string_view sql, const std::vector<PgParam>& params) {
    if (interruptSet()) {
        noteAway("interrupted", Wait::Interrupted);
        return PgResult();
    }
    if (connection_ == nullptr) {
        noteFailure("not connected");
        return PgResult();
    }
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    values.reserve(params.size());
    for (const PgParam& p : params) {
        values.push_back(p.value ? p.value->data() : nullptr);
        lengths.push_back(p.value ? static_cast<int>(p.value->size()) : 0);
        formats.push_back(p.binary ? 1 : 0);
    }
    const std::string text(sql);
    const Clock::time_point until = Clock::now() + deadline_;
    if (PQsendQueryParams(connection_, text.c_str(), static_cast<int>(params.size()), nullptr, values.data(),
                          lengths.data(), formats.data(), 0) == 0) {
        noteFailure(OneLine(PQerrorMessage(connection_)));
        return PgResult();
    }
    // A large statement leaves the socket full: what the server sends meanwhile is read, or it could stop reading.
    const auto dropped = [this] {
        const std::string why = OneLine(PQerrorMessage(connection_));
        close();
        noteFailure(why);
        return PgResult();
    };
    for (int left = PQflush(connection_); left != 0; left = PQflush(connection_)) {
        if (left < 0) return dropped();
        const Wait ended = waitFor(POLLIN | POLLOUT, until);
        if (ended != Wait::Ready) {
            giveUp(ended, deadline_);
            return PgResult();
        }
        if (PQconsumeInput(connection_) == 0) return dropped();
    }
    // Like PQexecParams: the first failure, else the last result.
    PgResult kept;
    bool any = false;
    bool failed = false;
    for (;;) {
        while (PQisBusy(connection_) != 0) {
            const Wait ended = waitFor(POLLIN, until);
            if (ended != Wait::Ready) {
                giveUp(ended, deadline_);
                return PgResult();
            }
            if (PQconsumeInput(connection_) == 0) return dropped();
        }
        pg_result* next = PQgetResult(connection_);
        if (next == nullptr) break;
        const ExecStatusType status = PQresultStatus(next);
        if (status == PGRES_COPY_IN || status == PGRES_COPY_OUT || status == PGRES_COPY_BOTH) {
            // No statement of ours copies: a server that starts one is not followed.
            PQclear(next);
            close();
            noteFailure("the server answered with a copy no statement asked for");
            return PgResult();
        }
        if (!failed) {
            kept = PgResult(next);
            failed = !kept.ok();
        } else {
            PQclear(next);
        }
        any = true;
    }
    if (!any) {
        noteFailure(OneLine(PQerrorMessage(connection_)));
    } else if (failed && kept.sqlState() == "57014") {
        // The server ended the statement at its statement_timeout: it did not answer in time either.
        noteAway("the server did not answer within " +
                     WaitText(serverLimit_.count() > 0 ? serverLimit_ : ServerLimitFor(deadline_)),
                 Wait::TimedOut);
    } else if (failed) {
        const std::string why = kept.error();
        noteFailure(why.empty() ? OneLine(PQerrorMessage(connection_)) : why);
    }
    return kept;
}

bool PgConnection::commit() {
    PgResult result = query("COMMIT");
    if (!result.ok()) return false;
    if (result.commandStatus() == "COMMIT") return true;
    noteFailure("the transaction was rolled back");
    return false;
}

bool PgConnection::execute(std::string_view sql, const std::vector<PgParam>& params) { return query(sql, params).ok(); }

std::string PgConnection::serverDescription() const {
    if (!isOpen()) return {};
    std::string host = PQhost(connection_);
    const int version = PQserverVersion(connection_);
    std::string where = (!host.empty() && host.front() == '/') ? "socket " + host : host;
    where += ":" + std::string(PQport(connection_));
    return where + " (PostgreSQL " + std::to_string(version / 10000) + "." + std::to_string(version % 10000) + ")";
}

}  // namespace zvarne::club

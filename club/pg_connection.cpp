#include "club/pg_connection.h"

#include <libpq-fe.h>

#include <cstdlib>

namespace zvarne::club {
namespace {

std::string OneLine(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    return text;
}

}  // namespace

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
    if (const std::string problem = UrlProblem(url); !problem.empty()) {
        lastError_ = "the database URL cannot be read: " + problem;
        unreachable_ = false;
        return false;
    }
    // The URL's own settings override the defaults named before it. Keepalives
    // and a TCP timeout end a send on a network that silently went away.
    const std::string timeout = std::to_string(kConnectTimeoutSeconds);
    const char* keywords[] = {
        "connect_timeout", "keepalives", "keepalives_idle", "tcp_user_timeout", "application_name", "dbname", nullptr};
    const char* values[] = {timeout.c_str(), "1", "30", "15000", "zvarne", url.c_str(), nullptr};
    connection_ = PQconnectdbParams(keywords, values, 1);
    if (connection_ == nullptr || PQstatus(connection_) != CONNECTION_OK) {
        lastError_ = connection_ == nullptr ? "out of memory" : OneLine(PQerrorMessage(connection_));
        close();
        // Whether a server answered at all: one that refused (a wrong password,
        // no such database, a certificate) is no network problem; one starting
        // or stopping is away for now.
        const PGPing ping = PQpingParams(keywords, values, 1);
        unreachable_ = ping == PQPING_NO_RESPONSE || ping == PQPING_REJECT;
        return false;
    }
    // Notices (a table already there) are for an administrator, not a station's terminal.
    PQsetNoticeProcessor(
        connection_, [](void*, const char*) {}, nullptr);
    lastError_.clear();
    unreachable_ = false;
    return true;
}

void PgConnection::close() {
    if (connection_ != nullptr) PQfinish(connection_);
    connection_ = nullptr;
}

bool PgConnection::isOpen() const { return connection_ != nullptr && PQstatus(connection_) == CONNECTION_OK; }

void PgConnection::noteFailure(const std::string& why) {
    lastError_ = why;
    unreachable_ = connection_ == nullptr || PQstatus(connection_) != CONNECTION_OK;
}

PgResult PgConnection::query(std::string_view sql, const std::vector<PgParam>& params) {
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
    PgResult result(PQexecParams(connection_, text.c_str(), static_cast<int>(params.size()), nullptr, values.data(),
                                 lengths.data(), formats.data(), 0));
    if (!result.ok()) {
        const std::string why = result.error();
        noteFailure(why.empty() ? OneLine(PQerrorMessage(connection_)) : why);
    }
    return result;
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

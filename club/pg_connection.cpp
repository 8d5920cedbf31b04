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
    if (options == nullptr) return false;
    bool found = false;
    for (const PQconninfoOption* o = options; o->keyword != nullptr; ++o)
        if (std::string(o->keyword) == "password" && o->val != nullptr && o->val[0] != '\0') found = true;
    PQconninfoFree(options);
    return found;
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
    char* parseError = nullptr;
    if (PQconninfoOption* parsed = PQconninfoParse(url.c_str(), &parseError)) {
        PQconninfoFree(parsed);
    } else {
        lastError_ = "the database URL cannot be read: " +
                     (parseError != nullptr ? OneLine(parseError) : std::string("out of memory"));
        PQfreemem(parseError);
        unreachable_ = false;
        return false;
    }
    // The URL's own settings override the defaults named before it.
    const std::string timeout = std::to_string(kConnectTimeoutSeconds);
    const char* keywords[] = {"connect_timeout", "application_name", "dbname", nullptr};
    const char* values[] = {timeout.c_str(), "zvarne", url.c_str(), nullptr};
    connection_ = PQconnectdbParams(keywords, values, 1);
    if (connection_ == nullptr || PQstatus(connection_) != CONNECTION_OK) {
        const std::string why = connection_ == nullptr ? "out of memory" : OneLine(PQerrorMessage(connection_));
        close();
        lastError_ = why;
        // A server that answered and refused (a wrong password, no such
        // database) is no network problem; one starting or stopping is away.
        const bool refused = why.find("FATAL:") != std::string::npos;
        const bool passing = why.find("starting up") != std::string::npos ||
                             why.find("shutting down") != std::string::npos ||
                             why.find("recovery mode") != std::string::npos;
        unreachable_ = !refused || passing;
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

/*
 * Runs the HTTP library's server for the site and gives it one look, down to the pages for
 * requests that fail. The constructor sets limits and handlers and installs the routes, bind()
 * takes the port and lengthens its queue, and serve() then blocks in the library until stop().
 * Everything these share lives in Parts, behind one pointer, so the references the routes hold to
 * the database pools stay valid.
 */
#include "web/web_server.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <charconv>
#include <filesystem>
#include <optional>

#include "web/database_pool.h"
#include "web/http_parts.h"
#include "web/page_language.h"
#include "web/pages.h"
#include "web/web_routes.h"

namespace zvarne::web {
namespace {

// A request's head and form are small; anything larger is no request of this site's.
constexpr std::size_t kLargestBody = 64 * 1024;
// Used for writing as well as reading.
constexpr std::chrono::seconds kReadTimeout{10};
constexpr std::chrono::milliseconds kDatabaseDeadline{5000};

// A status without a case of its own, such as 405, gets the general title.
std::string StatusTitle(int status) {
    switch (status) {
    case 400: return Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "Bad request"));
    case 404: return Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "Not found"));
    case 413: return Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "Request too large"));
    case 414: return Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "Address too long"));
    default: return Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "The request could not be answered"));
    }
}

// The HTTP library listens with a queue of 5 connections: 200 browsers (or a proxy) connecting at once
// would see most of their connections dropped and tried again seconds later. Listening again on the
// same socket makes the queue as long as the system allows.
void LengthenListenQueue(int port) {
    // If the directory cannot be opened, the loop has no entries and the server goes on with the
    // short queue.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        int fd = -1;
        const std::string name = entry.path().filename().string();
        if (std::from_chars(name.data(), name.data() + name.size(), fd).ec != std::errc()) continue;
        int accepting = 0;
        socklen_t size = sizeof accepting;
        // Files and pipes fail this call and connected sockets answer 0, so only listening sockets
        // get further.
        if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &accepting, &size) != 0 || accepting == 0) continue;
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) continue;
        // The port is stored in network byte order: 8080 is the bytes 1F 90, which a little-endian
        // machine would read as 36895 without ntohs. The -1 for other families matches no port.
        const int bound = address.ss_family == AF_INET6  ? ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port)
                          : address.ss_family == AF_INET ? ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port)
                                                         : -1;
        if (bound == port) listen(fd, SOMAXCONN);
    }
}

}  // namespace

// Splits at the last colon, since an IPv6 host has colons of its own: "[::1]:8080" gives "[::1]"
// and "8080", and the brackets are then dropped.
Result<std::pair<std::string, int>> ParseListenAddress(const std::string& text) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0)
        return Fail("'" + text + "' is no address HOST:PORT (for example 127.0.0.1:8080)");
    std::string host = text.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    const std::string portText = text.substr(colon + 1);
    int port = -1;
    // from_chars stops quietly at the first character it cannot use, so "80x" gives 80 and only
    // the check of `end` refuses it. "70000" and "-1" parse whole and fail on the range.
    const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    if (portText.empty() || error != std::errc() || end != portText.data() + portText.size() || port < 0 ||
        port > 65535)
        return Fail("'" + portText + "' is no port from 0 to 65535");
    return std::pair{host, port};
}

// The order of the members matters: the pools are made before the routes that refer to them, and
// the server, whose handlers use both, is destroyed first.
struct WebServer::Parts {
    explicit Parts(const WebServerOptions& given)
        : options(given),
          accounts(given.databaseUrl, given.connections, kDatabaseDeadline),
          standby(given.resultsUrl.empty()
                      ? std::nullopt
                      : std::make_optional<DatabasePool>(given.resultsUrl, given.connections, kDatabaseDeadline)),
          routes(accounts, standby ? *standby : accounts) {}
    WebServerOptions options;
    DatabasePool accounts;
    // Empty when no resultsUrl is given; the routes then read results through `accounts`.
    std::optional<DatabasePool> standby;
    WebRoutes routes;
    httplib::Server server;
    int port = 0;
};

WebServer::WebServer(WebServerOptions options) : parts_(std::make_unique<Parts>(options)) {
    httplib::Server& server = parts_->server;
    const std::size_t threads = parts_->options.threads;
    // Called by the library when it starts serving; it owns and deletes the pool returned.
    server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    server.set_payload_max_length(kLargestBody);
    server.set_read_timeout(kReadTimeout);
    server.set_write_timeout(kReadTimeout);
    server.set_keep_alive_max_count(1000);
    // Headers and body go out in two writes: without this the second waits for the browser's delayed ACK.
    server.set_tcp_nodelay(true);
    server.set_post_routing_handler([](const httplib::Request&, httplib::Response& response) {
        for (const Header& header : kSecurityHeaders) response.set_header(header.name, header.value);
        // A page's language follows these two headers.
        response.set_header("Vary", "Accept-Language, Cookie");
    });
    // What the library refuses itself (too large, a malformed request) gets a page as well.
    server.set_error_handler([](const httplib::Request& request, httplib::Response& response) {
        // The library calls this for error answers of the routes and of the exception handler too;
        // those with a page already keep it.
        if (!response.body.empty()) return;
        // Never read, but named so that it lives until the handler ends, past each Say() below.
        const PageLanguage language(LanguageOf(request), "/");
        response.set_content(
            PageHtml(StatusTitle(response.status),
                     MessageBody(
                         FillIn(Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "This request cannot be answered (HTTP %1).")),
                                {std::to_string(response.status)}),
                         "/", Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "Home"))),
                     nullptr),
            "text/html; charset=utf-8");
    });
    server.set_exception_handler([](const httplib::Request& request, httplib::Response& response, std::exception_ptr) {
        response.status = 500;
        const PageLanguage language(LanguageOf(request), "/");
        response.set_content(
            PageHtml(Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "Something went wrong")),
                     MessageBody(Say("Web", ZVARNE_TRANSLATE_NOOP(
                                                "Web", "This page could not be made. Try again in a moment.")),
                                 "/", Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "Home"))),
                     nullptr),
            "text/html; charset=utf-8");
    });
    parts_->routes.install(server);
}

// The thread inside serve() must have returned before this runs, as it still uses Parts.
WebServer::~WebServer() { stop(); }

// A failure leaves the port at 0 for a fixed port and at -1 for any free one, so one test covers
// both. The library already listens once bound, which LengthenListenQueue() needs to find the
// socket.
Status WebServer::bind() {
    Parts& p = *parts_;
    if (p.options.port == 0) {
        p.port = p.server.bind_to_any_port(p.options.host);
    } else if (p.server.bind_to_port(p.options.host, p.options.port)) {
        p.port = p.options.port;
    }
    if (p.port > 0) {
        LengthenListenQueue(p.port);
        return {};
    }
    return Fail("cannot listen on " + p.options.host + ":" + std::to_string(p.options.port) +
                ": the address is taken or not this machine's");
}

int WebServer::port() const { return parts_->port; }

// Needs a bind() that succeeded.
bool WebServer::serve() { return parts_->server.listen_after_bind(); }

void WebServer::stop() { parts_->server.stop(); }

}  // namespace zvarne::web

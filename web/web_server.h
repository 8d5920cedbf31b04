#pragma once
// zvarne-web's HTTP server: the club's results for signed-in coaches and
// athletes, read from the club database and kept nowhere else, so that
// several servers can stand behind one proxy. Answers every request on a
// thread of its own pool; stop() lets the open requests finish.

#include <cstddef>
#include <memory>
#include <string>

#include "base/result.h"

namespace zvarne::web {

struct WebServerOptions {
    std::string databaseUrl;  // a libpq URL, as zvarne-cli takes it: accounts and sign-ins, and results
    std::string resultsUrl;   // where results are read instead (a hot standby); empty: databaseUrl
    std::string host = "127.0.0.1";
    int port = 8080;              // 0: any free port (tests)
    std::size_t threads = 256;    // requests served at once; a connection holds one while it is open
    std::size_t connections = 8;  // to the database, shared by the requests
};

// "HOST:PORT" ("[::1]:8080" for IPv6) as --listen takes it; a failure saying why.
[[nodiscard]] Result<std::pair<std::string, int>> ParseListenAddress(const std::string& text);

class WebServer {
public:
    explicit WebServer(WebServerOptions options);
    ~WebServer();
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    // Takes the address; a failure saying why it cannot be had.
    Status bind();
    // The port taken by bind().
    [[nodiscard]] int port() const;
    // Serves until stop(); false when serving failed.
    bool serve();
    // Stops taking connections; the requests under way finish. Safe from any thread.
    void stop();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace zvarne::web

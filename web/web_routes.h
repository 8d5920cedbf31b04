#pragma once
// What zvarne-web answers at each address: the sign-in, the ranking, a
// subject's page, a session's page, a test's trace and the downloads. Nothing
// but the sign-in form and its stylesheet is shown before signing in; an
// athlete's account sees its own subject only, and anything else of the club
// answers 404, as an address that is not there does.

#include <httplib.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/result.h"
#include "web/database_pool.h"
#include "web/page_cache.h"
#include "web/pages.h"

namespace zvarne::web {

// What one request is answered with: a page, a download or a redirect.
struct Reply {
    int status = 200;
    std::string title;  // a page: its title and body
    std::string body;
    std::string contentType;  // a download: its type, bytes and file name
    std::string content;
    std::string fileName;
    std::string location;  // a redirect (303 See Other)
    std::vector<std::pair<std::string, std::string>> headers;
};

// The language a request's page is made in: the one chosen at the foot of a page (its cookie), else the
// browser's Accept-Language, else English.
[[nodiscard]] std::string LanguageOf(const httplib::Request& request);

class WebRoutes {
public:
    // Sign-ins are kept through `accounts` (the primary); results are read through `results`, which may
    // be the same pool or one on a hot standby.
    WebRoutes(DatabasePool& accounts, DatabasePool& results) : accounts_(accounts), results_(results) {}
    void install(httplib::Server& server);

private:
    using Handler = std::function<Result<Reply>(const httplib::Request&, const Viewer&, club::ClubDatabase&)>;
    // Runs `handler` for a signed-in viewer; anyone else is sent to the sign-in. What a `kept` handler
    // answers is kept for the next viewer who sees what this one sees, until the results change.
    void signedIn(const httplib::Request& request, httplib::Response& response, const Handler& handler,
                  bool kept = false);
    void showSignIn(const httplib::Request& request, httplib::Response& response);
    void signIn(const httplib::Request& request, httplib::Response& response);
    void signOut(const httplib::Request& request, httplib::Response& response);

    DatabasePool& accounts_;
    DatabasePool& results_;
    PageCache cache_{64 * 1024 * 1024};
};

}  // namespace zvarne::web

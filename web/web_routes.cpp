/*
 * Answers the web view's requests: install() binds addresses to handlers, and Send() writes the
 * Reply a handler made into the HTTP response. Pages for signed-in viewers pass through
 * signedIn(), which looks up the session cookie's token, picks the database to read and tries the
 * page cache before it calls the handler. A handler returns a Reply, which may itself be a 404 or
 * 500, or a failure, which signedIn() retries once on a closed connection and otherwise answers
 * with a 503. The pools and the cache are shared between requests, while the language is set for
 * each request on its own.
 */
#include "web/web_routes.h"

#include <iostream>
#include <memory>

#include "club/club_ranking.h"
#include "club/club_results.h"
#include "club/web_accounts.h"
#include "files/data_file.h"
#include "files/session_traces.h"
#include "files/trace_file.h"
#include "report/session_csv.h"
#include "report/statistics.h"
#include "report/statistics_json.h"
#include "report/trace_figure.h"
#include "setup/protocol.h"
#include "text/terminal_text.h"
#include "web/embedded_files.h"
#include "web/http_parts.h"
#include "web/page_language.h"

namespace zvarne::web {
namespace {

constexpr const char* kHtml = "text/html; charset=utf-8";
constexpr long kFormCookieSeconds = 3600;

// Leaves location and contentType empty, by which Send knows that title and body still have to go
// through PageHtml.
Reply PageReply(int status, const std::string& title, const std::string& body) {
    Reply reply;
    reply.status = status;
    reply.title = title;
    reply.body = body;
    return reply;
}

// 303 makes the browser fetch the new address with GET even after a POST, so reloading the page
// that follows a sign-in does not send the form again.
Reply Redirect(const std::string& location) {
    Reply reply;
    reply.status = 303;
    reply.location = location;
    return reply;
}

// A finished reply and not a failure, so signedIn neither retries it nor reports the database as
// unreachable. Only replies with status 200 are cached, so a session whose data has been mended
// shows at the next request.
Reply Damaged(const std::string& why) {
    std::cerr << "zvarne-web: " << text::TerminalText(text::OneLine(why)) << std::endl;
    return PageReply(
        500, Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "Session")),
        MessageBody(Say("Web", ZVARNE_TRANSLATE_NOOP(
                                   "Web", "This session's data in the club database is damaged and cannot be shown.")),
                    "/", Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "Home"))));
}

// Serves both for what does not exist and for what the viewer may not see, so the answer does not
// tell the two apart.
Reply NotFound() {
    return PageReply(404, Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "Not found")),
                     MessageBody(Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "There is nothing at this address.")), "/",
                                 Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "Home"))));
}

// The file name is put between quotes in a header as it stands, so it must hold no quote and no
// line break. The callers pass a fixed name or one made from a number.
Reply Download(const std::string& type, std::string content, const std::string& fileName) {
    Reply reply;
    reply.contentType = type;
    reply.content = std::move(content);
    reply.fileName = fileName;
    return reply;
}

Reply Unavailable(const std::string& why) {
    // The reason goes to the server's log, not to the browser.
    std::cerr << "zvarne-web: " << text::TerminalText(text::OneLine(why)) << std::endl;
    Reply reply =
        PageReply(503, Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "The club database cannot be reached")),
                  MessageBody(Say("Web", ZVARNE_TRANSLATE_NOOP("Web",
                                                               "The club database cannot be reached just now, so no "
                                                               "results can be shown. Try again in a moment."))));
    // In seconds: a client that honours it waits this long before it asks again.
    reply.headers.emplace_back("Retry-After", "10");
    return reply;
}

// The filled fields decide the kind of reply: a location wins over a content type, and with both
// empty a page is built. viewer is null where no signed-in account is known.
void Send(httplib::Response& response, const Reply& reply, const Viewer* viewer) {
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    if (!reply.location.empty()) {
        response.set_header("Location", reply.location);
        response.set_content("", kHtml);
    } else if (!reply.contentType.empty()) {
        if (!reply.fileName.empty())
            response.set_header("Content-Disposition", "attachment; filename=\"" + reply.fileName + "\"");
        response.set_content(reply.content, reply.contentType);
    } else {
        // The page around the body is made at each sending and not stored in the Reply. A cached
        // Reply therefore holds only title and body, and coaches who share it still get a page
        // made for their own account.
        response.body = PageHtml(reply.title, reply.body, viewer);
        response.set_header("Content-Type", kHtml);
    }
}

// match counts the groups of the route's pattern from 1, as 0 is the whole path. stoll throws on a
// number that does not fit, so a pattern must admit digits only, and few enough of them.
std::int64_t IdAt(const httplib::Request& request, std::size_t match) {
    return std::stoll(request.matches[match].str());
}

// A query value as given; none when the address does not have it.
std::optional<std::string> Query(const httplib::Request& request, const char* name) {
    // "since=" without a value gives an empty string and not nullopt, so the reader of the query
    // can tell it from an address without "since".
    if (!request.has_param(name)) return std::nullopt;
    return request.get_param_value(name);
}

// The ranking's rows a viewer may see: an athlete sees only its own row.
std::vector<club::RankingRow> Visible(std::vector<club::RankingRow> rows, const Viewer& viewer) {
    // A viewer who is no coach must have a subjectId: it is dereferenced below, in Subject and in
    // the cache key without a further test.
    if (viewer.coach()) return rows;
    std::erase_if(rows, [&viewer](const club::RankingRow& r) { return r.subjectId != *viewer.subjectId; });
    return rows;
}

// Makes both the page and the CSV file. A query that cannot be read ends in a 400 page for either,
// not in a failure, which signedIn would answer as an unreachable database.
Result<Reply> Ranking(const httplib::Request& request, const Viewer& viewer, club::ClubDatabase& database, bool csv) {
    const RankingQueryRead read =
        ReadRankingQuery(Query(request, "since"), Query(request, "until"), Query(request, "stimulus"));
    if (!read.query)
        return PageReply(
            400, Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "Ranking")),
            MessageBody(read.problem, "/ranking", Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "The whole ranking"))));
    auto rows = club::ReadRanking(database, read.query->filter);
    if (!rows) return Fail(rows.error());
    // Narrowed before the form is chosen, so the CSV file holds the same rows as the page.
    std::vector<club::RankingRow> shown = Visible(std::move(*rows), viewer);
    if (csv) return Download("text/csv; charset=utf-8", club::RankingCsv(shown), "ranking.csv");
    return PageReply(200, Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "Ranking")), RankingBody(*read.query, shown));
}

// The subject's page; 404 for a subject the viewer may not see or the club does not have.
Result<Reply> Subject(const httplib::Request& request, const Viewer& viewer, club::ClubDatabase& database) {
    const std::int64_t id = IdAt(request, 1);
    // Tested before anything is read, so the answer for another subject's id does not depend on
    // whether that subject exists.
    if (!viewer.coach() && id != *viewer.subjectId) return NotFound();
    const auto subject = club::ReadSubjectHeading(database, id);
    // The Result holds an optional: a failed read is passed on as a failure, while an empty
    // optional means there is no such subject and gives the 404 below.
    if (!subject) return Fail(subject.error());
    if (!*subject) return NotFound();
    const auto sessions = club::ReadSubjectSessions(database, id);
    if (!sessions) return Fail(sessions.error());
    const auto best = club::ReadBestSeries(database, id, 5);
    if (!best) return Fail(best.error());
    return PageReply(200, (*subject)->name, SubjectBody(**subject, *sessions, *best));
}

// A save the viewer may see, with the session it holds; none (404) otherwise.
struct ReadSession {
    club::StoredSession stored;
    files::SessionData data;
    std::unique_ptr<engine::SessionStore> store;  // none when the data cannot be read
    std::string damage;                           // why not
};
// Besides a failure there are three outcomes: nothing, for a session that is missing or not the
// viewer's; a ReadSession with a null store, when the data cannot be decoded; and a complete one.
// Callers must test for them in this order before they use the store.
Result<std::optional<ReadSession>> ReadVisibleSession(club::ClubDatabase& database, const Viewer& viewer,
                                                      std::int64_t id, bool withTraces) {
    // An athlete's read names the subject, so that nothing of another subject's session is even read.
    auto stored = club::ReadStoredSession(database, id, withTraces, viewer.subjectId);
    if (!stored) return Fail(stored.error());
    if (!*stored) return std::optional<ReadSession>();
    auto data = files::DecodeDataFile((*stored)->data);
    if (!data) {
        // Damaged on the server (a coach's direct edit): said on its page, the others still shown.
        ReadSession damaged{std::move(**stored), {}, nullptr, data.error()};
        return std::optional<ReadSession>(std::move(damaged));
    }
    // Each serie's start as the station knew it, which the data file does not hold.
    if ((*stored)->serieStarts.size() == data->series.size())
        for (std::size_t s = 0; s < data->series.size(); ++s) data->series[s].startTime = (*stored)->serieStarts[s];
    // *data is moved away here, so the start times had to be filled in before. They are matched by
    // position: with 3 starts for 4 series none is filled in, as it could not be told which serie
    // lacks one.
    ReadSession read{std::move(**stored), std::move(*data), std::make_unique<engine::SessionStore>(), {}};
    const setup::Protocol protocol;
    files::ApplySession(read.data, *read.store, protocol);
    return std::optional<ReadSession>(std::move(read));
}

enum class SessionForm { Page, Csv, Json };

Result<Reply> Session(const httplib::Request& request, const Viewer& viewer, club::ClubDatabase& database,
                      SessionForm form) {
    const std::int64_t id = IdAt(request, 1);
    auto read = ReadVisibleSession(database, viewer, id, false);
    if (!read) return Fail(read.error());
    if (!*read) return NotFound();
    // Holds for the downloads too: the CSV address of a damaged session answers with the 500 page,
    // not with an empty file.
    if (!(*read)->store) return Damaged((*read)->damage);
    const engine::SessionStore& store = *(*read)->store;
    // Made from the parsed number and not from the address, so /sessions/007.csv is offered as
    // session-7.csv.
    const std::string name = "session-" + std::to_string(id);
    if (form == SessionForm::Csv) return Download("text/csv; charset=utf-8", report::SessionCsv(store), name + ".csv");
    if (form == SessionForm::Json)
        return Download("application/json", report::StatisticsJson(report::ComputeStatistics(store)), name + ".json");
    return PageReply(200, SessionTitle((*read)->stored), SessionBody((*read)->stored, store));
}

Result<Reply> Trace(const httplib::Request& request, const Viewer& viewer, club::ClubDatabase& database) {
    const std::int64_t id = IdAt(request, 1);
    // Addresses count from 1, the store from 0: /series/2/tests/5 means serie 1, test 4 here. A 0
    // in the address becomes -1, which the range test below turns into a 404.
    const int serie = static_cast<int>(IdAt(request, 2)) - 1;
    const int test = static_cast<int>(IdAt(request, 3)) - 1;
    auto read = ReadVisibleSession(database, viewer, id, true);
    if (!read) return Fail(read.error());
    if (!*read) return NotFound();
    if (!(*read)->store) return Damaged((*read)->damage);
    const engine::SessionStore& store = *(*read)->store;
    // currentSerie is an index, so the count is one more; at -1 there are no series and every
    // address gives a 404.
    const int series = store.currentSerie.load() + 1;
    const auto testsIn = [&store](int s) { return store.series[static_cast<std::size_t>(s)].testCount.load(); };
    // The order matters: testsIn indexes store.series, so serie has to be checked before it is
    // called.
    if (serie < 0 || serie >= series || test < 0 || test >= testsIn(serie)) return NotFound();
    files::SessionTraces traces;
    traces.replace(files::ReadPackedTraces((*read)->stored.traces).traces, (*read)->data);
    const report::TraceFigure figure = report::MakeTraceFigure(store, traces, serie, test, PageTranslator());
    const auto link = [id](int s, int t) {
        return "/sessions/" + std::to_string(id) + "/series/" + std::to_string(s + 1) + "/tests/" +
               std::to_string(t + 1);
    };
    // The tests before and after, across the series' ends.
    std::string previous, next;
    if (test > 0) {
        previous = link(serie, test - 1);
    } else {
        // Series without tests are skipped. With 3, 0 and 2 tests in three series, the first test
        // of serie 3 leads back to test 3 of serie 1. At the very first test the link stays empty.
        for (int s = serie - 1; s >= 0 && previous.empty(); --s)
            if (testsIn(s) > 0) previous = link(s, testsIn(s) - 1);
    }
    if (test + 1 < testsIn(serie)) {
        next = link(serie, test + 1);
    } else {
        // The same search forwards: in that example test 3 of serie 1 leads on to the first test
        // of serie 3, and the very last test has no next one.
        for (int s = serie + 1; s < series && next.empty(); ++s)
            if (testsIn(s) > 0) next = link(s, 0);
    }
    return PageReply(200, figure.title, TraceBody((*read)->stored, figure, previous, next));
}

// The route made in the language the browser asks for (or chose on a page before).
httplib::Server::Handler InLanguage(httplib::Server::Handler handler) {
    return [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        // Needs a name: an unnamed temporary would be gone before the handler runs, and the
        // request's language with it.
        const PageLanguage language(LanguageOf(request), request.target);
        handler(request, response);
    };
}

// Only an address of this site: a path, never "//elsewhere" nor anything with a control character.
bool IsOwnAddress(const std::string& address) {
    if (address.empty() || address.size() > 2048 || address[0] != '/') return false;
    // Browsers read a backslash here like a slash, so "/\elsewhere" would leave the site just as
    // the double slash does.
    if (address.size() > 1 && (address[1] == '/' || address[1] == '\\')) return false;
    // Browsers drop tabs and line breaks from an address, so a tab between two slashes would again
    // make "//". The cast is needed where char is signed: without it the bytes of UTF-8 letters
    // would be negative and count as control characters.
    for (const char c : address)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

// The language chosen at the foot of a page: kept in a cookie for a year, then back to that page.
void ChooseLanguageRoute(const httplib::Request& request, httplib::Response& response) {
    // Empty when the parameter is missing, which IsOwnAddress refuses, so the reply then leads to
    // the start page.
    const std::string back = request.get_param_value("back");
    Reply reply = Redirect(IsOwnAddress(back) ? back : "/");
    // An unknown code sets no cookie, but the browser is still sent back.
    if (const auto code = KnownLanguage(request.get_param_value("lang")))
        reply.headers.emplace_back(
            "Set-Cookie", SetCookie(kLanguageCookie, *code, 365L * 86400,
                                    CameOverHttps(request.remote_addr, request.get_header_value("X-Forwarded-Proto"))));
    Send(response, reply, nullptr);
}

}  // namespace

std::string LanguageOf(const httplib::Request& request) {
    return ChooseLanguage(CookieValue(request.get_header_value("Cookie"), kLanguageCookie),
                          request.get_header_value("Accept-Language"));
}

void WebRoutes::signedIn(const httplib::Request& request, httplib::Response& response, const Handler& handler,
                         bool kept) {
    // A stranger is sent to the sign-in without taking a connection from those who are signed in.
    const auto token = CookieValue(request.get_header_value("Cookie"), kSessionCookie);
    if (!token || !club::IsToken(*token)) return Send(response, Redirect("/sign-in"), nullptr);
    // A connection the server dropped while it sat in the pool fails once; the next one is opened afresh.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Only the first attempt may go round again, so the second one ends in a return whatever
        // happens.
        const bool retry = attempt == 0;
        auto accountLease = accounts_.lease();
        if (!accountLease) return Send(response, Unavailable(accountLease.error()), nullptr);
        club::ClubDatabase& accounts = accountLease->database();
        // Asked at each request, also for a page that is in the cache, so a cached page is not
        // sent on the strength of the cookie alone.
        const Result<std::optional<club::SignedIn>> who = club::WebAccounts(accounts).signedIn(*token);
        if (!who) {
            // A closed connection is worth a second attempt; a failure on one that is still open
            // is answered at once.
            if (retry && !accounts.isOpen()) continue;
            return Send(response, Unavailable(who.error()), nullptr);
        }
        if (!*who) return Send(response, Redirect("/sign-in"), nullptr);
        const Viewer viewer{(*who)->account, (*who)->subjectId, (*who)->formToken};
        // Results come from their own pool when they are read elsewhere (a standby), with their version.
        std::optional<DatabasePool::Lease> resultLease;
        // Points to the accounts connection or into resultLease. That lease is declared outside
        // the block below, so its connection stays held until the handler has finished reading.
        club::ClubDatabase* results = &accounts;
        std::int64_t version = (*who)->resultsVersion;
        // Compares addresses: when both names mean the same pool, one connection serves the whole
        // request, and the version that came with the sign-in is the right one.
        if (&results_ != &accounts_) {
            auto lease = results_.lease();
            if (!lease) return Send(response, Unavailable(lease.error()), &viewer);
            resultLease.emplace(std::move(*lease));
            results = &resultLease->database();
            const auto read = club::ReadResultsVersion(*results);
            if (!read) {
                if (retry && !results->isOpen()) continue;
                return Send(response, Unavailable(read.error()), &viewer);
            }
            // The version must come from the database the page is read from. A standby may lag
            // behind, and the newer number from the accounts database would mark an old page as
            // current.
            version = *read;
        }
        // Who sees the same: every coach alike, each athlete alone.
        const std::string key =
            kept ? PageLanguage::current() + " " +
                       (viewer.coach() ? "coach " : "subject " + std::to_string(*viewer.subjectId) + " ") +
                       request.target
                 : std::string();
        if (kept)
            if (const auto page = cache_.find(key, version)) return Send(response, *page, &viewer);
        const Result<Reply> reply = handler(request, viewer, *results);
        if (!reply) {
            if (retry && !results->isOpen()) continue;
            return Send(response, Unavailable(reply.error()), &viewer);
        }
        // Read after the version, the page is at least as new as it: never older than its key says.
        if (kept && reply->status == 200) cache_.keep(key, version, std::make_shared<const Reply>(*reply));
        return Send(response, *reply, &viewer);
    }
}

void WebRoutes::showSignIn(const httplib::Request& request, httplib::Response& response) {
    // The form's token is the browser's own cookie: a page of another site can neither read nor send it.
    const auto cookie = CookieValue(request.get_header_value("Cookie"), kFormCookie);
    // A usable token is kept and not replaced, so a sign-in form still open in another tab goes on
    // matching the cookie.
    const std::string formToken = cookie && club::IsToken(*cookie) ? *cookie : club::NewToken();
    Reply reply = PageReply(200, Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "Sign in")), SignInBody(formToken, "", ""));
    reply.headers.emplace_back(
        "Set-Cookie", SetCookie(kFormCookie, formToken, kFormCookieSeconds,
                                CameOverHttps(request.remote_addr, request.get_header_value("X-Forwarded-Proto"))));
    Send(response, reply, nullptr);
}

// Goes through four steps: compare the form's token, ask whether this name and address may try
// now, match the password, and let finishSignIn decide the outcome. A database failure at any of
// them gives a 503.
void WebRoutes::signIn(const httplib::Request& request, httplib::Response& response) {
    const bool secure = CameOverHttps(request.remote_addr, request.get_header_value("X-Forwarded-Proto"));
    const std::string name = request.get_param_value("name");
    const auto cookie = CookieValue(request.get_header_value("Cookie"), kFormCookie);
    // Shows the form again with the name filled in, but not the password. The cookie is sent along
    // with the form because the two must carry the same token at the next try.
    const auto again = [&](int status, const std::string& message) {
        const std::string formToken = cookie && club::IsToken(*cookie) ? *cookie : club::NewToken();
        Reply reply = PageReply(status, Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "Sign in")),
                                SignInBody(formToken, name, message));
        reply.headers.emplace_back("Set-Cookie", SetCookie(kFormCookie, formToken, kFormCookieSeconds, secure));
        return reply;
    };
    // The cookie is tested first, as it is dereferenced after that. A browser that has dropped its
    // form cookie after the hour ends here, and the form it gets back carries a new token.
    if (!cookie || !club::IsToken(*cookie) || request.get_param_value("form_token") != *cookie)
        return Send(
            response,
            again(403, Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "The sign-in form had expired. Sign in again."))),
            nullptr);
    const std::string address = ClientAddress(request.remote_addr, request.get_header_value("X-Forwarded-For"));
    const std::string password = request.get_param_value("password");
    // The password is hashed without holding a connection: sign-ins never keep pages waiting.
    Result<club::WebAccounts::SignInCheck> check = Fail("");
    {
        // Lives only to the closing brace, so the connection is back in the pool before the
        // password is matched.
        auto lease = accounts_.lease();
        if (!lease) return Send(response, Unavailable(lease.error()), nullptr);
        check = club::WebAccounts(lease->database()).checkSignIn(name, address);
    }
    if (!check) return Send(response, Unavailable(check.error()), nullptr);
    // Starts as a failure only because a Result needs some value; both branches below assign it or
    // return.
    Result<club::WebAccounts::Attempt> attempt = Fail("");
    // While the wait lasts the password is not looked at, so the right one is refused as well. The
    // Attempt is filled in by hand so that the switch below answers both ways of being held off.
    if (check->retryIn.count() > 0) {
        club::WebAccounts::Attempt held;
        held.outcome = club::WebAccounts::Attempt::Outcome::HeldOff;
        held.retryIn = check->retryIn;
        attempt = held;
    } else {
        const bool matched = check->matches(password);
        auto lease = accounts_.lease();
        if (!lease) return Send(response, Unavailable(lease.error()), nullptr);
        // Called for a wrong password too. Other attempts may have run between the two leases, so
        // the answer follows the outcome returned here and not matched alone.
        attempt = club::WebAccounts(lease->database()).finishSignIn(name, address, matched);
    }
    if (!attempt) return Send(response, Unavailable(attempt.error()), nullptr);
    // An outcome without a case here would leave the function without sending a reply.
    switch (attempt->outcome) {
    case club::WebAccounts::Attempt::Outcome::SignedIn: {
        Reply reply = Redirect("/");
        reply.headers.emplace_back(
            "Set-Cookie",
            SetCookie(kSessionCookie, attempt->token, std::chrono::seconds(club::kSignInLifetime).count(), secure));
        return Send(response, reply, nullptr);
    }
    // One message for both mistakes, so the answer does not tell whether the name exists.
    case club::WebAccounts::Attempt::Outcome::Wrong:
        return Send(response,
                    again(401, Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "The name or the password is wrong."))),
                    nullptr);
    case club::WebAccounts::Attempt::Outcome::HeldOff: {
        // The same number goes into the message and the header: 30 gives "Try again in 30
        // seconds." and a Retry-After of 30. The singular has a sentence of its own, as filling in
        // 1 would read wrongly.
        const auto seconds = attempt->retryIn.count();
        Reply reply = again(
            429,
            seconds == 1
                ? Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "Too many wrong passwords. Try again in 1 second."))
                : FillIn(Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "Too many wrong passwords. Try again in %1 seconds.")),
                         {std::to_string(seconds)}));
        reply.headers.emplace_back("Retry-After", std::to_string(seconds));
        return Send(response, reply, nullptr);
    }
    }
}

// Does not go through signedIn(): it needs the token itself and the accounts database, while a
// handler is given neither and may be handed a standby.
void WebRoutes::signOut(const httplib::Request& request, httplib::Response& response) {
    auto lease = accounts_.lease();
    if (!lease) return Send(response, Unavailable(lease.error()), nullptr);
    club::WebAccounts accounts(lease->database());
    const std::string token = CookieValue(request.get_header_value("Cookie"), kSessionCookie).value_or("");
    const auto who = accounts.signedIn(token);
    if (!who) return Send(response, Unavailable(who.error()), nullptr);
    if (!*who) return Send(response, Redirect("/sign-in"), nullptr);
    const Viewer viewer{(*who)->account, (*who)->subjectId, (*who)->formToken};
    // Compared with the token kept with the sign-in, not with the sign-in form's cookie. A page of
    // another site may make the browser post here, but it does not know this token.
    if (request.get_param_value("form_token") != viewer.formToken)
        return Send(
            response,
            PageReply(
                403, Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "Sign out")),
                MessageBody(Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "The form had expired: nobody was signed out.")),
                            "/", Say("Web", ZVARNE_TRANSLATE_NOOP("Web", "Home")))),
            &viewer);
    // The sign-in is ended in the database before the cookie is removed. If that fails, the
    // browser still has its cookie and the viewer can try again.
    if (const Status ended = accounts.signOut(token); !ended)
        return Send(response, Unavailable(ended.error()), &viewer);
    Reply reply = Redirect("/sign-in");
    // An empty value with a lifetime of 0 makes the browser drop the cookie.
    reply.headers.emplace_back(
        "Set-Cookie", SetCookie(kSessionCookie, "", 0,
                                CameOverHttps(request.remote_addr, request.get_header_value("X-Forwarded-Proto"))));
    Send(response, reply, nullptr);
}

// The server takes the first route that matches, in the order of registration, so the patterns for
// any address must stay last. The routes hold this, so the object must live as long as the server
// may call them.
void WebRoutes::install(httplib::Server& server) {
    server.Get("/style.css", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(EmbeddedFile("style.css")), "text/css; charset=utf-8");
    });
    // Open to strangers, so the language can be chosen before signing in. It only redirects and
    // shows no text, so it needs no InLanguage.
    server.Get("/language", ChooseLanguageRoute);
    server.Get("/sign-in", InLanguage([this](const httplib::Request& q, httplib::Response& r) { showSignIn(q, r); }));
    server.Post("/sign-in", InLanguage([this](const httplib::Request& q, httplib::Response& r) { signIn(q, r); }));
    server.Post("/sign-out", InLanguage([this](const httplib::Request& q, httplib::Response& r) { signOut(q, r); }));
    // The language is set outside the sign-in check, so the error pages signedIn makes itself are
    // also in the browser's language. kept lets the reply be taken from the cache and put there.
    const auto page = [this](Handler handler, bool kept = true) {
        return InLanguage([this, kept, handler = std::move(handler)](const httplib::Request& q, httplib::Response& r) {
            signedIn(q, r, handler, kept);
        });
    };
    server.Get("/",
               page(
                   [](const httplib::Request&, const Viewer& viewer, club::ClubDatabase&) -> Result<Reply> {
                       // A redirect is no 200 and would not be cached anyway; passing false also
                       // spares the lookup.
                       return Redirect(viewer.coach() ? "/ranking" : "/subjects/" + std::to_string(*viewer.subjectId));
                   },
                   false));
    server.Get("/ranking", page([](const httplib::Request& q, const Viewer& v, club::ClubDatabase& d) {
                   return Ranking(q, v, d, false);
               }));
    server.Get("/ranking.csv", page([](const httplib::Request& q, const Viewer& v, club::ClubDatabase& d) {
                   return Ranking(q, v, d, true);
               }));
    // Ids of at most 18 digits: every one fits, and a longer one is no id.
    server.Get(R"(/subjects/(\d{1,18}))", page(Subject));
    server.Get(R"(/sessions/(\d{1,18}))", page([](const httplib::Request& q, const Viewer& v, club::ClubDatabase& d) {
                   return Session(q, v, d, SessionForm::Page);
               }));
    // A pattern has to match the whole path, so an address ending in .csv does not reach the
    // page's route above.
    server.Get(R"(/sessions/(\d{1,18})\.csv)",
               page([](const httplib::Request& q, const Viewer& v, club::ClubDatabase& d) {
                   return Session(q, v, d, SessionForm::Csv);
               }));
    server.Get(R"(/sessions/(\d{1,18})\.json)",
               page([](const httplib::Request& q, const Viewer& v, club::ClubDatabase& d) {
                   return Session(q, v, d, SessionForm::Json);
               }));
    // Up to serie 99 and test 9999; longer numbers fall through to the last routes.
    server.Get(R"(/sessions/(\d{1,18})/series/(\d{1,2})/tests/(\d{1,4}))", page(Trace));
    // Any other address: the sign-in for a stranger, "not found" for someone signed in.
    const auto elsewhere = page(
        [](const httplib::Request&, const Viewer&, club::ClubDatabase&) -> Result<Reply> { return NotFound(); }, false);
    server.Get(R"(.*)", elsewhere);
    // A signed-in viewer who posts to an address meant for GET, such as /ranking, gets the 404
    // here.
    server.Post(R"(.*)", elsewhere);
}

}  // namespace zvarne::web

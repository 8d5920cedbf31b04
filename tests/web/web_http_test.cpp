// zvarne-web at the level of HTTP, against a PostgreSQL server of the
// test's own: who gets what without signing in, with a wrong, guessed or
// expired cookie, or as another subject's athlete; hostile query values, a
// huge request, a slow client; the sign-in's form token, its hold-off after
// wrong passwords and the cookie's attributes; and the database stopped
// while serving, then back.

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "club/club_database.h"
#include "club/club_ranking.h"
#include "club/web_accounts.h"
#include "files/data_file.h"
#include "files/session_traces.h"
#include "files/trace_file.h"
#include "report/session_csv.h"
#include "tests/support/club_server.h"
#include "tests/support/result_assertions.h"
#include "web/http_parts.h"
#include "web/page_language.h"
#include "web/web_server.h"

namespace zvarne::web {
namespace {

using testing::Succeeded;

constexpr const char* kCoach = "coach";
constexpr const char* kAthlete = "anna";
constexpr const char* kPassword = "correct horse";

// A session of one serie whose tests are all answered, from `seed`.
files::SessionData MakeSession(const std::string& subject, int seed) {
    files::SessionData session;
    session.setupName = "Custom";
    session.startTime = 1'765'000'000 + seed * 3600;
    session.subject.name = subject;
    files::SerieData serie;
    serie.assignment = "Serie 1";
    for (int t = 0; t < 6; ++t) {
        engine::TestRecord r;
        r.actionCode = t % 3 == 0 ? 0 : 1 + t % 2;
        r.reactionTime = r.actionCode == 0 ? 0 : 180 + 10 * t + seed;
        r.totalTime = r.actionCode == 0 ? 0 : r.reactionTime + 90;
        r.hitValue = 1;
        serie.tests.push_back(r);
    }
    session.series.push_back(serie);
    return session;
}

class WebHttp : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        club_ = std::make_unique<testing::ClubServer>();
        if (!club_->problem().empty()) return;
        club::ClubDatabase station;
        if (!station.open(club_->stationUrl())) return;
        engine::SubjectRecord anna, bo;
        anna.name = "Anna";
        bo.name = "Bo <b>";
        annaId_ = station.addSubject(anna)->id;
        boId_ = station.addSubject(bo)->id;
        for (const auto& [subject, name, seed] : {std::tuple{annaId_, "Anna", 1}, std::tuple{boId_, "Bo <b>", 2}}) {
            const files::SessionData data = MakeSession(name, seed);
            club::ClubSession save;
            save.identity = std::string("s-") + name;
            save.station = "piste-1";
            save.subjectId = subject;
            save.subjectName = name;
            save.savedAtMs = 1'765'000'000'000;
            save.data = files::EncodeDataFile(data);
            files::SessionTraces traces;
            traces.keep(files::Pack(0, 1, 50, false, files::ResultCheck(data.series[0].tests[1]),
                                    std::vector<std::uint8_t>(300, 0x01)));
            save.traces = files::SessionTraceFileBytes(data, traces);
            (void)station.sendSession(save);
        }
        club::ClubDatabase coach;
        if (!coach.open(club_->coachUrl())) return;
        club::WebAccounts accounts(coach);
        (void)accounts.add(kCoach, kPassword, std::nullopt);
        (void)accounts.add(kAthlete, kPassword, annaId_);
        WebServerOptions options;
        options.databaseUrl = club_->webUrl();
        options.port = 0;
        options.threads = 16;
        options.connections = 4;
        server_ = std::make_unique<WebServer>(options);
        if (!server_->bind()) return;
        serving_ = std::thread([] { server_->serve(); });
    }
    static void TearDownTestSuite() {
        if (server_) server_->stop();
        if (serving_.joinable()) serving_.join();
        server_.reset();
        club_.reset();
    }

    void SetUp() override {
        ASSERT_EQ(club_->problem(), "");
        ASSERT_TRUE(server_ && server_->port() > 0) << "zvarne-web did not start";
        ASSERT_EQ(coachQuery("TRUNCATE web_refusals, web_sign_ins"), "");
    }

    static std::string coachQuery(const std::string& sql) {
        club::PgConnection coach;
        if (!coach.open(club_->coachUrl())) return "no connection: " + coach.lastError();
        club::PgResult result = coach.query(sql);
        if (!result.ok()) return "failed: " + result.error();
        return result.rows() > 0 ? result.text(0, 0) : std::string();
    }
    static std::string sessionOf(std::int64_t subject) {
        return coachQuery("SELECT id FROM sessions WHERE subject_id = " + std::to_string(subject));
    }

    static httplib::Client client() {
        httplib::Client c("127.0.0.1", server_->port());
        c.set_read_timeout(30, 0);
        return c;
    }

    // The form's cookie and token, as a browser gets them with the sign-in page.
    static std::string formToken() {
        auto page = client().Get("/sign-in");
        if (!page) return {};
        return CookieValue(page->get_header_value("Set-Cookie"), kFormCookie).value_or("");
    }

    // Signs in; the sign-in's token, or the status it was refused with.
    static httplib::Result postSignIn(const std::string& name, const std::string& password, const std::string& token,
                                      const std::string& cookieToken, const httplib::Headers& extra = {}) {
        httplib::Headers headers = extra;
        headers.emplace("Cookie", std::string(kFormCookie) + "=" + cookieToken);
        httplib::Params form{{"name", name}, {"password", password}, {"form_token", token}};
        return client().Post("/sign-in", headers, form);
    }
    static std::string signIn(const std::string& name) {
        const std::string token = formToken();
        auto answer = postSignIn(name, kPassword, token, token);
        if (!answer || answer->status != 303) return {};
        return CookieValue(answer->get_header_value("Set-Cookie"), kSessionCookie).value_or("");
    }
    static httplib::Result get(const std::string& path, const std::string& session) {
        httplib::Headers headers;
        if (!session.empty()) headers.emplace("Cookie", std::string(kSessionCookie) + "=" + session);
        return client().Get(path, headers);
    }

    static inline std::unique_ptr<testing::ClubServer> club_;
    static inline std::unique_ptr<WebServer> server_;
    static inline std::thread serving_;
    static inline std::int64_t annaId_ = 0;
    static inline std::int64_t boId_ = 0;
};

void ExpectSecurityHeaders(const httplib::Response& answer) {
    for (const Header& header : kSecurityHeaders)
        EXPECT_EQ(answer.get_header_value(header.name), header.value) << header.name;
}

TEST_F(WebHttp, EachRequestGetsWhatItsCookieEntitlesItTo) {
    const std::string coach = signIn(kCoach);
    const std::string athlete = signIn(kAthlete);
    ASSERT_FALSE(coach.empty());
    ASSERT_FALSE(athlete.empty());
    std::string expired = signIn(kCoach);
    ASSERT_EQ(coachQuery("UPDATE web_sign_ins SET expires_at = now() WHERE token_sha256 = sha256(convert_to('" +
                         expired + "', 'UTF8'))"),
              "");
    const std::string anna = std::to_string(annaId_), bo = std::to_string(boId_);
    const std::string annaSession = sessionOf(annaId_), boSession = sessionOf(boId_);
    const struct {
        const char* what;
        std::string path;
        std::string cookie;
        int status;
        const char* shows;  // a part of the body, or the redirect's target
    } cases[] = {
        {"unsigned ranking", "/ranking", "", 303, "/sign-in"},
        {"unsigned download", "/sessions/" + annaSession + ".csv", "", 303, "/sign-in"},
        {"unsigned unknown address", "/etc/passwd", "", 303, "/sign-in"},
        {"a made-up token", "/ranking", std::string(64, 'a'), 303, "/sign-in"},
        {"a hostile cookie", "/ranking", "' OR 1=1 --", 303, "/sign-in"},
        {"an expired sign-in", "/ranking", expired, 303, "/sign-in"},
        {"the coach's ranking", "/ranking", coach, 200, "Bo &lt;b&gt;"},
        {"the coach's home", "/", coach, 303, "/ranking"},
        {"the athlete's home", "/", athlete, 303, "/subjects/"},
        {"a guessed session", "/sessions/987654", coach, 404, "There is nothing at this address."},
        {"a subject the club lacks", "/subjects/987654", coach, 404, "There is nothing at this address."},
        {"another subject's page", "/subjects/" + bo, athlete, 404, "There is nothing at this address."},
        {"another subject's session", "/sessions/" + boSession, athlete, 404, "There is nothing at this address."},
        {"another subject's download", "/sessions/" + boSession + ".json", athlete, 404, "nothing at this address"},
        {"another subject's trace", "/sessions/" + boSession + "/series/1/tests/2", athlete, 404, "nothing"},
        {"the athlete's own page", "/subjects/" + anna, athlete, 200, "Anna"},
        {"the athlete's own trace", "/sessions/" + annaSession + "/series/1/tests/2", athlete, 200, "<svg"},
        {"a test without a trace", "/sessions/" + annaSession + "/series/1/tests/1", athlete, 200,
         "No trace was kept for this test."},
        {"a test past the serie", "/sessions/" + annaSession + "/series/1/tests/7", coach, 404, "nothing"},
        {"a serie past the session", "/sessions/" + annaSession + "/series/2/tests/1", coach, 404, "nothing"},
        {"an unknown address signed in", "/nowhere", coach, 404, "There is nothing at this address."},
        {"the athlete's ranking is its own row", "/ranking.csv", athlete, 200, ",Anna,"},
        {"a quote for a date", "/ranking?since='", coach, 400, "&apos;&apos;&apos; is no date YYYY-MM-DD."},
        {"a NUL byte", "/ranking?until=2026-01-01%00", coach, 400, "is no date YYYY-MM-DD."},
        {"bytes that are no UTF-8", "/ranking?since=%FF%FE", coach, 400, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"a very long value", "/ranking?since=" + std::string(5000, '9'), coach, 400, "…&apos; is no date"},
        {"markup for a stimulus", "/ranking?stimulus=%3Cscript%3E", coach, 400, "&lt;script&gt;"},
        {"an address longer than any", "/ranking?since=" + std::string(9000, '1'), coach, 414, "HTTP 414"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto answer = get(c.path, c.cookie);
        ASSERT_TRUE(answer) << httplib::to_string(answer.error());
        EXPECT_EQ(answer->status, c.status);
        if (answer->status == 303) {
            EXPECT_EQ(answer->get_header_value("Location").rfind(c.shows, 0), 0u)
                << answer->get_header_value("Location");
        } else {
            EXPECT_NE(answer->body.find(c.shows), std::string::npos) << answer->body.substr(0, 2000);
        }
        EXPECT_EQ(answer->body.find("<script"), std::string::npos);
        ExpectSecurityHeaders(*answer);
    }
    // The athlete's own row only, with its figures as the coach sees them.
    auto own = get("/ranking.csv", athlete);
    auto all = get("/ranking.csv", coach);
    ASSERT_TRUE(own && all);
    EXPECT_EQ(own->body.find("Bo"), std::string::npos);
    const std::string annaLine = own->body.substr(own->body.find('\n') + 1);
    EXPECT_NE(all->body.find(annaLine), std::string::npos);
}

TEST_F(WebHttp, TheSignInWantsItsOwnFormAndHoldsOffWrongPasswords) {
    const std::string token = formToken();
    ASSERT_TRUE(club::IsToken(token));
    const struct {
        const char* what;
        std::string formToken;
        std::string cookieToken;
        std::string password;
        int status;
    } posts[] = {
        {"no form token", "", token, kPassword, 403},
        {"another site's post (no cookie of ours)", token, "", kPassword, 403},
        {"a form token that is not the cookie's", club::NewToken(), token, kPassword, 403},
        {"a wrong password", token, token, "not the password", 401},
    };
    for (const auto& p : posts) {
        SCOPED_TRACE(p.what);
        auto answer = postSignIn(kCoach, p.password, p.formToken, p.cookieToken);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, p.status);
        EXPECT_FALSE(CookieValue(answer->get_header_value("Set-Cookie"), kSessionCookie).has_value());
    }
    // Behind a proxy that speaks HTTPS the cookie is Secure; it is always HttpOnly and SameSite=Strict.
    auto in = postSignIn(kCoach, kPassword, token, token, {{"X-Forwarded-Proto", "https"}});
    ASSERT_TRUE(in);
    ASSERT_EQ(in->status, 303);
    const std::string cookie = in->get_header_value("Set-Cookie");
    for (const char* attribute : {"HttpOnly", "SameSite=Strict", "Secure", "Max-Age=43200", "Path=/"})
        EXPECT_NE(cookie.find(attribute), std::string::npos) << attribute << " in " << cookie;

    ASSERT_EQ(coachQuery("TRUNCATE web_refusals"), "");  // the wrong password above counted for this address
    // Wrong passwords in a row are answered; once held off (ten of them: 64 s, longer than any pause of a
    // loaded machine), every try gets 429 with the time to wait, even the right one.
    for (int i = 0; i < 4; ++i) {
        auto answer = postSignIn(kAthlete, "wrong password", token, token);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 401);
    }
    ASSERT_EQ(coachQuery("UPDATE web_refusals SET failures = 10 WHERE failures = 4"), "");
    for (const char* password : {"wrong password", kPassword}) {
        auto answer = postSignIn(kAthlete, password, token, token);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 429) << "held off means refused before the password is looked at";
        const std::string wait = answer->get_header_value("Retry-After");
        EXPECT_TRUE(!wait.empty() && std::stoi(wait) > 0 && std::stoi(wait) <= 64) << wait;
    }

    // A request larger than any form is refused whole.
    httplib::Headers headers{{"Cookie", std::string(kFormCookie) + "=" + token}};
    auto huge = client().Post("/sign-in", headers, std::string(1 << 20, 'x'), "application/x-www-form-urlencoded");
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->status, 413);
}

TEST_F(WebHttp, SigningOutEndsTheSignInOnTheServer) {
    const std::string session = signIn(kCoach);
    ASSERT_FALSE(session.empty());
    const std::string form = coachQuery("SELECT form_token FROM web_sign_ins");
    httplib::Headers headers{{"Cookie", std::string(kSessionCookie) + "=" + session}};
    auto refused = client().Post("/sign-out", headers, httplib::Params{{"form_token", "forged"}});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 403);
    EXPECT_EQ(get("/ranking", session)->status, 200) << "still signed in";
    auto out = client().Post("/sign-out", headers, httplib::Params{{"form_token", form}});
    ASSERT_TRUE(out);
    EXPECT_EQ(out->status, 303);
    EXPECT_NE(out->get_header_value("Set-Cookie").find("Max-Age=0"), std::string::npos);
    // The old cookie, kept by someone, signs nobody in any more.
    EXPECT_EQ(get("/ranking", session)->status, 303);
}

TEST_F(WebHttp, ASlowClientDoesNotHoldTheOthers) {
    const int slow = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(slow, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(server_->port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(slow, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::string session = signIn(kCoach);
    // A request's first bytes, one at a time, while others are answered in full.
    const std::string start = "GET /ranking HTTP/1.1\r\nHost: x\r\n";
    for (std::size_t i = 0; i < 5; ++i) {
        ASSERT_EQ(send(slow, start.data() + i, 1, MSG_NOSIGNAL), 1);
        auto answer = get("/ranking", session);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200);
    }
    close(slow);
}

TEST_F(WebHttp, WhileTheDatabaseIsAwayPagesSaySoAndComeBackWithIt) {
    const std::string session = signIn(kCoach);
    ASSERT_EQ(get("/ranking", session)->status, 200);
    club_->stop();
    auto away = get("/ranking", session);
    ASSERT_TRUE(away);
    EXPECT_EQ(away->status, 503);
    EXPECT_NE(away->body.find("The club database cannot be reached just now"), std::string::npos);
    EXPECT_EQ(away->get_header_value("Retry-After"), "10");
    ASSERT_TRUE(club_->start()) << club_->problem();
    auto back = get("/ranking", session);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->status, 200) << "the pool opens its connections afresh";
    EXPECT_NE(back->body.find("Anna"), std::string::npos);
}

TEST_F(WebHttp, APageMadeBeforeAChangeIsNeverShownAfterIt) {
    const std::string coach = signIn(kCoach);
    const std::string athlete = signIn(kAthlete);
    const std::string anna = "/subjects/" + std::to_string(annaId_);
    // Made once, then kept: the same answer twice.
    for (const std::string& path : {std::string("/ranking"), anna}) {
        auto first = get(path, coach);
        auto again = get(path, coach);
        ASSERT_TRUE(first && again);
        EXPECT_EQ(first->body, again->body) << path;
    }
    // Kept per viewer: the athlete's ranking is not the coach's.
    auto own = get("/ranking.csv", athlete);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->body.find("Bo"), std::string::npos);
    EXPECT_NE(get("/ranking.csv", coach)->body.find("Bo"), std::string::npos);

    // A coach renames the subject: every page shows it at once.
    ASSERT_EQ(coachQuery("UPDATE subjects SET name = 'Anna Renamed' WHERE id = " + std::to_string(annaId_)), "");
    EXPECT_NE(get("/ranking", coach)->body.find("Anna Renamed"), std::string::npos);
    EXPECT_NE(get(anna, coach)->body.find("Anna Renamed"), std::string::npos);
    ASSERT_EQ(coachQuery("UPDATE subjects SET name = 'Anna' WHERE id = " + std::to_string(annaId_)), "");
    // A station sends a session with faster answers: the ranking's figures follow.
    const std::string before = get("/ranking.csv", coach)->body;
    {
        club::ClubDatabase station;
        ASSERT_TRUE(Succeeded(station.open(club_->stationUrl())));
        club::ClubSession save;
        save.identity = "later";
        save.station = "piste-2";
        save.subjectId = annaId_;
        save.subjectName = "Anna";
        save.savedAtMs = 1'765'100'000'000;
        save.data = files::EncodeDataFile(MakeSession("Anna", -100));
        ASSERT_EQ(station.sendSession(save), club::ClubDatabase::Sent::Stored);
    }
    const std::string after = get("/ranking.csv", coach)->body;
    EXPECT_NE(after, before);
    EXPECT_NE(get(anna, coach)->body.find("piste-2"), std::string::npos);
    ASSERT_EQ(coachQuery("DELETE FROM sessions WHERE identity = 'later'"), "");
    EXPECT_EQ(get("/ranking.csv", coach)->body, before) << "and back again when the session is removed";
}

TEST_F(WebHttp, PagesSpeakTheBrowsersLanguageOrTheOneChosen) {
    const std::string coach = signIn(kCoach);
    const auto page = [&](const std::string& path, const std::string& acceptLanguage, const std::string& choice) {
        httplib::Headers headers{{"Accept-Language", acceptLanguage}};
        std::string cookies = std::string(kSessionCookie) + "=" + coach;
        if (!choice.empty()) cookies += std::string("; ") + kLanguageCookie + "=" + choice;
        headers.emplace("Cookie", cookies);
        auto answer = client().Get(path, headers);
        return answer ? answer->body : std::string("no answer");
    };
    struct Case {
        const char* acceptLanguage;
        const char* choice;
        const char* language;  // of <html lang>
        const char* heading;   // the ranking's title
    };
    for (const Case& c : {Case{"", "", "en", "Ranking"}, Case{"de-AT,de;q=0.9,en;q=0.8", "", "de", "Rangliste"},
                          Case{"xx, fr;q=0.5, de;q=0.4", "", "fr", "Classement"}, Case{"de", "fr", "fr", "Classement"},
                          Case{"de", "klingon", "de", "Rangliste"}, Case{"en-GB,de;q=0.9", "", "en", "Ranking"}}) {
        const std::string body = page("/ranking", c.acceptLanguage, c.choice);
        SCOPED_TRACE(std::string(c.acceptLanguage) + " / " + c.choice);
        EXPECT_NE(body.find(std::string("<html lang=\"") + c.language + "\">"), std::string::npos);
        EXPECT_NE(body.find(std::string("<h1>") + c.heading + "</h1>"), std::string::npos);
    }
    // Kept pages never cross languages, and German writes its figures with a decimal comma.
    const std::string english = page("/ranking", "en", "");
    const std::string german = page("/ranking", "de", "");
    EXPECT_EQ(page("/ranking", "en", ""), english);
    EXPECT_NE(german.find("Als CSV herunterladen"), std::string::npos);
    EXPECT_EQ(german.find("Download as CSV"), std::string::npos);
    EXPECT_NE(english.find(".00</td>"), std::string::npos);
    EXPECT_NE(german.find(",00</td>"), std::string::npos);
    EXPECT_EQ(german.find(".00</td>"), std::string::npos);
    // The downloads are for programs: the same bytes in every language.
    httplib::Headers germanCsv{{"Accept-Language", "de"}, {"Cookie", std::string(kSessionCookie) + "=" + coach}};
    EXPECT_EQ(client().Get("/ranking.csv", germanCsv)->body, get("/ranking.csv", coach)->body);
    // The sign-in page too, before anyone is known, and the pages of what the server refuses itself.
    auto signInPage = client().Get("/sign-in", {{"Accept-Language", "hu"}});
    ASSERT_TRUE(signInPage);
    EXPECT_NE(signInPage->body.find("<html lang=\"hu\">"), std::string::npos);
    auto tooLarge = client().Post("/sign-in", {{"Accept-Language", "de"}}, std::string(1 << 20, 'x'), "text/plain");
    ASSERT_TRUE(tooLarge);
    EXPECT_EQ(tooLarge->status, 413);
    EXPECT_NE(tooLarge->body.find("<h1>Anfrage zu groß</h1>"), std::string::npos);
    EXPECT_EQ(tooLarge->get_header_value("Vary"), "Accept-Language, Cookie");
}

TEST_F(WebHttp, TheLanguageChosenOnAPageIsKeptAndLeadsBackOnlyWithinTheSite) {
    struct Case {
        const char* query;
        const char* location;
        const char* cookie;  // "" when none is set
    };
    for (const Case& c :
         {Case{"lang=de&back=/ranking%3Fsince%3D2026-01-01", "/ranking?since=2026-01-01", "de"},
          Case{"lang=pl&back=//evil.example/", "/", "pl"}, Case{"lang=cs&back=/%5Cevil.example", "/", "cs"},
          Case{"lang=sk&back=https://evil.example/", "/", "sk"},
          Case{"lang=fr&back=/x%0D%0ASet-Cookie:%20a=b", "/", "fr"}, Case{"lang=xx&back=/ranking", "/ranking", ""}}) {
        SCOPED_TRACE(c.query);
        auto answer = client().Get(std::string("/language?") + c.query);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 303);
        EXPECT_EQ(answer->get_header_value("Location"), c.location);
        EXPECT_EQ(CookieValue(answer->get_header_value("Set-Cookie"), kLanguageCookie).value_or(""), c.cookie);
    }
}

TEST_F(WebHttp, ResultsComeFromTheReadDatabaseWhileSignInsStayInTheClub) {
    // A second server with other results stands in for a standby that differs from the primary.
    testing::ClubServer standby;
    ASSERT_EQ(standby.problem(), "");
    {
        club::ClubDatabase station;
        ASSERT_TRUE(Succeeded(station.open(standby.stationUrl())));
        engine::SubjectRecord cleo;
        cleo.name = "Cleo";
        const auto added = station.addSubject(cleo);
        ASSERT_TRUE(Succeeded(added));
        club::ClubSession save;
        save.identity = "on-the-standby";
        save.station = "piste-9";
        save.subjectId = added->id;
        save.subjectName = "Cleo";
        save.savedAtMs = 1'765'000'000'000;
        save.data = files::EncodeDataFile(MakeSession("Cleo", 3));
        ASSERT_EQ(station.sendSession(save), club::ClubDatabase::Sent::Stored);
    }
    WebServerOptions options;
    options.databaseUrl = club_->webUrl();
    options.resultsUrl = standby.webUrl();
    options.port = 0;
    options.threads = 4;
    options.connections = 2;
    WebServer split(options);
    ASSERT_TRUE(Succeeded(split.bind()));
    std::thread serving([&split] { split.serve(); });
    httplib::Client to("127.0.0.1", split.port());
    const std::string session = signIn(kCoach);  // through the first server: the same club's sign-ins
    auto ranking = to.Get("/ranking.csv", {{"Cookie", std::string(kSessionCookie) + "=" + session}});
    split.stop();
    serving.join();
    ASSERT_TRUE(ranking);
    EXPECT_EQ(ranking->status, 200);
    EXPECT_NE(ranking->body.find(",Cleo,"), std::string::npos) << ranking->body;
    EXPECT_EQ(ranking->body.find(",Anna,"), std::string::npos) << "no result read from the primary";
}

}  // namespace
}  // namespace zvarne::web

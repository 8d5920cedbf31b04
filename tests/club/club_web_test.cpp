// What the web view stands on in the club database: the traces a station
// sends with a session, the reads of a subject's sessions and of one save,
// the web accounts with their sign-ins and held-off wrong passwords, and
// what the web view's own login may not do.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "club/club_outbox.h"
#include "club/club_results.h"
#include "club/club_station.h"
#include "club/web_accounts.h"
#include "club_fixture.h"
#include "files/session_traces.h"
#include "files/trace_file.h"

namespace zvarne::club {
namespace {

using testing::FailedWith;
using testing::Succeeded;

// Gives each test a subject and an open station connection to send sessions with. The tests send
// as a station and then look at the result through another login, the coach's or the web view's,
// or through the read functions.
class ClubWeb : public ClubFixture {
protected:
    void SetUp() override {
        ClubFixture::SetUp();
        // A fatal failure inside the base SetUp returns from that function alone, so the server is
        // checked again before it is used.
        ASSERT_TRUE(ClubFixture::server().problem().empty());
        // Refusals are kept by address and name, so counts left by an earlier test would hold off
        // the sign-ins of the next one.
        ASSERT_EQ(coachQuery("TRUNCATE web_refusals"), "");
        ASSERT_TRUE(Succeeded(station.open(url())));
        subject = addSubject(station, "Anna");
        ASSERT_GT(subject, 0);
    }

    // A trace for every test of the session's first serie.
    static std::vector<std::uint8_t> tracesOf(const files::SessionData& session) {
        // Needs a session with at least one serie, as series[0] is read without a check. A second
        // serie gets no traces.
        files::SessionTraces traces;
        const std::vector<std::uint8_t> samples(400, 0x01);
        // Each trace is packed with the serie's index, the test's index and a check value computed
        // from that test's record, which ties it to that one result.
        for (std::size_t t = 0; t < session.series[0].tests.size(); ++t)
            traces.keep(files::Pack(0, static_cast<std::int32_t>(t), 100, false,
                                    files::ResultCheck(session.series[0].tests[t]), samples));
        return files::SessionTraceFileBytes(session, traces);
    }

    ClubDatabase station;
    std::int64_t subject = 0;
};

TEST_F(ClubWeb, ASessionsTracesTravelWithItAndAnOlderSaveTakesThemLater) {
    const files::SessionData measured = makeSession(3, 2, 6, 1'765'000'000);
    ClubSession save = clubSession(measured, "with-traces", subject);
    const std::vector<std::uint8_t> traces = tracesOf(measured);
    ASSERT_FALSE(traces.empty());

    // Sent first without traces (a station of the version before), then again with them.
    ASSERT_EQ(station.sendSession(save), ClubDatabase::Sent::Stored);
    // ReadStoredSession goes by the id of the stored row, not by the session's identity, so the id
    // is looked up first.
    const std::string id = coachQuery("SELECT id FROM sessions WHERE identity = 'with-traces'");
    auto read = ReadStoredSession(station, std::stoll(id), true);
    ASSERT_TRUE(Succeeded(read));
    // Two separate answers: Succeeded says that the read worked, has_value that there is such a
    // save.
    ASSERT_TRUE(read->has_value());
    EXPECT_FALSE((*read)->hasTraces) << "older sessions say they have none";
    save.traces = traces;
    // The save counts as already there and yet gains what it lacked, the same rule as for the
    // series' starts.
    ASSERT_EQ(station.sendSession(save), ClubDatabase::Sent::AlreadyThere);
    read = ReadStoredSession(station, std::stoll(id), true);
    ASSERT_TRUE(Succeeded(read));
    ASSERT_TRUE(read->has_value());
    EXPECT_TRUE((*read)->hasTraces);
    EXPECT_EQ((*read)->traces, traces) << "byte for byte";
    EXPECT_EQ((*read)->data, save.data);
    EXPECT_EQ((*read)->subjectId, subject);

    // Through the outbox as a station saves: the item keeps the traces across a restart.
    ClubStation outboxStation(url(), folder.string());
    ClubSession next = clubSession(makeSession(4, 1, 5, 1'765'100'000), "through-outbox", subject);
    next.traces = tracesOf(makeSession(4, 1, 5, 1'765'100'000));
    ASSERT_TRUE(Succeeded(outboxStation.outbox().add(next)));
    // Pushed by a new station object, so the traces can only have come from the item in the
    // folder.
    const ClubOutbox::Sent sent = ClubStation(url(), folder.string()).push();
    EXPECT_EQ(sent.sent, 1);
    // The comparison is made by the server: the expected bytes travel as hex text, decode turns
    // them back into bytea, and the boolean comes back as "t".
    EXPECT_EQ(coachQuery("SELECT traces = decode('" +
                         [&] {
                             std::string hex;
                             // Two hex digits and the terminating zero. The 02 in the format keeps
                             // the leading zero, so 0x01 becomes "01"; a lone digit would shift
                             // the bytes after it and decode refuses an odd number of digits.
                             char two[3];
                             for (const std::uint8_t b : next.traces) {
                                 std::snprintf(two, sizeof two, "%02x", b);
                                 hex += two;
                             }
                             return hex;
                         }() +
                         "', 'hex') FROM sessions WHERE identity = 'through-outbox'"),
              "t");

    // An id that does not exist is an empty answer, not a failed read.
    const auto missing = ReadStoredSession(station, 999999, false);
    ASSERT_TRUE(Succeeded(missing));
    EXPECT_FALSE(missing->has_value());
}

TEST_F(ClubWeb, ASubjectsSessionsCarryTheFiguresOfTheirCorrectAnswersAndOnlyTheNewestSave) {
    const files::SessionData first = makeSession(5, 2, 20, 1'765'000'000);
    files::SessionData changed = makeSession(6, 1, 10, 1'765'200'000);
    ASSERT_EQ(station.sendSession(clubSession(first, "a", subject)), ClubDatabase::Sent::Stored);
    // The last argument, 1 here and 2 for the next save of "b", decides which of the two is the
    // newest.
    ASSERT_EQ(station.sendSession(clubSession(makeSession(7, 1, 8, 1'765'100'000), "b", subject, "piste-1", 1)),
              ClubDatabase::Sent::Stored);
    // A newer save of "b" replaces the older one.
    ASSERT_EQ(station.sendSession(clubSession(changed, "b", subject, "piste-2", 2)), ClubDatabase::Sent::Stored);

    const auto sessions = ReadSubjectSessions(station, subject);
    ASSERT_TRUE(Succeeded(sessions));
    ASSERT_EQ(sessions->size(), 2u);
    // In the order of their start times. The 8-test save of "b" is missing on purpose, as the
    // 10-test one has replaced it.
    const std::vector<const files::SessionData*> expected = {&first, &changed};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const SubjectSession& s = (*sessions)[i];
        const files::SessionData& data = *expected[i];
        double lungeSum = 0, allSum = 0, totalSum = 0;
        std::int64_t lunges = 0, bounces = 0;
        for (const files::SerieData& serie : data.series)
            for (const engine::TestRecord& t : serie.tests) {
                // Codes 1 and 2 are the correct answers, a lunge and a bounce and lunge. Tests
                // with another code enter neither the counts nor the means.
                if (t.actionCode != 1 && t.actionCode != 2) continue;
                (t.actionCode == 1 ? lunges : bounces) += 1;
                if (t.actionCode == 1) lungeSum += t.reactionTime;
                allSum += t.reactionTime;
                totalSum += t.totalTime;
            }
        EXPECT_EQ(s.series, static_cast<std::int64_t>(data.series.size()));
        EXPECT_EQ(s.lunge.answers, lunges);
        EXPECT_EQ(s.bounceAndLunge.answers, bounces);
        // Without lunges there is no mean to compare, and the division would be by zero.
        if (lunges > 0) {
            EXPECT_DOUBLE_EQ(s.lunge.meanReactionMs, lungeSum / static_cast<double>(lunges));
        }
        ASSERT_TRUE(s.meanReactionMs.has_value());
        // The mean runs over the single answers, not over the two kinds' means: three lunges of
        // 200 ms and one bounce and lunge of 400 ms give 1000 / 4 = 250, not 300.
        EXPECT_DOUBLE_EQ(*s.meanReactionMs, allSum / static_cast<double>(lunges + bounces));
        EXPECT_DOUBLE_EQ(*s.meanTotalMs, totalSum / static_cast<double>(lunges + bounces));
    }
    EXPECT_EQ((*sessions)[1].station, "piste-2");

    // Three series are current, two of "a" and one of "b". Two are asked for and two come back,
    // the quicker one first.
    const auto best = ReadBestSeries(station, subject, 2);
    ASSERT_TRUE(Succeeded(best));
    ASSERT_EQ(best->size(), 2u);
    EXPECT_LE((*best)[0].meanReactionMs, (*best)[1].meanReactionMs);

    // A subject without sessions gives an empty list and not an error.
    const auto nobody = ReadSubjectSessions(station, subject + 100);
    ASSERT_TRUE(Succeeded(nobody));
    EXPECT_TRUE(nobody->empty());
}

TEST_F(ClubWeb, AccountsAreAddedListedChangedAndRemoved) {
    ClubDatabase coach;
    ASSERT_TRUE(Succeeded(coach.open(server().coachUrl())));
    WebAccounts accounts(coach);
    ASSERT_TRUE(Succeeded(accounts.add("head coach", "correct horse", std::nullopt)));
    ASSERT_TRUE(Succeeded(accounts.add("anna", "anna's secret", subject)));

    // Each row breaks one rule and keeps the rest valid, so the message shows which check refused
    // it. "1234567" has 7 characters, one below the minimum; the 2000 bytes are above the maximum
    // of 1024.
    const struct {
        const char* name;
        std::string password;
        std::optional<std::int64_t> subject;
        const char* refusal;
    } refused[] = {
        {"anna", "another one", std::nullopt, "there is a web account anna already"},
        {"short", "1234567", std::nullopt, "a password needs at least 8 characters"},
        {"", "long enough", std::nullopt, "an account needs a name"},
        {" blank", "long enough", std::nullopt, "an account's name neither begins nor ends with a blank"},
        {"bell\a", "long enough", std::nullopt, "an account's name holds no control characters"},
        {"nobody's", "long enough", 424242, "the club has no subject 424242"},
        {"huge", std::string(2000, 'x'), std::nullopt, "a password has at most 1024 bytes"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(FailedWith(accounts.add(r.name, r.password, r.subject), r.refusal));
    }

    const auto listed = accounts.list();
    ASSERT_TRUE(Succeeded(listed));
    // Still two accounts, so none of the refused ones left a row behind. They are listed by name,
    // not in the order in which they were added.
    ASSERT_EQ(listed->size(), 2u);
    EXPECT_EQ((*listed)[0].name, "anna");
    EXPECT_EQ((*listed)[0].subjectId, subject);
    EXPECT_EQ((*listed)[0].subjectName, "Anna");
    EXPECT_EQ((*listed)[1].name, "head coach");
    EXPECT_FALSE((*listed)[1].subjectId.has_value());
    // An encoded Argon2id hash begins with its algorithm's name between dollar signs, so the
    // pattern tells it from a plain password.
    EXPECT_EQ(coachQuery("SELECT count(*) FROM web_accounts WHERE password_hash LIKE '$argon2id$%'"), "2")
        << "never kept in the clear";

    // A sign-in ends with a new password, and the account's removal.
    const auto signedIn = accounts.signIn("anna", "anna's secret", "10.0.0.1");
    ASSERT_TRUE(Succeeded(signedIn));
    ASSERT_EQ(signedIn->outcome, WebAccounts::Attempt::Outcome::SignedIn);
    // The token was handed out before this change. A new password ends the sign-ins that are open,
    // so whoever used the old one has to sign in again.
    ASSERT_TRUE(Succeeded(accounts.setPassword("anna", "a new secret")));
    auto who = accounts.signedIn(signedIn->token);
    ASSERT_TRUE(Succeeded(who));
    EXPECT_FALSE(who->has_value());
    // One wrong try, below the number at which the hold-off starts, so the correct password is
    // taken straight afterwards.
    EXPECT_EQ(accounts.signIn("anna", "anna's secret", "10.0.0.1")->outcome, WebAccounts::Attempt::Outcome::Wrong);
    const auto again = accounts.signIn("anna", "a new secret", "10.0.0.1");
    ASSERT_EQ(again->outcome, WebAccounts::Attempt::Outcome::SignedIn);
    ASSERT_TRUE(Succeeded(accounts.remove("anna")));
    // Removing the account ends its sign-ins too: the token from the new password finds nobody.
    who = accounts.signedIn(again->token);
    ASSERT_TRUE(Succeeded(who));
    EXPECT_FALSE(who->has_value());
    // A name that is gone is reported as an error, so a mistyped name does not pass for a removal.
    EXPECT_TRUE(FailedWith(accounts.remove("anna"), "there is no web account anna"));
    EXPECT_TRUE(FailedWith(accounts.setPassword("anna", "whatever it is"), "there is no web account anna"));
}

TEST_F(ClubWeb, ASignInLastsUntilSignOutOrItsEndAndWrongPasswordsAreHeldOff) {
    ClubDatabase web;
    // Opened with the web view's own login, which shows that its rights are enough for adding
    // accounts, signing in and signing out.
    ASSERT_TRUE(Succeeded(web.open(server().webUrl())));
    WebAccounts accounts(web);
    ASSERT_TRUE(Succeeded(accounts.add("coach", "correct horse", std::nullopt)));

    const auto in = accounts.signIn("coach", "correct horse", "10.0.0.2");
    ASSERT_TRUE(Succeeded(in));
    ASSERT_EQ(in->outcome, WebAccounts::Attempt::Outcome::SignedIn);
    auto who = accounts.signedIn(in->token);
    ASSERT_TRUE(Succeeded(who));
    ASSERT_TRUE(who->has_value());
    EXPECT_EQ((*who)->account, "coach");
    EXPECT_FALSE((*who)->subjectId.has_value());
    EXPECT_EQ((*who)->formToken.size(), 64u);
    // Looks for the token's own bytes in the column that should hold its hash; finding them would
    // mean that reading the table is enough to sign in.
    EXPECT_EQ(
        coachQuery("SELECT count(*) FROM web_sign_ins WHERE token_sha256 = convert_to('" + in->token + "', 'UTF8')"),
        "0")
        << "the token itself is not kept";

    // Tokens that are not this sign-in's sign nobody in.
    for (const std::string& other : {std::string(), std::string("' OR 1=1 --"), std::string(64, 'a'),
                                     in->token.substr(0, 63) + (in->token.back() == '0' ? "1" : "0")}) {
        const auto nobody = accounts.signedIn(other);
        ASSERT_TRUE(Succeeded(nobody));
        EXPECT_FALSE(nobody->has_value()) << other;
    }

    // Expired: the sign-in's end has passed.
    ASSERT_EQ(coachQuery("UPDATE web_sign_ins SET expires_at = now() - interval '1 second'"), "");
    who = accounts.signedIn(in->token);
    ASSERT_TRUE(Succeeded(who));
    EXPECT_FALSE(who->has_value());

    // Signed out: gone on the server.
    const auto second = accounts.signIn("coach", "correct horse", "10.0.0.2");
    ASSERT_EQ(second->outcome, WebAccounts::Attempt::Outcome::SignedIn);
    ASSERT_TRUE(Succeeded(accounts.signOut(second->token)));
    who = accounts.signedIn(second->token);
    ASSERT_TRUE(Succeeded(who));
    EXPECT_FALSE(who->has_value());

    // Three wrong passwords are answered at once; after the fourth the name is held off at that address,
    // even with the right password, and so is the address for any name.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(accounts.signIn("coach", "wrong " + std::to_string(i), "10.0.0.3")->outcome,
                  WebAccounts::Attempt::Outcome::Wrong);
    // Each wrong try counts twice, once for the pair of address and name and once for the address
    // alone, hence two rows of 4.
    EXPECT_EQ(coachQuery("SELECT string_agg(failures::text, ',' ORDER BY key) FROM web_refusals WHERE failures > 0"),
              "4,4");
    // Held off by 1 s after the fourth (HoldOffAfter below); ten wrong ones hold off for 64 s, long
    // enough that no pause of a loaded machine lets the next try through.
    ASSERT_EQ(coachQuery("UPDATE web_refusals SET failures = 10 WHERE failures = 4"), "");
    auto held = accounts.signIn("coach", "correct horse", "10.0.0.3");
    ASSERT_TRUE(Succeeded(held));
    EXPECT_EQ(held->outcome, WebAccounts::Attempt::Outcome::HeldOff);
    // The answer carries the time left, so that the caller can say when to try again.
    EXPECT_GT(held->retryIn.count(), 0);
    // This name has no failures of its own, so only the address's row can hold it off.
    held = accounts.signIn("someone else", "whatever", "10.0.0.3");
    EXPECT_EQ(held->outcome, WebAccounts::Attempt::Outcome::HeldOff) << "the address is held off too";
    // Whoever guesses cannot keep the account shut for its owner elsewhere.
    EXPECT_EQ(accounts.signIn("coach", "correct horse", "10.0.0.4")->outcome, WebAccounts::Attempt::Outcome::SignedIn);
    // An address that guessed at others is not cleared by signing in as itself.
    ASSERT_EQ(coachQuery("UPDATE web_refusals SET last_failure = now() - interval '1 hour'"), "");
    EXPECT_EQ(accounts.signIn("coach", "correct horse", "10.0.0.3")->outcome, WebAccounts::Attempt::Outcome::SignedIn);
    // The successful sign-in cleared the row of its own pair but not the address's row. That one
    // still says 10, so the tries that were held off did not raise it.
    EXPECT_EQ(coachQuery("SELECT string_agg(key || ' ' || failures, ',') FROM web_refusals WHERE failures > 0"),
              "address:10.0.0.3 10");

    // From the fourth failure on the wait doubles: 1 s after 4, 2 s after 5, 4 s after 6, 64 s
    // after 10. It is capped at 900 s, which also keeps a count such as 1000 from overflowing.
    EXPECT_EQ(HoldOffAfter(3).count(), 0);
    EXPECT_EQ(HoldOffAfter(4).count(), 1);
    EXPECT_EQ(HoldOffAfter(6).count(), 4);
    EXPECT_EQ(HoldOffAfter(1000).count(), 900);
}

TEST_F(ClubWeb, TriesAtTheSameMomentAreCountedOneAfterTheOther) {
    ClubDatabase web;
    ASSERT_TRUE(Succeeded(web.open(server().webUrl())));
    ASSERT_TRUE(Succeeded(WebAccounts(web).add("coach", "correct horse", std::nullopt)));
    // Thirteen wrong tries an hour ago: the next one is taken, and after it the hold-off is 15 minutes.
    ASSERT_EQ(coachQuery("INSERT INTO web_refusals VALUES (E'pair:10.0.0.9\\ncoach', 13, now() - interval '1 hour')"),
              "");
    constexpr int kTries = 8;
    // SignedIn is the one outcome that a wrong password cannot give, so a thread that fails before
    // its try leaves it standing and the counts below do not add up. The vector has its full size
    // from the start and each thread writes its own element, so no lock is needed.
    std::vector<WebAccounts::Attempt::Outcome> outcomes(kTries, WebAccounts::Attempt::Outcome::SignedIn);
    std::vector<std::thread> tries;
    for (int i = 0; i < kTries; ++i)
        tries.emplace_back([&outcomes, i] {
            // A connection for each thread, so that the tries meet in the database and are not
            // lined up on a shared one.
            ClubDatabase own;
            if (!own.open(server().webUrl())) return;
            const auto attempt = WebAccounts(own).signIn("coach", "wrong " + std::to_string(i), "10.0.0.9");
            if (attempt) outcomes[static_cast<std::size_t>(i)] = attempt->outcome;
        });
    // The outcomes may be read only after the joins.
    for (std::thread& t : tries) t.join();
    // The first try raises the count to 14 and starts the 15 minutes; the other 7 must already see
    // that. If they read the old count at the same moment, several would come back as Wrong.
    EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), WebAccounts::Attempt::Outcome::Wrong), 1);
    EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), WebAccounts::Attempt::Outcome::HeldOff), kTries - 1);
    // 14 and not 21: a try that is held off is not counted as a failure.
    EXPECT_EQ(coachQuery("SELECT failures FROM web_refusals WHERE key = E'pair:10.0.0.9\\ncoach'"), "14");
}

TEST_F(ClubWeb, TheResultsVersionRisesWithEveryChangeTheResultsShowAndOnlyThen) {
    const files::SessionData measured = makeSession(9, 1, 5, 1'765'000'000);
    // Sent first as an older station did, without its serie's start.
    ClubSession save = clubSession(measured, "versioned", subject);
    // A failed read gives -1, which the ASSERT_GE in the loop catches before the step is run.
    const auto version = [this] {
        const auto read = ReadResultsVersion(station);
        return read ? *read : -1;
    };
    // The order matters, as each step works on what the earlier ones left. The later sends add to
    // the same save, the coach's changes need its rows, and emptying the subjects comes last
    // because CASCADE also empties the tables that refer to them.
    const struct {
        const char* what;
        std::function<void()> change;
        bool rises;
    } steps[] = {
        {"a new save", [&] { ASSERT_EQ(station.sendSession(save), ClubDatabase::Sent::Stored); }, true},
        {"the same save again", [&] { ASSERT_EQ(station.sendSession(save), ClubDatabase::Sent::AlreadyThere); }, false},
        {"the same save bringing its serie's start",
         [&] {
             // One start for the session's one serie; a different number would not be taken, and
             // the version would stay as it was.
             save.serieStarts = {1'765'000'000};
             ASSERT_EQ(station.sendSession(save), ClubDatabase::Sent::AlreadyThere);
         },
         true},
        {"a station setting the send's flag itself",
         [&] {
             // SET LOCAL lasts until the end of the transaction, so the flag and the update have
             // to share one. The version must rise even so: setting the flag by hand does not hide
             // a change.
             ASSERT_TRUE(station.connection().execute("BEGIN"));
             ASSERT_TRUE(station.connection().execute("SET LOCAL zvarne.sending = 'on'"));
             ASSERT_TRUE(station.connection().execute("UPDATE subjects SET comment1 = 'x'"));
             ASSERT_TRUE(station.connection().execute("COMMIT"));
         },
         true},
        {"the same save bringing its traces",
         [&] {
             save.traces = tracesOf(measured);
             ASSERT_EQ(station.sendSession(save), ClubDatabase::Sent::AlreadyThere);
         },
         true},
        {"a subject added", [&] { ASSERT_GT(addSubject(station, "Bea"), 0); }, true},
        {"a coach mending a test", [&] { ASSERT_EQ(coachQuery("UPDATE tests SET reaction_ms = 123"), ""); }, true},
        {"a coach mending the sums", [&] { ASSERT_EQ(coachQuery("UPDATE serie_answers SET lunges = 1"), ""); }, true},
        {"a coach removing the session", [&] { ASSERT_EQ(coachQuery("DELETE FROM sessions"), ""); }, true},
        {"a sign-in kept", [&] { ASSERT_EQ(coachQuery("DELETE FROM web_sign_ins"), ""); }, false},
        {"a coach emptying the subjects", [&] { ASSERT_EQ(coachQuery("TRUNCATE subjects CASCADE"), ""); }, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        const std::int64_t before = version();
        ASSERT_GE(before, 0);
        // A failed ASSERT inside the step leaves its lambda alone, so the version is still
        // compared afterwards.
        step.change();
        if (step.rises) {
            EXPECT_GT(version(), before);
        } else {
            // Equality is checked as well: resending an unchanged save or touching the sign-ins
            // changes nothing that the results show.
            EXPECT_EQ(version(), before);
        }
    }
}

TEST_F(ClubWeb, TheWebLoginReadsResultsButChangesNoSubjectSessionOrTest) {
    ASSERT_EQ(station.sendSession(clubSession(makeSession(8, 1, 5, 1'765'000'000), "s", subject)),
              ClubDatabase::Sent::Stored);
    PgConnection web;
    ASSERT_TRUE(web.open(server().webUrl())) << web.lastError();
    // Tables and views are both tried, since a login needs the right to read each of them
    // separately.
    for (const char* reads : {"SELECT count(*) FROM sessions", "SELECT count(*) FROM tests",
                              "SELECT count(*) FROM subject_sums", "SELECT count(*) FROM current_sessions"}) {
        PgResult read = web.query(reads);
        EXPECT_TRUE(read.ok()) << reads << ": " << read.error();
    }
    for (const char* writes :
         {"UPDATE subjects SET name = 'X'", "DELETE FROM sessions", "UPDATE tests SET reaction_ms = 1",
          "INSERT INTO subjects (name) VALUES ('Y')", "DELETE FROM serie_answers",
          "SELECT zvarne_send_session('x', 'y', 1, 'Anna', 1, '\\x00'::bytea, NULL, NULL)"}) {
        EXPECT_FALSE(web.execute(writes)) << writes;
        // The reason is checked too, because a misspelt column or a function called with the wrong
        // arguments would also fail and would prove nothing about the login's rights.
        EXPECT_NE(web.lastError().find("permission denied"), std::string::npos) << writes << ": " << web.lastError();
    }
}

}  // namespace
}  // namespace zvarne::club

/*
 * Keeps web accounts, their open sign-ins and the counts of wrong passwords in the club database,
 * and hashes passwords and makes tokens with libsodium. A sign-in runs in three stages:
 * checkSignIn() counts the try and reads the hash, SignInCheck::matches() hashes outside any
 * transaction, and finishSignIn() records the outcome. A caller that runs the stages itself must
 * keep that order and pass the same name and address to both ends, because they lead to the same
 * count rows. A successful sign-in hands out a random token whose SHA-256 is stored, and
 * signedIn() and signOut() find the row by hashing the token they are given.
 */
#include "club/web_accounts.h"

#include <sodium.h>

#include <algorithm>
#include <semaphore>

#include "club/club_database.h"
#include "club/pg_connection.h"
#include "text/utf8_text.h"

namespace zvarne::club {
namespace {

// NewToken() and IsToken() both work from this number, so a token's length and its check stay in
// step. Changing it makes tokens already handed out fail IsToken().
constexpr std::size_t kTokenBytes = 32;
constexpr std::size_t kShortestPassword = 8;
constexpr std::size_t kLongestPassword = 1024;
constexpr std::size_t kLongestName = 64;

bool SodiumReady() {
    // sodium_init() gives 0 the first time, 1 when it was done already and -1 on failure, so 0 or
    // more means ready. The static keeps the first answer for the life of the process.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Each hash takes 64 MiB for a moment: two at a time keep a flood of sign-ins from taking the machine's memory.
std::counting_semaphore<2>& HashingRoom() {
    // A function-local static gives the whole process one semaphore, whichever thread asks first.
    static std::counting_semaphore<2> room(2);
    return room;
}

// Holds one of the two hashing places for as long as it lives, so an early return gives the place
// back too. A copy would release a place it had not acquired, hence no copying. Do not take a
// second turn while holding one: two threads doing so would each wait for the other's place.
class HashingTurn {
public:
    HashingTurn() { HashingRoom().acquire(); }
    ~HashingTurn() { HashingRoom().release(); }
    HashingTurn(const HashingTurn&) = delete;
    HashingTurn& operator=(const HashingTurn&) = delete;
};

}  // namespace

std::string NewToken() {
    (void)SodiumReady();
    unsigned char raw[kTokenBytes];
    randombytes_buf(raw, sizeof raw);
    // sodium_bin2hex() ends its output with a zero byte: 32 bytes make 64 digits, and the buffer
    // needs 65. The string returned leaves that byte out.
    char hex[kTokenBytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, raw, sizeof raw);
    return std::string(hex, kTokenBytes * 2);
}

// Upper-case digits are refused, since sodium_bin2hex() writes lower-case ones. Callers use this
// to turn malformed input away before asking the database.
bool IsToken(const std::string& token) {
    return token.size() == kTokenBytes * 2 && std::all_of(token.begin(), token.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

namespace {

// What an unknown name's password is checked against, so that it takes as long as a known one's.
const std::string& StandInHash() {
    static const std::string hash = [] {
        // The hash is made from a random token that is not kept, at the first use, and then
        // reused. HashPassword() takes its own hashing turn, so this must not be called from
        // inside one.
        const auto made = HashPassword(NewToken());
        return made ? *made : std::string();
    }();
    return hash;
}

// Wrong passwords are counted per name at an address, and per address: a name held off from one address
// still signs in from another, so nobody can keep another's account shut by guessing at it.
std::string PairKey(const std::string& name, const std::string& address) {
    // The line break parts the address from the name. The name comes as typed at sign-in and has
    // not passed AccountNameProblem(), so it is brought to valid UTF-8 before it is bound as text.
    return "pair:" + address + "\n" + text::ValidUtf8(name);
}
std::string AddressKey(const std::string& address) { return "address:" + address; }

}  // namespace

Result<std::string> HashPassword(const std::string& password) {
    if (!SodiumReady()) return Fail("the password library could not start");
    char hash[crypto_pwhash_STRBYTES];
    HashingTurn turn;
    // The result is a zero-terminated string that carries its salt and costs, so verifying needs
    // nothing stored beside it. Two calls with the same password give different strings; compare
    // with PasswordMatches(), not by equality.
    if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return Fail("there is not enough memory to hash the password");
    return std::string(hash);
}

bool PasswordMatches(const std::string& hash, const std::string& password) {
    // crypto_pwhash_STRBYTES counts the terminating zero, so a string of that length or more
    // cannot be a hash made here. These cases return before a hashing turn is taken.
    if (!SodiumReady() || hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
    HashingTurn turn;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string PasswordProblem(const std::string& password) {
    if (password.size() < kShortestPassword)
        return "a password needs at least " + std::to_string(kShortestPassword) + " characters";
    if (password.size() > kLongestPassword)
        return "a password has at most " + std::to_string(kLongestPassword) + " bytes";
    return {};
}

std::string AccountNameProblem(const std::string& name) {
    if (name.empty()) return "an account needs a name";
    if (name.size() > kLongestName) return "an account's name has at most " + std::to_string(kLongestName) + " bytes";
    // ValidUtf8() changes a name that is not valid, so a difference means bad bytes. Stored names
    // therefore equal their own ValidUtf8() form, which is the form the sign-in looks up.
    if (text::ValidUtf8(name) != name) return "an account's name must be UTF-8 text";
    // Where char is signed, the bytes of a non-ASCII letter are negative and would pass for
    // control characters: 0xC3 reads as -61, below 0x20. The cast prevents that.
    if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
        return "an account's name holds no control characters";
    // front() and back() need a name that is not empty, which the first check ensures.
    if (name.front() == ' ' || name.back() == ' ') return "an account's name neither begins nor ends with a blank";
    return {};
}

std::chrono::seconds HoldOffAfter(int failures) {
    if (failures < 4) return std::chrono::seconds(0);
    // Four failures give 1 s, five 2 s, seven 8 s and thirteen 512 s. Fourteen give 1024 s, which
    // the next line cuts to 900 s. Stopping at 10 doublings also keeps the shift within an int,
    // however high the count climbs.
    const int doublings = std::min(failures - 4, 10);
    return std::min(std::chrono::seconds(1 << doublings), std::chrono::seconds(15 * 60));
}

Status WebAccounts::add(const std::string& name, const std::string& password, std::optional<std::int64_t> subjectId) {
    if (const std::string problem = AccountNameProblem(name); !problem.empty()) return Fail(problem);
    if (const std::string problem = PasswordProblem(password); !problem.empty()) return Fail(problem);
    // The subject is looked up before the costly hashing. A failed lookup and a subject that is
    // not there are told apart: the outer result holds the database's error, the inner one whether
    // anything was found.
    if (subjectId) {
        const auto subject = database_.findSubject(*subjectId);
        if (!subject) return Fail(subject.error());
        if (!*subject) return Fail("the club has no subject " + std::to_string(*subjectId));
    }
    const auto hash = HashPassword(password);
    if (!hash) return Fail(hash.error());
    PgConnection& connection = database_.connection();
    // ON CONFLICT DO NOTHING lets the database decide about a name already taken, also when two
    // adds run at once: the later one succeeds with 0 rows touched, which is reported below as a
    // duplicate.
    PgResult added = connection.query(
        "INSERT INTO web_accounts (name, password_hash, subject_id) VALUES ($1, $2, $3) ON CONFLICT (name) DO NOTHING",
        {PgParam::text(name), PgParam::text(*hash), subjectId ? PgParam::integer(*subjectId) : PgParam::null()});
    if (!added.ok()) return database_.noteFailure("cannot add the web account " + name);
    if (added.affectedRows() == 0) return Fail("there is a web account " + name + " already");
    return {};
}

Result<std::vector<WebAccount>> WebAccounts::list() {
    // The LEFT JOIN keeps accounts without a subject in the list, and coalesce gives them an empty
    // subject name instead of a null.
    PgResult found = database_.connection().query(
        "SELECT a.name, a.subject_id, coalesce(s.name, ''), extract(epoch FROM a.created_at)::bigint"
        " FROM web_accounts a LEFT JOIN subjects s ON s.id = a.subject_id ORDER BY a.name");
    if (!found.ok()) return database_.noteFailure("cannot read the web accounts");
    std::vector<WebAccount> accounts;
    for (int row = 0; row < found.rows(); ++row) {
        WebAccount account;
        account.name = found.text(row, 0);
        // A null leaves subjectId unset, which is what marks a coach.
        if (!found.isNull(row, 1)) account.subjectId = found.integer(row, 1);
        account.subjectName = found.text(row, 2);
        account.createdAt = found.integer(row, 3);
        accounts.push_back(std::move(account));
    }
    return accounts;
}

Status WebAccounts::remove(const std::string& name) {
    PgResult removed = database_.connection().query("DELETE FROM web_accounts WHERE name = $1", {PgParam::text(name)});
    if (!removed.ok()) return database_.noteFailure("cannot remove the web account " + name);
    // The statement succeeds when no row matches, so the count of rows is what reveals an unknown
    // name.
    if (removed.affectedRows() == 0) return Fail("there is no web account " + name);
    return {};
}

Status WebAccounts::setPassword(const std::string& name, const std::string& password) {
    if (const std::string problem = PasswordProblem(password); !problem.empty()) return Fail(problem);
    const auto hash = HashPassword(password);
    if (!hash) return Fail(hash.error());
    PgConnection& connection = database_.connection();
    std::int64_t changed = 0;
    // The new hash and the end of the open sign-ins are committed together or not at all. The
    // hashing is done before BEGIN, so the account's row is not locked meanwhile.
    const bool done = connection.inTransaction([&] {
        PgResult updated =
            connection.query("UPDATE web_accounts SET password_hash = $2, changed_at = now() WHERE name = $1",
                             {PgParam::text(name), PgParam::text(*hash)});
        // Returning false rolls back, and inTransaction() restores this statement's failure after
        // the ROLLBACK, so the cause is not lost.
        if (!updated.ok()) return false;
        changed = updated.affectedRows();
        return connection.execute("DELETE FROM web_sign_ins WHERE account = $1", {PgParam::text(name)});
    });
    if (!done) return database_.noteFailure("cannot change the password of the web account " + name);
    // An unknown name is no database failure: the transaction commits having changed nothing, and
    // is told apart here.
    if (changed == 0) return Fail("there is no web account " + name);
    return {};
}

// Decides whether a try is held off and, if not, counts it and reads the account's hash. Because
// the count is raised beforehand, a try whose finishSignIn() does not run stays counted as wrong.
// An unknown name is not an error: passwordHash stays empty and matches() deals with it.
Result<WebAccounts::SignInCheck> WebAccounts::checkSignIn(const std::string& name, const std::string& address) {
    PgConnection& connection = database_.connection();
    const std::vector<PgParam> keys = {PgParam::text(PairKey(name, address)), PgParam::text(AddressKey(address))};
    SignInCheck check;
    // Every try counts as wrong until its password is found right: tries sent at the same moment are
    // counted one after the other (the rows are locked), so none slips past a hold-off another began.
    const bool done = connection.inTransaction([&] {
        // The rows first, so that there is always one to lock, also at the first try.
        if (!connection.execute("INSERT INTO web_refusals (key, failures, last_failure)"
                                " SELECT k, 0, now() FROM unnest(ARRAY[$1, $2]) AS k ORDER BY k ON CONFLICT DO NOTHING",
                                keys))
            return false;
        // FOR UPDATE keeps both rows locked until the transaction ends, so a second try waits here
        // and then reads the raised count. Sorting by key makes concurrent checks ask for the rows
        // in the same order.
        PgResult refusals = connection.query(
            "SELECT failures, extract(epoch FROM now() - last_failure)::bigint FROM web_refusals"
            " WHERE key IN ($1, $2) ORDER BY key FOR UPDATE",
            keys);
        if (!refusals.ok()) return false;
        for (int row = 0; row < refusals.rows(); ++row) {
            const auto holdOff = HoldOffAfter(static_cast<int>(refusals.integer(row, 0)));
            const auto waited = std::chrono::seconds(refusals.integer(row, 1));
            // The longer remaining wait of the two rows counts. With 6 failures at the pair (4 s)
            // and 8 at the address (16 s), both last touched 1 s ago, 3 s and 15 s remain, and
            // retryIn becomes 15 s.
            if (waited < holdOff) check.retryIn = std::max(check.retryIn, holdOff - waited);
        }
        // A try held off commits without raising the counts or moving last_failure, so asking
        // again early does not lengthen the wait.
        if (check.retryIn.count() > 0) return true;
        // A long quiet spell starts the count afresh.
        return connection.execute(
            "INSERT INTO web_refusals AS r (key, failures, last_failure)"
            " SELECT k, 1, now() FROM unnest(ARRAY[$1, $2]) AS k ORDER BY k"
            " ON CONFLICT (key) DO UPDATE SET failures = CASE WHEN r.last_failure <"
            " now() - interval '1 day' THEN 1 ELSE r.failures + 1 END, last_failure = now()",
            keys);
    });
    if (!done) return database_.noteFailure("cannot check the sign-in");
    if (check.retryIn.count() > 0) return check;
    // Read after the commit, so the count rows are no longer locked.
    PgResult account = connection.query("SELECT password_hash FROM web_accounts WHERE name = $1",
                                        {PgParam::text(text::ValidUtf8(name))});
    if (!account.ok()) return database_.noteFailure("cannot check the sign-in");
    if (account.rows() == 1) check.passwordHash = account.text(0, 0);
    return check;
}

bool WebAccounts::SignInCheck::matches(const std::string& password) const {
    // An unknown name is checked against a stand-in, so that it takes as long as a known one.
    const bool matched = PasswordMatches(passwordHash.empty() ? StandInHash() : passwordHash, password);
    return matched && !passwordHash.empty();
}

// Records what matches() found for a try that checkSignIn() let through. It relies on that try
// being counted already: a wrong one moves the time and leaves the count, a right one takes its
// count back.
Result<WebAccounts::Attempt> WebAccounts::finishSignIn(const std::string& name, const std::string& address,
                                                       bool matched) {
    PgConnection& connection = database_.connection();
    const PgParam pair = PgParam::text(PairKey(name, address));
    Attempt attempt;
    if (!matched) {
        // Counted already; the hold-off runs from the answer, not from before the hashing.
        if (!connection.execute("UPDATE web_refusals SET last_failure = now() WHERE key IN ($1, $2)",
                                {pair, PgParam::text(AddressKey(address))}))
            return database_.noteFailure("cannot check the sign-in");
        attempt.outcome = Attempt::Outcome::Wrong;
        return attempt;
    }
    attempt.outcome = Attempt::Outcome::SignedIn;
    // The token goes back to the caller in plain form; the row below gets its hash, so it cannot
    // be read out of the database later.
    attempt.token = NewToken();
    // The pair's count goes; the address's loses this try only: an address that guessed at other names
    // stays held off.
    const bool done = connection.inTransaction([&] {
        // The steps run in this order and stop at the first that fails, which rolls all of them
        // back. The address's count must drop before the row is tested for deletion: 3 becomes 2
        // and stays, 1 becomes 0 and the row goes. Day-old counts and expired sign-ins of any
        // account are cleared out along the way.
        return connection.execute("DELETE FROM web_refusals WHERE key = $1", {pair}) &&
               connection.execute("UPDATE web_refusals SET failures = failures - 1 WHERE key = $1 AND failures > 0",
                                  {PgParam::text(AddressKey(address))}) &&
               connection.execute("DELETE FROM web_refusals WHERE key = $1 AND failures <= 0",
                                  {PgParam::text(AddressKey(address))}) &&
               connection.execute("DELETE FROM web_refusals WHERE last_failure < now() - interval '1 day'") &&
               connection.execute("DELETE FROM web_sign_ins WHERE expires_at <= now()") &&
               connection.execute(
                   "INSERT INTO web_sign_ins (token_sha256, account, form_token, expires_at)"
                   " VALUES (sha256(convert_to($1, 'UTF8')), $2, $3, now() + make_interval(hours => $4::int))",
                   {PgParam::text(attempt.token), PgParam::text(text::ValidUtf8(name)), PgParam::text(NewToken()),
                    PgParam::integer(kSignInLifetime.count())});
    });
    if (!done) return database_.noteFailure("cannot sign in");
    return attempt;
}

Result<WebAccounts::Attempt> WebAccounts::signIn(const std::string& name, const std::string& password,
                                                 const std::string& address) {
    const auto check = checkSignIn(name, address);
    if (!check) return Fail(check.error());
    // Held off: the password is not looked at, so the refusal costs no hashing and says nothing
    // about whether it was right.
    if (check->retryIn.count() > 0) {
        Attempt held;
        held.outcome = Attempt::Outcome::HeldOff;
        held.retryIn = check->retryIn;
        return held;
    }
    return finishSignIn(name, address, check->matches(password));
}

Result<std::optional<SignedIn>> WebAccounts::signedIn(const std::string& token) {
    // A malformed token gives an empty result, the same as an unknown or expired one; an error is
    // returned when the database fails.
    if (!IsToken(token)) return std::optional<SignedIn>();
    // The token must be hashed by the same expression as in finishSignIn(), or no row would match.
    // The join drops a sign-in whose account is gone, and reading the results version in the same
    // statement makes it belong to the same moment as the sign-in.
    PgResult found = database_.connection().query(
        "SELECT a.name, a.subject_id, s.form_token, (SELECT version FROM results_version)"
        " FROM web_sign_ins s JOIN web_accounts a ON a.name = s.account"
        " WHERE s.token_sha256 = sha256(convert_to($1, 'UTF8')) AND s.expires_at > now()",
        {PgParam::text(token)});
    if (!found.ok()) return database_.noteFailure("cannot check the sign-in");
    if (found.rows() != 1) return std::optional<SignedIn>();
    SignedIn who;
    who.account = found.text(0, 0);
    if (!found.isNull(0, 1)) who.subjectId = found.integer(0, 1);
    who.formToken = found.text(0, 2);
    who.resultsVersion = found.integer(0, 3);
    return std::optional<SignedIn>(std::move(who));
}

// Signing out with a malformed token, or one whose sign-in has ended already, succeeds, so it can
// be repeated without harm.
Status WebAccounts::signOut(const std::string& token) {
    if (!IsToken(token)) return {};
    if (!database_.connection().execute("DELETE FROM web_sign_ins WHERE token_sha256 = sha256(convert_to($1, 'UTF8'))",
                                        {PgParam::text(token)}))
        return database_.noteFailure("cannot sign out");
    return {};
}

}  // namespace zvarne::club

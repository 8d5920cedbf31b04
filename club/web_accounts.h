#pragma once
// Who may read the club's results in a browser: web accounts with their
// password hashes (Argon2id), the sign-ins that are open, and the wrong
// passwords that hold a name or an address off for a while. A coach's account
// sees the whole club; an athlete's is tied to one subject and sees only it.
// Everything lives in the club database, so that several web servers share it.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"

namespace zvarne::club {

class ClubDatabase;

// A password as a self-describing Argon2id hash (salt and costs inside); fails only when memory runs out.
[[nodiscard]] Result<std::string> HashPassword(const std::string& password);
// Whether `password` is the one `hash` was made from; false for a hash that is no such hash.
[[nodiscard]] bool PasswordMatches(const std::string& hash, const std::string& password);

// 32 random bytes as 64 lowercase hex digits: a secret no one can guess.
[[nodiscard]] std::string NewToken();
// Whether `text` is such a token.
[[nodiscard]] bool IsToken(const std::string& text);

// A password a person can be asked for: 8 to 1024 bytes. Empty when it may be used; otherwise why not.
[[nodiscard]] std::string PasswordProblem(const std::string& password);
// A name an account may have: 1 to 64 bytes of printable UTF-8 without blanks at its ends.
[[nodiscard]] std::string AccountNameProblem(const std::string& name);

struct WebAccount {
    std::string name;
    std::optional<std::int64_t> subjectId;  // none: a coach
    std::string subjectName;                // the athlete's subject, as the club names it now
    std::int64_t createdAt = 0;             // seconds since 1970 UTC
};

// Who a signed-in browser is.
struct SignedIn {
    std::string account;
    std::optional<std::int64_t> subjectId;  // none: a coach
    std::string formToken;                  // every form of this sign-in carries it
    std::int64_t resultsVersion = 0;        // the club's results as read with the sign-in (ReadResultsVersion)
};

// How long a sign-in lasts, whatever is done meanwhile.
inline constexpr std::chrono::hours kSignInLifetime{12};

// How long wrong passwords in a row hold a name at an address, or an address, off:
// none after the first three, then 1 s doubling with each further one, up to 15 minutes.
[[nodiscard]] std::chrono::seconds HoldOffAfter(int failures);

class WebAccounts {
public:
    explicit WebAccounts(ClubDatabase& database) : database_(database) {}

    // An athlete's account needs a subject of the club that is not removed.
    Status add(const std::string& name, const std::string& password, std::optional<std::int64_t> subjectId);
    [[nodiscard]] Result<std::vector<WebAccount>> list();
    // The account goes, and with it every sign-in it has open.
    Status remove(const std::string& name);
    // Ends every sign-in the account has open: the old password signs nobody in.
    Status setPassword(const std::string& name, const std::string& password);

    struct Attempt {
        enum class Outcome { SignedIn, Wrong, HeldOff } outcome = Outcome::Wrong;
        std::string token;               // SignedIn: the browser's secret, kept only as a hash here
        std::chrono::seconds retryIn{};  // HeldOff: how long until the next try is taken
    };
    // Checks the password of `name` for a browser at `address`. Wrong
    // passwords count against the name at that address and against the
    // address; a right one clears the name's count there. A name or an
    // address held off is refused before any password is checked.
    [[nodiscard]] Result<Attempt> signIn(const std::string& name, const std::string& password,
                                         const std::string& address);

    // The same in three steps, so that the database is not held while the password is hashed:
    // whether the try is held off, and the name's hash; then matches(); then the outcome recorded.
    struct SignInCheck {
        std::chrono::seconds retryIn{};  // more than 0: held off, nothing else was read
        std::string passwordHash;        // empty: no such account
        [[nodiscard]] bool matches(const std::string& password) const;
    };
    [[nodiscard]] Result<SignInCheck> checkSignIn(const std::string& name, const std::string& address);
    [[nodiscard]] Result<Attempt> finishSignIn(const std::string& name, const std::string& address, bool matched);
    // The sign-in a browser's token names, while it lasts and its account is there.
    [[nodiscard]] Result<std::optional<SignedIn>> signedIn(const std::string& token);
    // Ends the sign-in on the server: its token signs nobody in any more.
    Status signOut(const std::string& token);

private:
    ClubDatabase& database_;
};

}  // namespace zvarne::club

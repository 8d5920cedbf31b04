/*
 * Manages the web view's accounts from the command line. The words and options are checked first,
 * then a password is read where the action needs one, and only then is the database opened and
 * WebAccounts asked to do the work. ReadPassword relies on HiddenTyping to switch the terminal's
 * echo off for just as long as the line is being read. Mistakes in the command and requests the
 * database turns down give kBadUsage, a server that is away gives kServerProblem.
 */
#include "cli/club_user_command.h"

#include <termios.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <iostream>
#include <optional>

#include "cli/command_table.h"
#include "cli/exit_status.h"
#include "club/club_database.h"
#include "club/web_accounts.h"
#include "text/terminal_text.h"
#include "text/time_text.h"

namespace zvarne::cli {
namespace {

// Typed at a terminal, the password is not shown.
class HiddenTyping {
public:
    // Acts only when `in` is std::cin itself and standard input is a terminal. For a pipe, a file
    // or another stream it returns early, hidden_ stays false and the destructor changes nothing.
    explicit HiddenTyping(std::istream& in) {
        if (&in != &std::cin || isatty(STDIN_FILENO) == 0 || tcgetattr(STDIN_FILENO, &before_) != 0) return;
        termios quiet = before_;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        // TCSAFLUSH also discards input that was typed but not yet read, so keys pressed before
        // the prompt do not become part of the password.
        hidden_ = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
    }
    ~HiddenTyping() {
        if (hidden_) tcsetattr(STDIN_FILENO, TCSAFLUSH, &before_);
    }
    HiddenTyping(const HiddenTyping&) = delete;
    HiddenTyping& operator=(const HiddenTyping&) = delete;
    [[nodiscard]] bool hidden() const { return hidden_; }

private:
    termios before_{};
    bool hidden_ = false;
};

// One line of standard input without its line end; none when there is none.
std::optional<std::string> ReadPassword(std::istream& in, std::ostream& err) {
    // Must live until the line has been read; its destructor brings the echo back on every return
    // below.
    HiddenTyping typing(in);
    if (typing.hidden()) err << "password: " << std::flush;
    std::string password;
    const bool read = static_cast<bool>(std::getline(in, password));
    // The user's Enter was not echoed either, so the cursor is moved to a new line here.
    if (typing.hidden()) err << '\n';
    // A last line without a line end still counts as read. End of input with no characters gives
    // none, while an empty line gives an empty password, which goes on to PasswordProblem.
    if (!read && password.empty()) return std::nullopt;
    // Input with CRLF line ends leaves the '\r' behind, which would otherwise become part of the
    // password.
    if (!password.empty() && password.back() == '\r') password.pop_back();
    return password;
}

int ServerProblem(const CommandLine& line, const std::string& why) {
    line.refuse(why);
    return kServerProblem;
}

}  // namespace

int RunClubUserCommand(const CommandLine& line, const std::string& url, std::istream& in, std::ostream& out,
                       std::ostream& err, const std::atomic<bool>* interrupt) {
    const std::vector<std::string>& words = line.positional();  // "user", the action, then its name
    const std::string action = words.size() > 1 ? words[1] : std::string();
    const bool named = action == "add" || action == "remove" || action == "password";
    // The count includes "user" itself: `user list` has two words, `user add NAME` three.
    if ((action != "list" && !named) || words.size() != (named ? 3u : 2u))
        return line.refuse("club user is add NAME, list, remove NAME or password NAME");
    if (action != "add" && line.refuseAny({"--coach", "--athlete"}, "club user " + action)) return kBadUsage;
    std::optional<std::int64_t> subjectId;
    if (action == "add") {
        const auto athlete = line.value("--athlete");
        // The two sides are equal when both options are given or neither is, so exactly one gets
        // through.
        if (line.has("--coach") == athlete.has_value())
            return line.refuse("club user add needs --coach or --athlete SUBJECT_ID");
        if (athlete) {
            std::int64_t id = 0;
            const char* end = athlete->data() + athlete->size();
            // from_chars stops at the first character that is no digit, so "12a" is caught by stop
            // != end, "-5" by id <= 0, and a number too large for 64 bits by error.
            const auto [stop, error] = std::from_chars(athlete->data(), end, id);
            if (error != std::errc() || stop != end || id <= 0)
                return line.refuse("'" + *athlete + "' is no subject id");
            subjectId = id;
        }
    }
    // The password first: nothing is asked of the server for a command that cannot go on.
    std::string password;
    if (action == "add" || action == "password") {
        const auto read = ReadPassword(in, err);
        if (!read) return line.refuse("the password is read from standard input, one line, and none came");
        if (const std::string problem = club::PasswordProblem(*read); !problem.empty()) return line.refuse(problem);
        password = *read;
    }

    club::ClubDatabase database;
    database.setInterrupt(interrupt);
    if (const Status opened = database.open(url); !opened) return ServerProblem(line, opened.error());
    club::WebAccounts accounts(database);
    const std::string& name = named ? words[2] : action;
    if (action == "list") {
        const auto listed = accounts.list();
        if (!listed) return ServerProblem(line, listed.error());
        // Each row has five columns. A coach has no subject, so its id and name columns stay empty
        // and the creation time remains in the fifth.
        for (const club::WebAccount& a : *listed) {
            out << text::TerminalText(a.name) << '\t';
            if (a.subjectId)
                out << "athlete\t" << *a.subjectId << '\t' << text::TerminalText(a.subjectName);
            else
                out << "coach\t\t";
            out << '\t' << text::UtcTimeText(a.createdAt, "%Y-%m-%dT%H:%M:%SZ") << '\n';
        }
        return out ? 0 : kOutputFailed;
    }
    Status done = action == "add"      ? accounts.add(name, password, subjectId)
                  : action == "remove" ? accounts.remove(name)
                                       : accounts.setPassword(name, password);
    // A failure while the server is away is kServerProblem; otherwise the request itself was
    // turned down, and refuse returns kBadUsage.
    if (!done) return database.unreachable() ? ServerProblem(line, done.error()) : line.refuse(done.error());
    out << (action == "add"      ? "added the web account "
            : action == "remove" ? "removed the web account "
                                 : "changed the password of the web account ")
        << text::TerminalText(name) << (action == "add" ? "" : "; its sign-ins have ended") << '\n';
    return out ? 0 : kOutputFailed;
}

}  // namespace zvarne::cli

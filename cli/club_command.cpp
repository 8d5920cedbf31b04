/*
 * Runs the `club` subcommands: the arguments are parsed, options that do not go with the action
 * are refused, and one function per action does the work. Init opens a bare connection, sessions
 * and ranking each open a ClubDatabase of their own, and status, push and import share a
 * ClubStation built on the URL and the data folder. Import ends in Push, so both close with the
 * same line about what was sent and what waits. The interrupt flag travels down as a pointer, so
 * the caller's atomic has to outlive the call.
 */
#include "cli/club_command.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "cli/club_user_command.h"
#include "cli/command_inputs.h"
#include "cli/command_line.h"
#include "cli/command_table.h"
#include "club/club_import.h"
#include "club/club_ranking.h"
#include "club/club_schema.h"
#include "club/club_station.h"
#include "subjects/subject_database.h"
#include "text/csv_text.h"
#include "text/terminal_text.h"
#include "text/time_text.h"

namespace zvarne::cli {
namespace {

const std::string kUsage = UsageOf("club");

// The server cannot be reached, or a save it refused waits.
int ServerProblem(const CommandLine& line, const std::string& why) {
    // refuse writes the line and returns kBadUsage; that value is dropped here so the caller can
    // tell server trouble from a wrong command line.
    line.refuse(why);
    return kServerProblem;
}

int Init(const CommandLine& line, const std::string& url, std::ostream& out, const std::atomic<bool>* interrupt) {
    club::PgConnection connection;
    // Set before open, so that the wait for the connection itself can be interrupted too.
    connection.setInterrupt(interrupt);
    if (!connection.open(url))
        return ServerProblem(line, "the club database cannot be reached: " + connection.lastError());
    const club::SchemaInit init = club::InitClubSchema(connection);
    if (!init.ok()) return ServerProblem(line, init.problem);
    // The version found decides the ending: 0 gives " created", the current version gives ",
    // already there", and another, say 2, gives " (from version 2)".
    out << "club database ready on " << connection.serverDescription() << ": schema version "
        << club::kClubSchemaVersion
        << (init.fromVersion == 0                          ? " created"
            : init.fromVersion == club::kClubSchemaVersion ? ", already there"
                                                           : " (from version " + std::to_string(init.fromVersion) + ")")
        << '\n';
    return 0;
}

// The outbox is counted before the connection is tried, so the number can be printed whether or
// not the server answers. A server that is away or refuses is printed on out as the result of the
// question, and the return value marks it as a problem.
int ShowStatus(club::ClubStation& station, const CommandLine& line, std::ostream& out) {
    const club::ClubOutbox::Listing listing = station.outbox().list();
    // An outbox that cannot be read holds sessions nobody can count: never "0 waiting".
    if (!listing.problem.empty()) return ServerProblem(line, listing.problem);
    const std::size_t waiting = listing.files.size();
    if (const zvarne::Status connected = station.connect(); !connected) {
        out << (station.unreachable() ? "not reachable" : "refused") << "; " << club::Sessions(waiting) << " waiting\n"
            << text::TerminalText(connected.error()) << '\n';
        return kServerProblem;
    }
    // describe is a second exchange with the server and can fail after connect succeeded, so
    // unreachable() is asked again instead of relying on the first answer.
    const auto described = station.database().describe();
    if (!described) {
        // Connected, then no answer: as away as a server that never answered.
        out << (station.unreachable() ? "not reachable" : "refused") << "; " << club::Sessions(waiting) << " waiting\n"
            << text::TerminalText(described.error()) << '\n';
        return kServerProblem;
    }
    out << "reachable; " << club::Sessions(waiting) << " waiting\n" << *described << '\n';
    return 0;
}

// Gives 0 just when nothing waits, no problem was reported and the server was reached. With 3
// sessions sent and 1 still waiting it gives kNotAllSent, although part of the work was done.
int Push(club::ClubStation& station, std::ostream& out, std::ostream& err) {
    const club::ClubOutbox::Sent sent = station.push();
    for (const std::string& problem : sent.problems) err << "zvarne-cli club: " << text::TerminalText(problem) << '\n';
    out << club::Sessions(static_cast<std::size_t>(sent.sent)) << " sent; " << sent.waiting << " waiting";
    if (sent.unreachable) {
        // The reason in the server's words, without saying "not reachable" twice.
        std::string why = sent.notConnected;
        // rfind(said, 0) looks at position 0 alone, so it tests for a prefix. "the club database
        // cannot be reached: timeout" becomes "timeout" and is then printed after the one fixed
        // wording below. These strings must match the start of the messages exactly, or the phrase
        // appears twice.
        for (const char* said : {"the club database cannot be reached: ", "the club database is not reachable: "})
            if (why.rfind(said, 0) == 0) why.erase(0, std::string(said).size());
        out << " (the club database is not reachable: " << text::TerminalText(why) << ")";
    }
    out << '\n';
    return sent.waiting == 0 && sent.problems.empty() && !sent.unreachable ? 0 : kNotAllSent;
}

// The station's own subjects and their sessions, brought into its club; then what waits is sent.
int Import(club::ClubStation& station, const CommandLine& line, std::ostream& out, std::ostream& err) {
    const std::string path = DataFolderOf(line) + "/" + subjects::kDatabaseFileName;
    std::error_code missing;
    // The overload with an error_code does not throw, so a folder that cannot be read ends in the
    // same refusal as a missing file.
    if (!std::filesystem::is_regular_file(path, missing))
        return line.refuse(path + " is not there: this station has no subjects of its own to bring into the club");
    subjects::SubjectDatabase own;
    if (!own.open(path)) return line.refuse("cannot open " + path + ": " + own.lastError());
    const club::StationImport imported = club::ImportStation(station, own);
    for (const club::ImportedSubject& s : imported.copied)
        out << "copied\t" << s.ownId << '\t' << text::TerminalText(s.name) << "\tclub id " << s.clubId << '\n';
    for (const club::ImportedSubject& s : imported.matched)
        out << "matched\t" << s.ownId << '\t' << text::TerminalText(s.name) << "\tclub id " << s.clubId << '\n';
    for (const std::string& problem : imported.problems)
        err << "zvarne-cli club: " << text::TerminalText(problem) << '\n';
    // Looked at after the copied and matched subjects are listed, so an import that stopped part
    // way still shows the subjects it reached and their club ids. Nothing is pushed in that case.
    if (!imported.failure.empty()) return ServerProblem(line, imported.failure);
    out << imported.copied.size() << (imported.copied.size() == 1 ? " subject" : " subjects") << " copied, "
        << imported.matched.size() << " matched; " << club::Sessions(static_cast<std::size_t>(imported.sessionsQueued))
        << " queued\n";
    // The push runs even when some subjects had problems, because the sessions of the others are
    // already queued. A push that returns 0 is then still reported as kNotAllSent.
    const int pushed = Push(station, out, err);
    return imported.problems.empty() ? pushed : kNotAllSent;
}

// The action itself, not club::Sessions, which the functions above use to word a count. Both
// output forms carry the same seven columns; the tabbed one passes station and name through
// TerminalText, while the CSV one leaves the text to CsvRecord.
int Sessions(const CommandLine& line, const std::string& url, std::ostream& out, const std::atomic<bool>* interrupt) {
    club::ClubDatabase database;
    database.setInterrupt(interrupt);
    if (const zvarne::Status opened = database.open(url); !opened) return ServerProblem(line, opened.error());
    const auto sessions = database.sessions();
    if (!sessions) return ServerProblem(line, sessions.error());
    const bool csv = line.has("--csv");
    if (csv) out << text::CsvRecord({"session_id", "station", "subject_id", "name", "start_utc", "series", "tests"});
    for (const club::ClubSessionRow& s : *sessions) {
        // Printed in UTC, so the output does not depend on the machine's time zone: a start of
        // 86400 seconds reads 1970-01-02T00:00:00Z.
        const std::string start = text::UtcTimeText(s.startTime, "%Y-%m-%dT%H:%M:%SZ");
        if (csv) {
            out << text::CsvRecord({std::to_string(s.id), s.station, std::to_string(s.subjectId), s.subjectName, start,
                                    std::to_string(s.series), std::to_string(s.tests)});
        } else {
            out << s.id << '\t' << text::TerminalText(s.station) << '\t' << s.subjectId << '\t'
                << text::TerminalText(s.subjectName) << '\t' << start << '\t' << s.series << '\t' << s.tests << '\n';
        }
    }
    // A failed write leaves the stream in a failed state, so one test after the loop covers the
    // header and the rows.
    return out ? 0 : kOutputFailed;
}

// The options are turned into a filter before the database is opened, so a mistyped date or
// stimulus is refused without contacting the server.
int Ranking(const CommandLine& line, const std::string& url, std::ostream& out, const std::atomic<bool>* interrupt) {
    club::RankingFilter filter;
    if (const auto since = line.value("--since")) {
        filter.since = club::ParseUtcDate(*since);
        if (!filter.since) return line.refuse("'" + *since + "' is no date YYYY-MM-DD");
    }
    if (const auto until = line.value("--until")) {
        const auto day = club::ParseUtcDate(*until);
        if (!day) return line.refuse("'" + *until + "' is no date YYYY-MM-DD");
        // ParseUtcDate gives the start of the day in seconds. For 1970-01-02 that is 86400, and
        // the bound becomes 172800, the first second of 3 January.
        filter.until = *day + 86400;  // the whole day
    }
    // "all" sets nothing, which leaves the filter as it is when the option is not given.
    if (const auto stimulus = line.value("--stimulus")) {
        if (*stimulus == "lunge")
            filter.stimulus = club::RankedStimulus::Lunge;
        else if (*stimulus == "bounce-and-lunge")
            filter.stimulus = club::RankedStimulus::BounceAndLunge;
        else if (*stimulus != "all")
            return line.refuse("--stimulus is lunge, bounce-and-lunge or all");
    }
    club::ClubDatabase database;
    database.setInterrupt(interrupt);
    if (const zvarne::Status opened = database.open(url); !opened) return ServerProblem(line, opened.error());
    const auto rows = club::ReadRanking(database, filter);
    if (!rows) return ServerProblem(line, rows.error());
    if (line.has("--csv")) {
        out << club::RankingCsv(*rows);
    } else {
        // Holds the numeric columns alone. The name is streamed separately, so its length cannot
        // push figures out of the buffer, and snprintf cuts at 159 characters instead of writing
        // past the end.
        char figures[160];
        out << "rank\tid\tname\tsessions\ttests\treaction ms\ttotal ms\tbest serie ms\n";
        for (const club::RankingRow& r : *rows) {
            // The casts make the arguments match %lld whatever integer type the row uses.
            std::snprintf(figures, sizeof figures, "\t%lld\t%lld\t%.2f\t%.2f\t%.2f\n",
                          static_cast<long long>(r.sessions), static_cast<long long>(r.tests), r.meanReactionMs,
                          r.meanTotalMs, r.bestSerieMeanMs);
            out << r.rank << '\t' << r.subjectId << '\t' << text::TerminalText(r.name) << figures;
        }
    }
    return out ? 0 : kOutputFailed;
}

}  // namespace

// Checks run from the general to the particular: the syntax, the action, the URL, then the options
// the action does not take. No connection is opened until they have passed.
int RunClubCommand(const std::vector<std::string>& arguments, const std::atomic<bool>& interrupted, std::istream& in,
                   std::ostream& out, std::ostream& err) {
    const std::atomic<bool>* interrupt = &interrupted;
    const auto line = ParseCommand("club", arguments, err);
    if (!line) return kBadUsage;
    const std::vector<std::string>& words = line->positional();
    static const std::vector<std::string> kActions = {"init",    "status", "push", "sessions",
                                                      "ranking", "import", "user"};
    // The test for no words comes first because words[0] is read right after it. Only "user" may
    // be followed by more words; RunClubUserCommand checks their number.
    if (words.empty() || (words.size() != 1 && words[0] != "user") ||
        std::find(kActions.begin(), kActions.end(), words[0]) == kActions.end()) {
        err << kUsage << '\n';
        return kBadUsage;
    }
    const std::string& action = words[0];
    const auto url = line->value("--database");
    if (!url) return line->refuse("club " + action + " needs --database URL");
    if (action != "sessions" && action != "ranking" && line->refuseAny({"--csv"}, "club " + action)) return kBadUsage;
    // refuseAny has already written its line when it returns true. `club push --stimulus lunge`
    // passes the --csv check above and stops here.
    if (action != "ranking" && line->refuseAny({"--since", "--until", "--stimulus"}, "club " + action))
        return kBadUsage;
    if (action != "user" && line->refuseAny({"--coach", "--athlete"}, "club " + action)) return kBadUsage;
    // user and init work on the server alone, so a data folder given to them is refused instead of
    // being ignored.
    if (action == "user")
        return line->refuseAny({"--data-dir"}, "club user") ? kBadUsage
                                                            : RunClubUserCommand(*line, *url, in, out, err, interrupt);
    if (action == "init")
        return line->refuseAny({"--data-dir"}, "club init") ? kBadUsage : Init(*line, *url, out, interrupt);

    // Reading the club's sessions and ranking needs no station; status and push are a station's.
    if (action == "sessions") return Sessions(*line, *url, out, interrupt);
    if (action == "ranking") return Ranking(*line, *url, out, interrupt);
    club::ClubStation station(*url, DataFolderOf(*line));
    // Has to come before the first use of the station, since status, import and push all talk to
    // the server through it.
    station.database().setInterrupt(interrupt);
    if (action == "status") return ShowStatus(station, *line, out);
    if (action == "import") return Import(station, *line, out, err);
    // Only push is left, because the action was checked against kActions. An action added to that
    // list without a branch of its own above would end up here and push.
    return Push(station, out, err);
}

}  // namespace zvarne::cli

#include "cli/usage.h"

#include <sstream>
#include <string>

namespace zvarne::cli {
namespace {

struct Entry {
    const char* synopsis;  // one line, single spaces
    const char* description;
};

constexpr Entry kCommands[] = {
    {"replay --schedule DELAY:ACTION[,DELAY:ACTION...] [--foil] FILE",
     "evaluate a recorded sample stream (FILE, or - for standard input)"},
    {"schedule [--config FILE] [--protocol FILE] [--count N] [--series K]",
     "print the schedules of K consecutive series: serie test delayMs action"},
    {"run [--simulate[=virtual]] [--seed S] [--series K] [--protocol FILE | --count N] [--foil] "
     "[--save FILE.vrn [--subject ID [--database URL]] [--data-dir DIR] [--no-journal | --discard-journal]]",
     "run a session of K series and print its response lists and serie report; Ctrl-C stops the running "
     "serie and still prints them (status 130); --save writes the session as a data file, journaling it while "
     "it runs; with --database the saved session goes to the club's server, or waits in the data folder while "
     "the server is away; a run does not start while the journal holds an earlier run's unsaved results (recover them, "
     "or "
     "--discard-journal keeps them aside) or cannot be written (--no-journal runs without it)"},
    {"dump FILE.vrn", "print a data file: setup, subject, start, its series and serie report"},
    {"export FILE.vrn [--report R] [--serie N] -o OUT.xml",
     "write one report of a data file as an XML spreadsheet, as \"Export xml\" does; R is response (the "
     "default), serie, sorted-reaction or sorted-total; N counts from 1; -o - writes to standard output"},
    {"export --csv [--traces] FILE.vrn -o OUT.csv",
     "write every test of a data file as a tidy table (one line per test, UTF-8, RFC 4180); with --traces "
     "every kept sample instead (subject, serie, test, ms, sample and its bits); -o - writes to standard output"},
    {"trace FILE.vrn --serie N --test K [-o OUT.csv]",
     "print the samples kept with one test as CSV: ms from the onset, the raw sample and its bits (start "
     "position, bounce, touch, hit zone); N and K count from 1"},
    {"reevaluate FILE.vrn [--foil|--epee] [-o NEW.vrn]",
     "judge every kept trace again and print each result that differs, then how many do (status 1 when "
     "any); --foil or --epee judges with that weapon's touch; -o writes the re-judged session"},
    {"stats FILE.vrn [-o OUT.json]",
     "print the statistics of each serie and of the session as one JSON object, or write them to OUT.json"},
    {"print FILE.vrn [--report R] [--serie N] -o OUT.pdf",
     "write one report of a data file as its printed pages (A4) in a PDF file"},
    {"recover [--data-dir DIR] [--force] [--database URL] -o FILE.vrn",
     "write the unsaved session of the journal as a data file, then remove the journal; an existing file is "
     "replaced only with --force; --database sends the session to the club as a save does (status 1: none, or "
     "not kept for the club, 2: the journal cannot be read, 3: damaged parts of it skipped and the journal kept "
     "aside)"},
    {"subjects list [--data-dir DIR] [--database URL]",
     "list the subject database, one subject a line: ID, name, sex, age, weight; with --database the club's "
     "subjects on its server (each subjects command takes it)"},
    {"subjects add --name NAME [--sex 0|1] [--age N] [--weight N] [--comment1 T] [--comment2 T] [--data-dir DIR]",
     "add a subject and print its ID"},
    {"subjects edit ID [the options of add]", "change the given fields of a subject"},
    {"subjects remove ID [--data-dir DIR]", "remove a subject; its session files stay"},
    {"subjects sessions ID [--data-dir DIR]",
     "list a subject's sessions: start, file, series, tests, mean reaction time"},
    {"club init --database URL",
     "create the club database's schema on a PostgreSQL server, or bring it up to date (URL: "
     "postgresql://user@host/db, or ?host=/socket/dir&port=N; passwords from ~/.pgpass, PGPASSWORD or a "
     "service file)"},
    {"club status --database URL [--data-dir DIR]",
     "say whether the club database is reachable and how many saved sessions wait to be sent (status 1: not "
     "reachable)"},
    {"club push --database URL [--data-dir DIR]",
     "send the sessions that wait (status 0: all sent, 1: some still wait)"},
    {"club import --database URL [--data-dir DIR]",
     "bring this station's own subjects into the club, each matched by name, sex and age or added, and send "
     "their saved sessions; prints what it copied and what it matched"},
    {"club sessions --database URL [--csv]",
     "list every session on the server: id, station, subject id, name, start (UTC), series, tests"},
    {"club ranking --database URL [--since YYYY-MM-DD] [--until YYYY-MM-DD] [--stimulus "
     "lunge|bounce-and-lunge|all] [--csv]",
     "rank the club's subjects by the mean reaction time of their correct Lunge and Bounce-and-Lunge answers "
     "in the period (dates in UTC, both days included), from every station's sessions"},
    {"devices [--simulate]", "list the attached bridges: index, description, device path (status 3: none)"},
    {"record [--simulate] --seconds N FILE",
     "capture the trainer's raw sample stream for N seconds, at most 86400 (24 hours); Ctrl-C, SIGTERM or "
     "SIGHUP ends it early, keeping what was captured (status 128 + the signal's number)"},
    {"monitor [--simulate] [--foil] [--seconds N]", "show the trainer's sensors as they change, until interrupted"},
};

constexpr Entry kOptions[] = {
    {"-h, --help", "print this help and exit"},
    {"--version", "print the version and exit"},
};

constexpr std::size_t kDescriptionIndent = 20;  // the page maker takes 20 and more for a description
constexpr std::size_t kWidth = 79;

void printWrapped(std::ostream& out, const char* text) {
    std::istringstream words(text);
    std::string word, line;
    const std::string indent(kDescriptionIndent, ' ');
    while (words >> word) {
        if (!line.empty() && indent.size() + line.size() + 1 + word.size() > kWidth) {
            out << indent << line << '\n';
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) out << indent << line << '\n';
}

}  // namespace

void PrintUsage(std::ostream& out) {
    out << "Usage: zvarne-cli COMMAND [ARGS]\n"
           "The fencing reaction trainer's engine from the command line: run series on the trainer,\n"
           "replay recorded samples, read, export and print data files, keep the subject database.\n"
           "\nCommands:\n";
    for (const Entry& command : kCommands) {
        out << "  " << command.synopsis << '\n';
        printWrapped(out, command.description);
    }
    out << "\nOptions:\n";
    for (const Entry& option : kOptions) {
        out << "  " << option.synopsis << '\n';
        printWrapped(out, option.description);
    }
}

}  // namespace zvarne::cli

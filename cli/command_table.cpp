/*
 * Holds one constant table that ties a command's name to its help text, the options it accepts,
 * what a signal does to it and the function that runs it. A caller looks a command up by name and
 * calls its run pointer with an Invocation; the small lambdas hand on just the streams, interrupt
 * flag or PDF writer that the command needs. The command then comes back here through
 * ParseCommand, which checks its arguments against the same entry and ends a refusal with the
 * usage built from the entry's forms. The table is never changed while the program runs, so
 * lookups share no mutable state.
 */
#include "cli/command_table.h"

#include <algorithm>
#include <iostream>

#include "cli/club_command.h"
#include "cli/data_commands.h"
#include "cli/replay_command.h"
#include "cli/run_command.h"
#include "cli/schedule_command.h"
#include "cli/stats_command.h"
#include "cli/subjects_command.h"
#include "cli/trace_commands.h"
#include "cli/trainer_commands.h"

namespace zvarne::cli {
namespace {

// A synopsis starts with the command's own name, because UsageOf puts only "zvarne-cli " in front
// of it. The text is display only: the parser goes by the OptionSpec lists further down, so a new
// option has to be added in both places.
constexpr CommandForm kReplayForms[] = {
    {"replay --schedule DELAY:ACTION[,DELAY:ACTION...] [--foil] FILE",
     "evaluate a recorded sample stream (FILE, or - for standard input)"},
};

constexpr CommandForm kScheduleForms[] = {
    {"schedule [--config FILE] [--protocol FILE] [--count N] [--series K]",
     "print the schedules of K consecutive series: serie test delayMs action"},
};

// Adjacent literals join without a separator, so a piece that ends inside a sentence or synopsis
// needs its own trailing space. Status 130 is the Ctrl-C case, 128 + 2; main turns the same result
// into 143 for SIGTERM, 128 + 15.
constexpr CommandForm kRunForms[] = {
    {"run [--simulate[=virtual]] [--seed S] [--series K] [--protocol FILE | --count N] [--foil] "
     "[--save FILE.vrn [--subject ID [--database URL]] [--data-dir DIR] [--no-journal | --discard-journal]]",
     "run a session of K series and print its response lists and serie report; Ctrl-C stops the running "
     "serie and still prints them (status 130); --save writes the session as a data file, journaling it while "
     "it runs; with --database the saved session goes to the club's server, or waits in the data folder while "
     "the server is away; a run does not start while the journal holds an earlier run's unsaved results (recover them, "
     "or "
     "--discard-journal keeps them aside) or cannot be written (--no-journal runs without it)"},
};

constexpr CommandForm kDumpForms[] = {
    {"dump FILE.vrn", "print a data file: setup, subject, start, its series and serie report"},
};

constexpr CommandForm kExportForms[] = {
    {"export FILE.vrn [--report R] [--serie N] -o OUT.xml",
     "write one report of a data file as an XML spreadsheet, as \"Export xml\" does; R is response (the "
     "default), serie, sorted-reaction or sorted-total; N counts from 1; -o - writes to standard output"},
    {"export --csv [--traces] FILE.vrn -o OUT.csv",
     "write every test of a data file as a tidy table (one line per test, UTF-8, RFC 4180); with --traces "
     "every kept sample instead (subject, serie, test, ms, sample and its bits); -o - writes to standard output"},
};

constexpr CommandForm kTraceForms[] = {
    {"trace FILE.vrn --serie N --test K [-o OUT.csv]",
     "print the samples kept with one test as CSV: ms from the onset, the raw sample and its bits (start "
     "position, bounce, touch, hit zone); N and K count from 1"},
};

constexpr CommandForm kReevaluateForms[] = {
    {"reevaluate FILE.vrn [--foil|--epee] [-o NEW.vrn]",
     "judge every kept trace again and print each result that differs, then how many do (status 1 when "
     "any); --foil or --epee judges with that weapon's touch; -o writes the re-judged session"},
};

constexpr CommandForm kStatsForms[] = {
    {"stats FILE.vrn [-o OUT.json]",
     "print the statistics of each serie and of the session as one JSON object, or write them to OUT.json"},
};

// This entry is in the table even when the program is built without ZVARNE_CLI_PRINTS; main then
// passes a default-constructed writer, and it is left to the command to deal with that.
constexpr CommandForm kPrintForms[] = {
    {"print FILE.vrn [--report R] [--serie N] -o OUT.pdf",
     "write one report of a data file as its printed pages (A4) in a PDF file"},
};

// The statuses are written out here and must follow exit_status.h and RunRecoverCommand. Skipped
// frames win over the club: a recovery that skipped some and was also not kept for the club ends
// with 3, not 1.
constexpr CommandForm kRecoverForms[] = {
    {"recover [--data-dir DIR] [--force] [--database URL] -o FILE.vrn",
     "write the unsaved session of the journal as a data file, then remove the journal; an existing file is "
     "replaced only with --force; --database sends the session to the club as a save does (status 1: none, or "
     "not kept for the club, 2: the journal cannot be read, 3: damaged parts of it skipped and the journal kept "
     "aside)"},
};

// The bracketed words in the edit form are shorthand for the reader. They appear as they stand in
// the usage line too, since nothing expands them.
constexpr CommandForm kSubjectsForms[] = {
    {"subjects list [--data-dir DIR] [--database URL]",
     "list the subject database, one subject a line: ID, name, sex, age, weight; with --database the club's "
     "subjects on its server (each subjects command takes it)"},
    {"subjects add --name NAME [--sex 0|1] [--age N] [--weight N] [--comment1 T] [--comment2 T] [--data-dir DIR]",
     "add a subject and print its ID"},
    {"subjects edit ID [the options of add]", "change the given fields of a subject"},
    {"subjects remove ID [--data-dir DIR]", "remove a subject; its session files stay"},
    {"subjects sessions ID [--data-dir DIR]",
     "list a subject's sessions: start, file, series, tests, mean reaction time"},
};

constexpr CommandForm kClubForms[] = {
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
    {"club user add NAME --coach|--athlete SUBJECT_ID --database URL",
     "add an account for the web view, reading its password from standard input (one line, 8 characters or "
     "more): a coach's sees the whole club, an athlete's only that subject"},
    {"club user list --database URL",
     "list the web view's accounts: name, coach or athlete, subject id and name, "
     "created (UTC)"},
    {"club user remove NAME --database URL", "remove a web account; its sign-ins end"},
    {"club user password NAME --database URL",
     "give a web account the password read from standard input; its sign-ins end"},
};

constexpr CommandForm kDevicesForms[] = {
    {"devices [--simulate]", "list the attached bridges: index, description, device path (status 3: none)"},
};

constexpr CommandForm kRecordForms[] = {
    {"record [--simulate] --seconds N FILE",
     "capture the trainer's raw sample stream for N seconds, at most 86400 (24 hours); Ctrl-C, SIGTERM or "
     "SIGHUP ends it early, keeping what was captured (status 128 + the signal's number)"},
};

constexpr CommandForm kMonitorForms[] = {
    {"monitor [--simulate] [--foil] [--seconds N]", "show the trainer's sensors as they change, until interrupted"},
};

// One list serves all forms of a command, so it is the union of their options. The parser
// therefore lets --coach through for "club status" as well; which option belongs to which form is
// not recorded here.
constexpr OptionSpec kClubOptions[] = {{"--database", true}, {"--data-dir", true}, {"--csv", false},
                                       {"--since", true},    {"--until", true},    {"--stimulus", true},
                                       {"--coach", false},   {"--athlete", true}};
// OptionSpec cannot mark an option as required. "recover" without -o passes the parser, and
// RunRecoverCommand then tests for it and prints the usage itself.
constexpr OptionSpec kRecoverOptions[] = {{"--data-dir", true}, {"-o", true}, {"--force", false}, {"--database", true}};
constexpr OptionSpec kReplayOptions[] = {{"--schedule", true}, {"--foil", false}};
constexpr OptionSpec kExportOptions[] = {
    {"--report", true}, {"--serie", true}, {"-o", true}, {"--csv", false}, {"--traces", false}};
constexpr OptionSpec kPrintOptions[] = {{"--report", true}, {"--serie", true}, {"-o", true}};
// "--simulate=virtual" is a flag with its own full name, not --simulate with a value, so the
// command asks for each by has(). Commands that list only --simulate do not accept the longer
// form. That --protocol and --count are alternatives is not expressed here either.
constexpr OptionSpec kRunOptions[] = {
    {"--simulate", false},       {"--simulate=virtual", false}, {"--seed", true},     {"--series", true},
    {"--count", true},           {"--protocol", true},          {"--foil", false},    {"--save", true},
    {"--data-dir", true},        {"--subject", true},           {"--database", true}, {"--no-journal", false},
    {"--discard-journal", false}};
constexpr OptionSpec kScheduleOptions[] = {
    {"--config", true}, {"--protocol", true}, {"--count", true}, {"--series", true}};
constexpr OptionSpec kStatsOptions[] = {{"-o", true}};
constexpr OptionSpec kSubjectsOptions[] = {{"--data-dir", true}, {"--database", true}, {"--name", true},
                                           {"--sex", true},      {"--age", true},      {"--weight", true},
                                           {"--comment1", true}, {"--comment2", true}};
constexpr OptionSpec kTraceOptions[] = {{"--serie", true}, {"--test", true}, {"-o", true}};
// Both weapons are plain flags to the parser; the list does not say that they exclude each other.
constexpr OptionSpec kReevaluateOptions[] = {{"--foil", false}, {"--epee", false}, {"-o", true}};
constexpr OptionSpec kDevicesOptions[] = {{"--simulate", false}};
constexpr OptionSpec kRecordOptions[] = {{"--simulate", false}, {"--seconds", true}};
constexpr OptionSpec kMonitorOptions[] = {{"--simulate", false}, {"--foil", false}, {"--seconds", true}};

// The search for "--database" must stay the same as the one in main's runCommand, which decides by
// it whether signals are caught. If main caught them while this took the plain path, Ctrl-C would
// only set a flag that the command was never given. Both compare whole arguments wherever they
// stand, before any parsing.
int RunSubjects(const Invocation& call) {
    const std::vector<std::string>& arguments = call.arguments;
    // Only the club's server makes a subjects command wait.
    if (std::find(arguments.begin(), arguments.end(), "--database") == arguments.end())
        return RunSubjectsCommand(arguments, call.out, call.err);
    return RunInterruptibleSubjectsCommand(arguments, call.interrupted, call.out, call.err);
}

// Being constexpr, the table exists before any dynamic initialisation. That matters because
// data_commands.cpp fills its usage strings through UsageOf while the program starts, in no fixed
// order between source files. The lambdas capture nothing, so they convert to the plain run
// pointer. An EndsEarly command must return kInterrupted for main to report the signal; for
// EndsWait main replaces whatever status came back once a signal has arrived.
constexpr CliCommand kCommands[] = {
    {"replay", kReplayForms, kReplayOptions, OnSignal::Killed,
     [](const Invocation& call) {
         // Unsynchronised, standard input reports a read error (a folder, a failing device) instead of
         // ending as if the stream were complete. Nothing was read or written through it before.
         if (&call.in == &std::cin) std::ios::sync_with_stdio(false);
         // Only the real standard input switches the global setting; a caller that passes another
         // stream leaves it alone. Afterwards std::cout may hold a buffer apart from stdout's,
         // which is why main flushes both.
         return RunReplayCommand(call.arguments, call.in, call.out, call.err);
     }},
    {"schedule", kScheduleForms, kScheduleOptions, OnSignal::Killed,
     [](const Invocation& call) { return RunScheduleCommand(call.arguments, call.out, call.err); }},
    {"run", kRunForms, kRunOptions, OnSignal::EndsEarly,
     [](const Invocation& call) { return RunSessionCommand(call.arguments, call.interrupted, call.out, call.err); }},
    {"dump", kDumpForms, std::span<const OptionSpec>{}, OnSignal::Killed,
     [](const Invocation& call) { return RunDumpCommand(call.arguments, call.out, call.err); }},
    {"export", kExportForms, kExportOptions, OnSignal::Killed,
     [](const Invocation& call) { return RunExportCommand(call.arguments, call.out, call.err); }},
    {"trace", kTraceForms, kTraceOptions, OnSignal::Killed,
     [](const Invocation& call) { return RunTraceCommand(call.arguments, call.out, call.err); }},
    {"reevaluate", kReevaluateForms, kReevaluateOptions, OnSignal::Killed,
     [](const Invocation& call) { return RunReevaluateCommand(call.arguments, call.out, call.err); }},
    {"stats", kStatsForms, kStatsOptions, OnSignal::Killed,
     [](const Invocation& call) { return RunStatsCommand(call.arguments, call.out, call.err); }},
    {"print", kPrintForms, kPrintOptions, OnSignal::Killed,
     [](const Invocation& call) { return RunPrintCommand(call.arguments, call.writePdf, call.out, call.err); }},
    {"recover", kRecoverForms, kRecoverOptions, OnSignal::Killed,
     [](const Invocation& call) { return RunRecoverCommand(call.arguments, call.out, call.err); }},
    {"subjects", kSubjectsForms, kSubjectsOptions, OnSignal::EndsServerWait, RunSubjects},
    {"club", kClubForms, kClubOptions, OnSignal::EndsWait,
     [](const Invocation& call) {
         return RunClubCommand(call.arguments, call.interrupted, call.in, call.out, call.err);
     }},
    {"devices", kDevicesForms, kDevicesOptions, OnSignal::Killed,
     [](const Invocation& call) { return RunDevicesCommand(call.arguments, call.out, call.err); }},
    {"record", kRecordForms, kRecordOptions, OnSignal::EndsEarly,
     [](const Invocation& call) { return RunRecordCommand(call.arguments, call.interrupted, call.out, call.err); }},
    {"monitor", kMonitorForms, kMonitorOptions, OnSignal::EndsEarly,
     [](const Invocation& call) { return RunMonitorCommand(call.arguments, call.interrupted, call.out, call.err); }},
};

}  // namespace

// The span views the static array, so it stays valid for the whole run and keeps the order written
// above.
std::span<const CliCommand> Commands() { return kCommands; }

// The name must match exactly, case included: "Run" or an empty name gives null. The pointer leads
// into the static table, so callers may keep it and must not free it.
const CliCommand* FindCommand(std::string_view name) {
    const auto found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                    [name](const CliCommand& command) { return name == command.name; });
    return found == std::end(kCommands) ? nullptr : &*found;
}

std::optional<CommandLine> ParseCommand(std::string_view name, const std::vector<std::string>& arguments,
                                        std::ostream& err) {
    const CliCommand* command = FindCommand(name);
    // A name without an entry gets an empty option list here and the general usage line below, so
    // it is not dereferenced. The same empty list is what "dump" has by design: it takes a file
    // and no options.
    const std::span<const OptionSpec> options = command != nullptr ? command->options : std::span<const OptionSpec>{};
    return CommandLine::parse(std::string(name), UsageOf(name), arguments, options, err);
}

// The result has no line break at its end; callers such as RunDumpCommand add their own.
std::string UsageOf(std::string_view name) {
    std::string usage = "usage:";
    const CliCommand* command = FindCommand(name);
    if (command == nullptr) return usage + " zvarne-cli COMMAND [ARGS]";
    // "usage:" is 6 characters long, so a longer string means that a form is already there and a
    // bar must come first. The two forms of export give "usage: zvarne-cli export FILE.vrn ... |
    // zvarne-cli export --csv ...". Changing the opening word means changing the 6.
    for (const CommandForm& form : command->forms)
        usage += std::string(usage.size() > 6 ? " |" : "") + " zvarne-cli " + form.synopsis;
    return usage;
}

}  // namespace zvarne::cli

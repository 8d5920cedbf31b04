#pragma once
// Every zvarne-cli command in one table: its name, its forms (synopsis and
// what it does), how a signal ends it, and the function that runs it. The
// dispatcher (main.cpp), --help and with it the manual page (usage.cpp), and
// each command's own usage line read it, so that none of them can drift.

#include <atomic>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/report_file_commands.h"

namespace zvarne::cli {

// One way to call a command: its arguments as --help shows them (one line,
// single spaces) and what it does.
struct CommandForm {
    const char* synopsis;
    const char* description;
};

// What a command is given to run.
struct Invocation {
    std::vector<std::string> arguments;  // after the command's name
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    const std::atomic<bool>& interrupted;  // set by SIGINT, SIGTERM or SIGHUP where the command catches them
    ReportPdfWriter writePdf;              // none where the program cannot print
};

// How SIGINT, SIGTERM and SIGHUP end a command.
enum class OnSignal {
    Killed,         // as any program: at once
    EndsEarly,      // it stops and keeps what it has; status 128 + the signal (kInterrupted)
    EndsWait,       // a wait on the club's server ends; status 128 + the signal
    EndsServerWait  // as EndsWait when it is given --database; otherwise Killed
};

struct CliCommand {
    const char* name;
    std::span<const CommandForm> forms;
    std::span<const OptionSpec> options;  // every option its forms name
    OnSignal onSignal;
    int (*run)(const Invocation& invocation);
};

[[nodiscard]] std::span<const CliCommand> Commands();
// None for a name no command has.
[[nodiscard]] const CliCommand* FindCommand(std::string_view name);
// "usage: zvarne-cli FORM | FORM ...", on one line, as a refusal ends.
[[nodiscard]] std::string UsageOf(std::string_view name);
// The command's arguments read against its options in the table; nothing,
// after one line ending in its usage on err, when one is not among them.
[[nodiscard]] std::optional<CommandLine> ParseCommand(std::string_view name, const std::vector<std::string>& arguments,
                                                      std::ostream& err);

}  // namespace zvarne::cli

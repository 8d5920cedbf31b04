// zvarne-cli: the trainer's engine from the command line.

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/club_command.h"
#include "cli/data_commands.h"
#include "cli/replay_command.h"
#include "cli/report_file_commands.h"
#include "cli/run_command.h"
#include "cli/schedule_command.h"
#include "cli/stats_command.h"
#include "cli/subjects_command.h"
#include "cli/trace_commands.h"
#include "cli/trainer_commands.h"
#include "cli/usage.h"
#include "files/atomic_file.h"

#ifdef ZVARNE_CLI_PRINTS
#include <QGuiApplication>

#include "printing/report_pdf.h"
#endif

namespace {

std::atomic<bool> interrupted{false};
std::atomic<int> interruptSignal{0};

extern "C" void onInterrupt(int signal) {
    interruptSignal.store(signal);
    interrupted.store(true);
}

// Commands that end early on Ctrl-C (SIGINT), SIGTERM or a closed terminal
// (SIGHUP) instead of being killed by it, keeping what they have.
void catchInterrupts() {
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
    std::signal(SIGHUP, onInterrupt);
}

// An interrupted command reports the signal that ended it as a shell would: 128 + its number.
int interruptedStatus(int status) {
    return status == zvarne::cli::kInterrupted ? 128 + interruptSignal.load() : status;
}

// A command on the club's server gives up its wait at a signal and ends with the signal's status, whatever it
// concluded from the wait ending.
int endedBySignal(int status) { return interrupted.load() ? 128 + interruptSignal.load() : status; }

int runPrint(int argc, char* argv[], const std::vector<std::string>& rest) {
#ifdef ZVARNE_CLI_PRINTS
    // The pages need fonts, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return zvarne::cli::RunPrintCommand(rest, zvarne::printing::WriteReportPdf, std::cout, std::cerr);
#else
    (void)argc;
    (void)argv;
    return zvarne::cli::RunPrintCommand(rest, {}, std::cout, std::cerr);
#endif
}

int runCommand(int argc, char* argv[], const std::string& command, const std::vector<std::string>& rest) {
    if (command == "replay") {
        // Unsynchronised, standard input reports a read error (a folder, a failing device) instead of
        // ending as if the stream were complete.
        std::ios::sync_with_stdio(false);
        return zvarne::cli::RunReplayCommand(rest, std::cin, std::cout, std::cerr);
    }
    if (command == "schedule") return zvarne::cli::RunScheduleCommand(rest, std::cout, std::cerr);
    if (command == "run") {
        catchInterrupts();
        return interruptedStatus(zvarne::cli::RunSessionCommand(rest, interrupted, std::cout, std::cerr));
    }
    if (command == "dump") return zvarne::cli::RunDumpCommand(rest, std::cout, std::cerr);
    if (command == "trace") return zvarne::cli::RunTraceCommand(rest, std::cout, std::cerr);
    if (command == "reevaluate") return zvarne::cli::RunReevaluateCommand(rest, std::cout, std::cerr);
    if (command == "recover") return zvarne::cli::RunRecoverCommand(rest, std::cout, std::cerr);
    if (command == "export") return zvarne::cli::RunExportCommand(rest, std::cout, std::cerr);
    if (command == "stats") return zvarne::cli::RunStatsCommand(rest, std::cout, std::cerr);
    if (command == "print") return runPrint(argc, argv, rest);
    if (command == "subjects") {
        // Only the club's server makes a subjects command wait.
        if (std::find(rest.begin(), rest.end(), "--database") == rest.end())
            return zvarne::cli::RunSubjectsCommand(rest, std::cout, std::cerr);
        catchInterrupts();
        return endedBySignal(zvarne::cli::RunInterruptibleSubjectsCommand(rest, interrupted, std::cout, std::cerr));
    }
    if (command == "club") {
        catchInterrupts();
        return endedBySignal(zvarne::cli::RunClubCommand(rest, interrupted, std::cout, std::cerr));
    }
    if (command == "devices") return zvarne::cli::RunDevicesCommand(rest, std::cout, std::cerr);
    if (command == "record") {
        catchInterrupts();
        return interruptedStatus(zvarne::cli::RunRecordCommand(rest, interrupted, std::cout, std::cerr));
    }
    if (command == "monitor") {
        catchInterrupts();
        return zvarne::cli::RunMonitorCommand(rest, interrupted, std::cout, std::cerr);
    }
    std::cerr << "zvarne-cli: unknown command '" << command << "'\n";
    zvarne::cli::PrintUsage(std::cerr);
    return 2;
}

// What a command printed is part of its result: when standard output did not
// take it all (a full disk, a failing device), the command has failed.
int checkedOutput(int status) {
    errno = 0;
    std::cout.flush();
    const int flushError = errno;
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    int error = !flushed ? errno : flushError;
    if (std::cout && flushed && std::ferror(stdout) == 0) return status;
    // A write that failed while the command printed left no errno behind: the
    // output is broken already, and one more byte asks the device why.
    if (error == 0 && ::write(STDOUT_FILENO, "\n", 1) < 0) error = errno;
    std::cerr << "zvarne-cli: cannot write to standard output: " << std::strerror(error != 0 ? error : EIO) << '\n';
    return status == 0 ? zvarne::cli::kOutputFailed : status;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty() || arguments[0] == "--help" || arguments[0] == "-h") {
        zvarne::cli::PrintUsage(arguments.empty() ? std::cerr : std::cout);
        return arguments.empty() ? 2 : checkedOutput(0);
    }
    if (arguments[0] == "--version") {
        std::cout << "zvarne-cli " << ZVARNE_VERSION << '\n';
        return checkedOutput(0);
    }
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    // A half-written output file never outlives a signal that ends the program.
    zvarne::files::RemoveUnfinishedFilesOnSignals();
    return checkedOutput(runCommand(argc, argv, arguments[0], rest));
}

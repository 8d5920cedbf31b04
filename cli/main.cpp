// zvarne-cli: the trainer's engine from the command line.

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/command_table.h"
#include "cli/exit_status.h"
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

int runCommand(int& argc, char* argv[], const std::string& name, const std::vector<std::string>& rest) {
    using zvarne::cli::OnSignal;
    const zvarne::cli::CliCommand* command = zvarne::cli::FindCommand(name);
    if (command == nullptr) {
        std::cerr << "zvarne-cli: unknown command '" << name << "'\n";
        zvarne::cli::PrintUsage(std::cerr);
        return zvarne::cli::kBadUsage;
    }
    OnSignal onSignal = command->onSignal;
    if (onSignal == OnSignal::EndsServerWait)
        onSignal =
            std::find(rest.begin(), rest.end(), "--database") == rest.end() ? OnSignal::Killed : OnSignal::EndsWait;
    if (onSignal != OnSignal::Killed) catchInterrupts();
#ifdef ZVARNE_CLI_PRINTS
    // `print` draws its pages with the fonts, not a display. The application is there before the report is
    // built: it sets the locale, and with it the numbers' decimal mark, as the window's printout has it.
    std::unique_ptr<QGuiApplication> application;
    if (name == "print") {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    const zvarne::cli::ReportPdfWriter writePdf = zvarne::printing::WriteReportPdf;
#else
    (void)argc;
    (void)argv;
    const zvarne::cli::ReportPdfWriter writePdf;
#endif
    const int status = command->run({rest, std::cin, std::cout, std::cerr, interrupted, writePdf});
    if (onSignal == OnSignal::EndsEarly) return interruptedStatus(status);
    if (onSignal == OnSignal::EndsWait) return endedBySignal(status);
    return status;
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

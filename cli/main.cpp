// zvarne-cli: the trainer's engine from the command line.

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/replay_command.h"
#include "cli/run_command.h"
#include "cli/schedule_command.h"
#include "cli/trainer_commands.h"

namespace {

std::atomic<bool> interrupted{false};

extern "C" void onInterrupt(int) { interrupted.store(true); }

void printUsage(std::ostream& out) {
    out << "usage: zvarne-cli COMMAND [ARGS]\n"
           "commands:\n"
           "  replay --schedule DELAY:ACTION[,DELAY:ACTION...] [--foil] FILE\n"
           "      evaluate a recorded sample stream (FILE, or - for standard input)\n"
           "  schedule [--config FILE] [--protocol FILE] [--count N] [--series K]\n"
           "      print the schedules of K consecutive series: serie test delayMs action\n"
           "  run [--simulate[=virtual]] [--seed S] [--series K] [--protocol FILE | --count N] [--foil]\n"
           "      run a session of K series and print its response lists and serie report\n"
           "  devices [--simulate]\n"
           "      list the attached bridges: index, description, device path\n"
           "  record [--simulate] --seconds N FILE\n"
           "      capture the trainer's raw sample stream for N seconds, at most 86400 (24 hours)\n"
           "  monitor [--simulate] [--foil] [--seconds N]\n"
           "      show the trainer's sensors as they change, until interrupted\n";
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty() || arguments[0] == "--help" || arguments[0] == "-h") {
        printUsage(arguments.empty() ? std::cerr : std::cout);
        return arguments.empty() ? 2 : 0;
    }
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    const std::string& command = arguments[0];
    if (command == "replay") {
        // Unsynchronised, standard input reports a read error (a folder, a failing device) instead of
        // ending as if the stream were complete.
        std::ios::sync_with_stdio(false);
        return zvarne::cli::RunReplayCommand(rest, std::cin, std::cout, std::cerr);
    }
    if (command == "schedule") return zvarne::cli::RunScheduleCommand(rest, std::cout, std::cerr);
    if (command == "run") return zvarne::cli::RunSessionCommand(rest, std::cout, std::cerr);
    if (command == "devices") return zvarne::cli::RunDevicesCommand(rest, std::cout, std::cerr);
    if (command == "record") return zvarne::cli::RunRecordCommand(rest, std::cout, std::cerr);
    if (command == "monitor") {
        std::signal(SIGINT, onInterrupt);
        std::signal(SIGTERM, onInterrupt);
        return zvarne::cli::RunMonitorCommand(rest, interrupted, std::cout, std::cerr);
    }
    std::cerr << "zvarne-cli: unknown command '" << command << "'\n";
    printUsage(std::cerr);
    return 2;
}

// zvarne-cli: the trainer's engine from the command line.

#include <iostream>
#include <string>
#include <vector>

#include "cli/replay_command.h"

namespace {

void printUsage(std::ostream& out) {
    out << "usage: zvarne-cli COMMAND [ARGS]\n"
           "commands:\n"
           "  replay --schedule DELAY:ACTION[,DELAY:ACTION...] [--foil] FILE\n"
           "      evaluate a recorded sample stream (FILE, or - for standard input)\n";
}

}  // namespace

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty() || arguments[0] == "--help" || arguments[0] == "-h") {
        printUsage(arguments.empty() ? std::cerr : std::cout);
        return arguments.empty() ? 2 : 0;
    }
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    if (arguments[0] == "replay") return zvarne::cli::RunReplayCommand(rest, std::cin, std::cout, std::cerr);
    std::cerr << "zvarne-cli: unknown command '" << arguments[0] << "'\n";
    printUsage(std::cerr);
    return 2;
}

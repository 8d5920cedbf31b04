#pragma once
// What a command of zvarne-cli ends with: its status and what it printed.

#include <atomic>
#include <sstream>
#include <string>
#include <vector>

namespace zvarne::cli {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs a command that takes (arguments, interrupted, out, err), as run and record do.
template <typename Command>
Outcome RunCommand(Command command, const std::vector<std::string>& arguments, bool interrupted = false) {
    std::ostringstream out, err;
    const std::atomic<bool> flag{interrupted};
    const int status = command(arguments, flag, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace zvarne::cli

#pragma once
// zvarne-cli club user: the web view's accounts in the club database (add,
// list, remove, password). A password is read from standard input, one line,
// never from the command line, where other users of the machine could see it.

#include <atomic>
#include <istream>
#include <ostream>
#include <string>

#include "cli/command_line.h"

namespace zvarne::cli {

int RunClubUserCommand(const CommandLine& line, const std::string& url, std::istream& in, std::ostream& out,
                       std::ostream& err, const std::atomic<bool>* interrupt);

}  // namespace zvarne::cli

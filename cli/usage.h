#pragma once
// zvarne-cli's --help: every command with its arguments and what it does. The
// manual page is made from this text, so it is laid out as the page maker
// reads it: a command on one line, its description indented below it.

#include <ostream>

namespace zvarne::cli {

void PrintUsage(std::ostream& out);

}  // namespace zvarne::cli

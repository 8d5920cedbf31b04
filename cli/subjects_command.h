#pragma once
// `zvarne-cli subjects`: the subject database from the command line.
//   subjects list | add --name NAME [...] | edit ID [...] | remove ID | sessions ID
// Every form takes --data-dir DIR; options and the id may come in any order.

#include <atomic>
#include <iosfwd>
#include <string>
#include <vector>

namespace zvarne::cli {

int RunSubjectsCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
// The same; with --database, a wait on the server ends at once when `interrupted` is set.
int RunInterruptibleSubjectsCommand(const std::vector<std::string>& arguments, const std::atomic<bool>& interrupted,
                                    std::ostream& out, std::ostream& err);

}  // namespace zvarne::cli

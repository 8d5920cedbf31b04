#pragma once
// `zvarne-cli subjects`: the subject database from the command line.
//   subjects list | add --name NAME [...] | edit ID [...] | remove ID | sessions ID
// Every form takes --data-dir DIR; options and the id may come in any order.

#include <iosfwd>
#include <string>
#include <vector>

namespace zvarne::cli {

int RunSubjectsCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace zvarne::cli

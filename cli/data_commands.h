#pragma once
// `zvarne-cli dump` and `recover`: data files and the journal of unsaved
// results from the command line, and the data folder every data command uses.

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace zvarne::cli {

// --data-dir DIR, or the folder the application uses by default.
[[nodiscard]] std::string DataFolderOf(const CommandLine& line);

// Prints a data file: a few header lines, then its series and serie report as `run` prints them.
int RunDumpCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
// Writes the journal's unsaved session as a data file; 1 when there is none.
int RunRecoverCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace zvarne::cli

#pragma once
// `zvarne-cli dump` and `recover`: data files and the journal of unsaved
// results from the command line.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "cli/command_inputs.h"

namespace zvarne::cli {

// Prints a data file: a few header lines, then its series and serie report as `run` prints them.
int RunDumpCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
// Writes the journal's unsaved session as a data file, never over an existing
// file without --force. Status 0 when the whole journal was read, 3 when damaged
// frames were skipped (what was read is written), 1 when there is nothing to
// recover, 2 when the journal cannot be read or the output is refused.
int RunRecoverCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace zvarne::cli

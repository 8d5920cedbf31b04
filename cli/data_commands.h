#pragma once
// `zvarne-cli dump` and `recover`: data files and the journal of unsaved
// results from the command line, and the data folder every data command uses.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "engine/session_store.h"

namespace zvarne::cli {

// The data file at `path` in a store of its own, as Open puts it into the
// window's; none after one line on err when it cannot be read.
[[nodiscard]] std::unique_ptr<engine::SessionStore> ReadSessionStore(const CommandLine& line, const std::string& path);

// --data-dir DIR, or the folder the application uses by default.
[[nodiscard]] std::string DataFolderOf(const CommandLine& line);

// Prints a data file: a few header lines, then its series and serie report as `run` prints them.
int RunDumpCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
// Writes the journal's unsaved session as a data file; 1 when there is none.
int RunRecoverCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace zvarne::cli

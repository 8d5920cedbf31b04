#pragma once
// What the commands that read a data file or write an output share: the file
// read as Open reads it (with its traces where a command needs them), the data
// folder, and the check before an output is written.

#include <memory>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "engine/session_store.h"
#include "files/data_file.h"
#include "files/session_traces.h"

namespace zvarne::cli {

// The data file at `path` in a store of its own, as Open puts it into the
// window's; none after one line on err when it cannot be read.
[[nodiscard]] std::unique_ptr<engine::SessionStore> ReadSessionStore(const CommandLine& line, const std::string& path);

// A data file with the traces kept beside it (none when it has no trace file).
struct SessionWithTraces {
    files::SessionData session;
    files::SessionTraces traces;
    std::string traceProblem;  // what was wrong with the trace file; empty when nothing was
};
// None after one line on err when the data file cannot be read; a damaged
// trace file is read for what is whole in it.
[[nodiscard]] std::unique_ptr<SessionWithTraces> ReadSessionWithTraces(const CommandLine& line,
                                                                       const std::string& path);
// False after one line on err when the file gives no trace (why, when its
// trace file is damaged); a damaged trace file that still gives some is said on err.
[[nodiscard]] bool HasTraces(const CommandLine& line, const std::string& path, const SessionWithTraces& read);

// --data-dir DIR, or the folder the application uses by default.
[[nodiscard]] std::string DataFolderOf(const CommandLine& line);
// False after one line on err when the command may not write `output`: it is
// one of `inputs` or one of the data folder's own files, or it cannot be written.
[[nodiscard]] bool CheckOutput(const CommandLine& line, const std::string& output,
                               const std::vector<std::string>& inputs);

}  // namespace zvarne::cli

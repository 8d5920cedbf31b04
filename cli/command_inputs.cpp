/*
 * Shared steps of commands that read data files or write outputs; each reports its failure through
 * the command line's refuse, so a caller only has to stop on null or false.
 */
#include "cli/command_inputs.h"

#include <filesystem>

#include "cli/output_checks.h"
#include "control/app_paths.h"

namespace zvarne::cli {

std::unique_ptr<engine::SessionStore> ReadSessionStore(const CommandLine& line, const std::string& path) {
    files::SessionData session;
    const Status read = files::ReadDataFile(path, session);
    if (!read.ok()) {
        line.refuse(read.error());
        return nullptr;
    }
    // ApplySession fills a protocol as well as the store; the protocol is needed only for that
    // call and is dropped on return.
    auto store = std::make_unique<engine::SessionStore>();
    auto protocol = std::make_unique<setup::Protocol>();
    files::ApplySession(session, *store, *protocol);
    return store;
}

std::unique_ptr<SessionWithTraces> ReadSessionWithTraces(const CommandLine& line, const std::string& path) {
    auto read = std::make_unique<SessionWithTraces>();
    const Status file = files::ReadDataFile(path, read->session);
    if (!file.ok()) {
        line.refuse(file.error());
        return nullptr;
    }
    // Needs the session read above. A problem with the traces is kept as text and does not fail
    // the read; HasTraces reports it later.
    const files::SessionTracesRead traces = files::ReadSessionTraces(path, read->session, read->traces);
    read->traceProblem = files::TraceProblemText(path, traces);
    return read;
}

bool HasTraces(const CommandLine& line, const std::string& path, const SessionWithTraces& read) {
    if (read.traces.empty()) {
        line.refuse(read.traceProblem.empty() ? path + " has no traces: none were kept with its tests"
                                              : read.traceProblem);
        return false;
    }
    // Here refuse only writes the warning; its return value is ignored and the command goes on
    // with the traces there are.
    if (!read.traceProblem.empty()) line.refuse(read.traceProblem);
    return true;
}

std::string DataFolderOf(const CommandLine& line) {
    if (const auto folder = line.value("--data-dir")) return *folder;
    std::error_code error;
    // With the error_code a failed read gives an empty path instead of an exception.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe", error).string();
    return control::DefaultDataFolder(program);
}

bool CheckOutput(const CommandLine& line, const std::string& output, const std::vector<std::string>& inputs) {
    auto problem = OutputConflict(output, inputs, DataFolderOf(line));
    // Asked only when there is no conflict, so the first problem found is the one reported.
    if (!problem) problem = UnwritableOutput(output);
    if (!problem) return true;
    line.refuse(*problem);
    return false;
}

}  // namespace zvarne::cli

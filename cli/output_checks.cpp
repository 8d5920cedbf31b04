#include "cli/output_checks.h"

#include <sys/stat.h>

#include <filesystem>

#include "control/session/unsaved_journal.h"
#include "files/atomic_file.h"
#include "subjects/subject_database.h"

namespace zvarne::cli {
namespace {

namespace fs = std::filesystem;

// A path as the system resolves it, also where its last parts do not exist yet.
fs::path resolved(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    if (error) return fs::path(path).lexically_normal();
    const fs::path canonical = fs::weakly_canonical(absolute, error);
    return error ? absolute.lexically_normal() : canonical;
}

// The same file, also when named through a link or another hard link.
bool sameFile(const std::string& a, const std::string& b) {
    struct stat first {};
    struct stat second {};
    if (::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    return resolved(a) == resolved(b);
}

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// A folder some Zvarne keeps its own files in: it holds the journal's lock or the subject database.
bool isADataFolder(const fs::path& folder) {
    std::error_code error;
    return fs::exists(folder / (std::string(control::kJournalFileName) + ".lock"), error) ||
           fs::exists(folder / subjects::kDatabaseFileName, error);
}

}  // namespace

std::optional<std::string> OutputConflict(const std::string& output, const std::vector<std::string>& inputs,
                                          const std::string& dataFolder) {
    for (const std::string& input : inputs) {
        if (sameFile(output, input)) return "'" + output + "' is the input file itself";
    }
    const std::string journal = control::kJournalFileName;
    const std::string database = subjects::kDatabaseFileName;
    const fs::path target = resolved(output);
    const fs::path folder = target.parent_path();
    const std::string name = target.filename().string();
    // The data folder this command uses, or any other that a Zvarne keeps its files in.
    const bool inADataFolder = folder == resolved(dataFolder) || isADataFolder(folder);
    const auto ownFile = [&](const std::string& prefix) {
        return (inADataFolder && startsWith(name, prefix)) || sameFile(output, dataFolder + "/" + prefix);
    };
    if (ownFile(journal)) return "'" + output + "' is the journal of unsaved results in " + folder.string();
    if (ownFile(database)) return "'" + output + "' is the subject database in " + folder.string();
    return std::nullopt;
}

std::optional<std::string> UnwritableOutput(const std::string& output) {
    files::AtomicFile probe(output);
    if (probe.open()) return std::nullopt;  // its temporary file goes with it
    return "cannot write '" + output + "': " + probe.failure();
}

}  // namespace zvarne::cli

#include "cli/output_checks.h"

#include <sys/stat.h>

#include <filesystem>

#include "control/unsaved_journal.h"
#include "files/atomic_file.h"
#include "subjects/subject_database.h"

namespace zvarne::cli {
namespace {

namespace fs = std::filesystem;

// The same file, also when named through a link or another hard link.
bool sameFile(const std::string& a, const std::string& b) {
    struct stat first {};
    struct stat second {};
    if (::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    std::error_code error;
    const fs::path left = fs::weakly_canonical(a, error);
    if (error) return false;
    const fs::path right = fs::weakly_canonical(b, error);
    return !error && left == right;
}

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

std::optional<std::string> OutputConflict(const std::string& output, const std::vector<std::string>& inputs,
                                          const std::string& dataFolder) {
    for (const std::string& input : inputs) {
        if (sameFile(output, input)) return "'" + output + "' is the input file itself";
    }
    const std::string journal = control::kJournalFileName;
    const std::string database = subjects::kDatabaseFileName;
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(output, error);
    const fs::path folder = fs::weakly_canonical(dataFolder, error);
    const std::string name = resolved.filename().string();
    const bool inDataFolder = !error && resolved.parent_path() == folder;
    const auto ownFile = [&](const std::string& prefix) {
        return (inDataFolder && startsWith(name, prefix)) || sameFile(output, dataFolder + "/" + prefix) ||
               sameFile(output, dataFolder + "/" + prefix + "-wal");
    };
    if (ownFile(journal)) return "'" + output + "' is the journal of unsaved results in " + dataFolder;
    if (ownFile(database)) return "'" + output + "' is the subject database in " + dataFolder;
    return std::nullopt;
}

std::optional<std::string> UnwritableOutput(const std::string& output) {
    files::AtomicFile probe(output);
    if (probe.open()) return std::nullopt;  // its temporary file goes with it
    return "cannot write '" + output + "': " + probe.failure();
}

}  // namespace zvarne::cli

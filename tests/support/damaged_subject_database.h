#pragma once
// A subject database with 401 subjects whose middle pages are overwritten, as
// a failing disk leaves it: it opens, and a listing fails part way through.

#include <filesystem>
#include <fstream>
#include <string>

#include "subjects/subject_database.h"

namespace zvarne::testing {

inline bool MakeDamagedSubjectDatabase(const std::string& file) {
    {
        subjects::SubjectDatabase database;
        if (!database.open(file)) return false;
        for (int i = 0; i < 401; ++i) {
            engine::SubjectRecord record;
            record.name = "Fencer " + std::to_string(1000 + i) + std::string(300, 'x');
            if (!database.add(record)) return false;
        }
    }  // closed: the log is folded into the file
    constexpr std::uintmax_t kPage = 4096;
    const std::uintmax_t size = std::filesystem::file_size(file);
    if (size < 40 * kPage) return false;
    std::fstream damage(file, std::ios::in | std::ios::out | std::ios::binary);
    damage.seekp(static_cast<std::streamoff>(size / 2 / kPage * kPage));
    const std::string garbage(3 * kPage, '\x5a');
    damage.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    return static_cast<bool>(damage);
}

}  // namespace zvarne::testing

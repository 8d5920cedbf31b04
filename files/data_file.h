#pragma once
// Data files (".vrn"): one whole session. In this order: the tag text
// "Zvarne_V1.0", the setup name, the custom setup and protocol header in
// force, the index of the last serie, an assignment text per serie, the
// subject (sex, age, weight, two comments, name), per serie its test count
// and records, the start time of the latest serie, then optionally the
// protocol's steps. A file is decoded whole into a SessionData and checked
// before anything of the session in memory changes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "engine/session_store.h"
#include "files/atomic_file.h"
#include "setup/protocol.h"

namespace zvarne::files {

inline constexpr const char* kDataFileTag = "Zvarne_V1.0";
// 20 full series take 480 kB; the rest leaves room for long texts. A larger
// file is no data file and is refused before it is read.
inline constexpr std::size_t kMaxDataFileSize = 16 * 1024 * 1024;

struct SerieData {
    std::string assignment;
    std::vector<engine::TestRecord> tests;  // the finished ones
    // Not in the data file, whose bytes stay as they were: the serie start
    // file beside it keeps it. 0: not known.
    std::int64_t startTime = 0;

    bool operator==(const SerieData&) const = default;
};

// One session as a data file holds it.
struct SessionData {
    std::string setupName;
    engine::CustomSetup activeCustomSetup{};
    engine::ProtocolHeader activeProtocol{};
    std::vector<SerieData> series;  // series 0 to currentSerie
    engine::SubjectRecord subject;  // the library's own two fields are not stored
    std::int32_t startTime = 0;
    // The protocol's first stepCount steps, when the file carries them.
    std::optional<std::vector<engine::ProtocolStep>> steps;

    [[nodiscard]] std::int32_t currentSerie() const { return static_cast<std::int32_t>(series.size()) - 1; }
    bool operator==(const SessionData&) const = default;
};

// The session in memory, its finished tests only, with the steps of the protocol in force.
[[nodiscard]] SessionData SessionOf(const engine::SessionStore& store);
// Replaces what a data file holds in the store; series and records beyond the
// session keep their values, as do setupKind, the edited setups and shownSerie.
// The file's steps become the session's steps in force (activeSteps); the
// protocol in memory stays as it is, and gives the steps of a file without
// any. Sets headerValid and saved.
void ApplySession(const SessionData& session, engine::SessionStore& store, const setup::Protocol& protocol);

// The weapon's touch polarity the session was measured with (engine/sample_bits.h):
// its protocol's weapon, or its custom setup's for a "Custom" session.
[[nodiscard]] std::int32_t HitPolarityOf(const SessionData& session);
[[nodiscard]] std::int32_t HitPolarityOf(const engine::SessionStore& store);

[[nodiscard]] std::vector<std::uint8_t> EncodeDataFile(const SessionData& session);
// What is wrong, when the bytes are not a whole data file.
[[nodiscard]] Result<SessionData> DecodeDataFile(const std::vector<std::uint8_t>& bytes);

// A data file operation fails with the message the user is shown: its first
// line the fixed text, then the file and what is wrong.

// A file kept beside a data file under its name: "a/b.vrn" -> "a/b.EXT"; a
// name without the data files' extension keeps its own: "a/b.bak" -> "a/b.bak.EXT".
[[nodiscard]] std::string CompanionPathOf(const std::string& dataFilePath, const char* extension);

// Writes the series' starts beside `path` (files/serie_start_file.h), then the
// session to a temporary file beside `path`, flushed to disk, then renamed
// over it: "File Save Error" on failure, and an older file stays whole.
Status WriteDataFile(const std::string& path, const SessionData& session, Existing existing = Existing::Replace);
// Reads and checks the whole file, and the series' starts beside it where they
// belong to these very bytes: "Error opening file" or "Incompatible data",
// and `session` is left as it was, on failure.
Status ReadDataFile(const std::string& path, SessionData& session);

}  // namespace zvarne::files

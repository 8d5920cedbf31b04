#pragma once
// The subject database: one SQLite file in the data folder holding every
// subject and an index of the sessions saved for each. Write-ahead log,
// foreign keys and a busy timeout let the window and zvarne-cli write at the
// same time; a schema version lets later versions migrate the file.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/subject_record.h"
#include "files/data_file.h"
#include "subjects/sqlite.h"
#include "subjects/subject_store.h"

namespace zvarne::subjects {

inline constexpr const char* kDatabaseFileName = "subjects.sqlite";
inline constexpr int kSchemaVersion = 2;

// One session in the index, at the file that holds it now.
struct SessionEntry {
    std::int64_t subjectId = 0;
    std::string path;
    std::int64_t startTime = 0;
    std::string setupName;
    std::int64_t series = 0;
    std::int64_t tests = 0;
    std::optional<double> meanReactionMs;  // none without a correct reaction
    // The history's name for the session, kept whatever file it is saved to
    // next; empty for a session the history has not seen.
    std::string identity;
};

class SubjectDatabase final : public SubjectStore {
public:
    // Opens or creates the database file and brings its schema up to date.
    [[nodiscard]] bool open(const std::string& path);
    [[nodiscard]] const std::string& lastError() const override { return database_.lastError(); }
    // True when the last find, findByName, list or sessionsOf failed to read
    // (rather than found nothing, or found all there is): what it returned is
    // then not the whole answer.
    [[nodiscard]] bool lastQueryFailed() const override { return lastQueryFailed_; }

    [[nodiscard]] std::optional<std::int64_t> add(const engine::SubjectRecord& record) override;
    [[nodiscard]] bool update(std::int64_t id, const engine::SubjectRecord& record) override;
    // False when there is no such subject. Its sessions' files stay on disk.
    [[nodiscard]] bool remove(std::int64_t id) override;
    [[nodiscard]] std::optional<StoredSubject> find(std::int64_t id) override;
    // Makes the subjects exactly these, under these ids, in one transaction:
    // the station's copy of a club's subjects. A subject that is gone takes
    // its sessions' entries along; one that stays keeps them.
    [[nodiscard]] bool mirror(const std::vector<std::pair<std::int64_t, engine::SubjectRecord>>& subjects);
    // By name, optionally those whose name contains `search` (any case).
    [[nodiscard]] std::vector<StoredSubject> list(const std::string& search = {}) override;
    // The subject with exactly this name, the oldest of several.
    [[nodiscard]] std::optional<StoredSubject> findByName(const std::string& name);

    // The session was saved to session.path: the history holds it once, at
    // that file, under its identity (a new one when it has none), and its
    // subject owns it. What the file held before leaves the history. The
    // identity; nothing when it could not be recorded.
    [[nodiscard]] std::optional<std::string> recordSession(const SessionEntry& session);
    // A file was opened. The session it holds keeps the identity it was saved
    // with; a file the history has not seen joins it. Only the file the
    // session was saved to last speaks for it: an older copy changes nothing.
    // Take makes the entry's subject the owner; Keep leaves a known session
    // with its own. The identity; nothing when it could not be recorded.
    enum class Owner { Take, Keep };
    [[nodiscard]] std::optional<std::string> recordOpenedSession(const SessionEntry& session, Owner owner);
    [[nodiscard]] std::vector<SessionEntry> sessionsOf(std::int64_t subjectId);

private:
    static constexpr int kBusyTimeoutMs = 10000;
    static constexpr int kRetryPauseMs = 20;

    bool useWriteAheadLog();
    std::int64_t schemaVersion();  // -1 when it cannot be read
    bool migrate();
    bool createSchema(std::int64_t from);
    // Runs `steps` in one immediate transaction; a failure rolls it all back.
    template <typename Steps>
    bool inTransaction(Steps steps);
    // The identity of the session last saved to, or opened from, `path`, when
    // the file still holds it (its latest serie started at `startTime`).
    std::optional<std::string> identityAt(const std::string& path, std::int64_t startTime, bool& failed);
    bool upsertByIdentity(const SessionEntry& session, const std::string& identity, bool takeOwner);
    std::string newIdentity();
    std::vector<StoredSubject> readSubjects(Statement& statement);

    Database database_;
    bool lastQueryFailed_ = false;
};

// The index entry of a session saved at `path`: its series, its tests and the
// mean reaction time of the answers that count for the reports' means.
[[nodiscard]] SessionEntry IndexEntryOf(std::int64_t subjectId, const std::string& path,
                                        const files::SessionData& session);

// The path a session is indexed under: absolute and without "." or "..", so
// the window and zvarne-cli name one file alike.
[[nodiscard]] std::string IndexedPath(const std::string& path);

// The subject's own folder name: its id and its name with every character
// that could leave the folder or confuse a file system dropped.
[[nodiscard]] std::string SubjectFolderName(std::int64_t id, const std::string& name);

}  // namespace zvarne::subjects

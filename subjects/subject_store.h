#pragma once
// Where the subject dialog reads and writes subjects: the subject database
// of one PC, or a club's server through the station's copy. Texts are byte
// strings, as in the subject record.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/subject_record.h"

namespace zvarne::subjects {

struct StoredSubject {
    std::int64_t id = 0;
    engine::SubjectRecord record;
    std::int64_t createdAt = 0;  // seconds since 1970-01-01 UTC
    std::int64_t changedAt = 0;
    std::int64_t sessions = 0;
    std::int64_t lastSessionStart = 0;  // 0: none
};

class SubjectStore {
public:
    virtual ~SubjectStore() = default;

    // Why the last call failed.
    [[nodiscard]] virtual const std::string& lastError() const = 0;
    // True when the last find or list failed to read (rather than found
    // nothing): what it returned is then not the whole answer.
    [[nodiscard]] virtual bool lastQueryFailed() const = 0;

    [[nodiscard]] virtual std::optional<std::int64_t> add(const engine::SubjectRecord& record) = 0;
    // False when it was not written: no such subject, or one changed elsewhere since it was read.
    [[nodiscard]] virtual bool update(std::int64_t id, const engine::SubjectRecord& record) = 0;
    // False when there is no such subject, or it may not be removed.
    [[nodiscard]] virtual bool remove(std::int64_t id) = 0;
    [[nodiscard]] virtual std::optional<StoredSubject> find(std::int64_t id) = 0;
    // By name, optionally those whose name contains `search` (any case).
    [[nodiscard]] virtual std::vector<StoredSubject> list(const std::string& search = {}) = 0;
};

}  // namespace zvarne::subjects

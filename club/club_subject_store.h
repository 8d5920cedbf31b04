#pragma once
// The club's subjects as the subject dialog works on them: read from and
// written to the server, each edit checked against the revision the dialog
// read, and the station's copy brought up to date after every answer. While
// the server is away the dialog lists the copy and writes nothing. The
// dialog waits on the window's thread: each wait for the server is bounded by
// the deadline, and after the server did not answer the dialog lists the copy
// for a while without asking it again.

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

#include "club/club_station.h"
#include "subjects/subject_database.h"
#include "subjects/subject_store.h"

namespace zvarne::club {

class ClubSubjectStore final : public subjects::SubjectStore {
public:
    ClubSubjectStore(std::string url, const std::string& dataFolder, subjects::SubjectDatabase& copy)
        : station_(std::move(url), dataFolder), copy_(copy) {}

    [[nodiscard]] const std::string& lastError() const override { return lastError_; }
    [[nodiscard]] bool lastQueryFailed() const override { return lastQueryFailed_; }

    [[nodiscard]] std::optional<std::int64_t> add(const engine::SubjectRecord& record) override;
    [[nodiscard]] bool update(std::int64_t id, const engine::SubjectRecord& record) override;
    [[nodiscard]] bool remove(std::int64_t id) override;
    [[nodiscard]] std::optional<subjects::StoredSubject> find(std::int64_t id) override;
    [[nodiscard]] std::vector<subjects::StoredSubject> list(const std::string& search = {}) override;

    // How long one wait for the server may take.
    void setDeadline(std::chrono::milliseconds deadline) { station_.database().setDeadline(deadline); }
    // After the server did not answer, lists come from the copy for this long: a
    // dialog that reads again after every edit would otherwise wait each time.
    static constexpr std::chrono::seconds kQuietAfterAway{10};

private:
    // Reads the club's subjects into the copy; false when the server did not answer.
    bool refresh();
    bool connected();
    // After a failure: when the server was away, lists leave it alone for a while.
    void noteAway();

    ClubStation station_;
    subjects::SubjectDatabase& copy_;
    std::map<std::int64_t, ClubSubject> read_;  // as last read from the server
    std::string lastError_;
    bool lastQueryFailed_ = false;
    std::chrono::steady_clock::time_point quietUntil_{};
};

}  // namespace zvarne::club

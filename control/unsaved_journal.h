#pragma once
// Keeps the results of a session on disk from the moment they are measured
// until the session is saved or let go, so that a crash, a kill or a power
// cut loses at most the test in progress. It writes on the user-interface
// thread only: at a serie start, at each display tick that finds finished
// tests, when tests are removed, and at the stop.

#include <memory>
#include <optional>
#include <string>

#include "engine/session_store.h"
#include "files/session_journal.h"
#include "setup/protocol.h"

namespace zvarne::control {

inline constexpr const char* kJournalFileName = "session.journal";

class UnsavedJournal {
public:
    // Where the journal lives (the data folder's session.journal); nothing is written before.
    void setPath(const std::string& path);
    [[nodiscard]] const std::string& path() const { return path_; }

    // A serie started, tests were removed or a session was recovered: the whole session.
    void sessionChanged(const engine::SessionStore& store, const setup::Protocol& protocol);
    // The session recovered from this journal at start-up: the journal goes on from it.
    void adoptRecovered(const engine::SessionStore& store, const setup::Protocol& protocol);
    // The finished tests of the latest serie that the journal does not hold yet.
    void testsFinished(const engine::SessionStore& store);
    // The session was saved or let go: its journal goes.
    void sessionKept();
    // A journal of an earlier run that the user did not recover: kept under another name.
    std::optional<std::string> keepAside(const std::string& suffix);
    // False once a write failed (the folder is read-only, the disk full, another Zvarne holds it).
    [[nodiscard]] bool isWorking() const { return working_; }

private:
    std::string path_;
    std::unique_ptr<files::SessionJournal> journal_;
    std::int32_t serie_ = -1;
    std::int32_t journaledTests_ = 0;
    bool working_ = true;
};

}  // namespace zvarne::control

#pragma once
// Keeps the results of a session on disk from the moment they are measured
// until the session is saved or let go, so that a crash, a kill or a power
// cut loses at most the test in progress. It writes on the user-interface
// thread only: at a serie start, at each display tick that finds finished
// tests, when tests are removed, and at the stop.
//
// One program owns a data folder's journal at a time (a lock beside it, held
// while the program runs); another Zvarne on the same folder neither reads,
// moves nor removes it, and journals nothing of its own.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/session_store.h"
#include "files/session_journal.h"
#include "files/session_traces.h"

namespace zvarne::control {

inline constexpr const char* kJournalFileName = "session.journal";

class UnsavedJournal {
public:
    UnsavedJournal() = default;
    ~UnsavedJournal();
    UnsavedJournal(const UnsavedJournal&) = delete;
    UnsavedJournal& operator=(const UnsavedJournal&) = delete;

    // Where the journal lives (the data folder's session.journal); takes the
    // folder's journal for this program when no other holds it.
    void setPath(const std::string& path);
    [[nodiscard]] const std::string& path() const { return path_; }
    // False while another program holds this folder's journal.
    [[nodiscard]] bool isOwner() const { return lockFd_ >= 0; }

    // Where the session came from, written with the whole session from now on.
    void setOrigin(files::SessionOrigin origin) { origin_ = std::move(origin); }
    // The session is about to be saved to a file under its identity: a journal
    // being written learns both at once, so that a session recovered after a
    // kill that came once the file was whole is still the same session.
    void originChanged(const engine::SessionStore& store, files::SessionOrigin origin);
    // The session's traces, written with every whole session; none: no traces.
    void followTraces(const files::SessionTraces* traces) { traces_ = traces; }
    // Past this size a whole session starts the journal afresh instead of
    // being appended, so that a session edited many times never grows its
    // journal past what recovery reads.
    static constexpr std::uintmax_t kRewriteAbove = 32 * 1024 * 1024;
    void setRewriteAbove(std::uintmax_t bytes) { rewriteAbove_ = bytes; }
    // A serie started or tests were removed: the whole session.
    void sessionChanged(const engine::SessionStore& store);
    // The session recovered from this journal at start-up: the journal goes on from it.
    void adoptRecovered(const engine::SessionStore& store);
    // The finished tests of the latest serie that the journal does not hold yet.
    void testsFinished(const engine::SessionStore& store);
    // Traces of finished tests the journal holds (testsFinished came first).
    void tracesKept(std::span<const files::PackedTrace> traces);
    // The session was saved or let go: the journal this run wrote goes.
    void sessionKept();
    // A journal of an earlier run that is not recovered: kept under another name.
    std::optional<std::string> keepAside(const std::string& suffix);
    // False once a write failed (a read-only folder, a full disk) or another program holds the journal.
    [[nodiscard]] bool isWorking() const { return working_ && (path_.empty() || isOwner()); }
    // Why the journal could not be written now (another program holds it, the
    // folder is read-only, the disk is full), or nothing. Tried before a serie
    // starts, so that nobody learns of it only after the results are measured.
    [[nodiscard]] std::optional<std::string> writeProblem() const;

private:
    void startFresh(const engine::SessionStore& store);
    bool writeWhole(const files::SessionData& session);
    void releaseLock();

    std::string path_;
    int lockFd_ = -1;
    std::unique_ptr<files::SessionJournal> journal_;
    files::SessionOrigin origin_;
    const files::SessionTraces* traces_ = nullptr;
    std::uintmax_t rewriteAbove_ = kRewriteAbove;
    std::int32_t serie_ = -1;
    std::int32_t journaledTests_ = 0;
    bool working_ = true;
    bool broken_ = false;  // an append failed: the next write starts the journal afresh
};

}  // namespace zvarne::control

#pragma once
// The journal of a session whose results are not saved yet: an append-only
// file of frames, each a marker, a length, checks and a payload. A payload is
// either the whole session (as a data file encodes it, followed by its
// series' starts and tests' traces), written when a serie starts or tests are removed, a run of
// finished tests of one serie, appended as they finish, or the trace of one
// finished test, appended after it. Every append is flushed to disk before it returns,
// so after a crash, a kill or a power cut everything up to the last append is
// there. A damaged frame (a flipped bit, a crash mid-write) is passed over:
// the reader finds the next frame by its marker and goes on from there.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/session_store.h"
#include "files/data_file.h"
#include "files/trace_file.h"

namespace zvarne::files {

// Where the session in the journal came from: the data file it was opened
// from or saved to last, and its identity in the subject's history. Empty
// for a session that was never in a file.
struct SessionOrigin {
    std::string dataFilePath;
    std::string identity;

    [[nodiscard]] bool empty() const { return dataFilePath.empty() && identity.empty(); }
    bool operator==(const SessionOrigin&) const = default;
};

class SessionJournal {
public:
    explicit SessionJournal(std::string path) : path_(std::move(path)) {}
    ~SessionJournal();
    SessionJournal(const SessionJournal&) = delete;
    SessionJournal& operator=(const SessionJournal&) = delete;

    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] bool isOpen() const { return fd_ >= 0; }

    // The whole session, and where it came from: starts the journal afresh
    // (replacing an older one whole, never truncating it in place) or appends
    // to the open one.
    [[nodiscard]] bool writeSession(const SessionData& session, const SessionOrigin& origin = {},
                                    std::span<const PackedTrace> traces = {});
    // Finished tests of one serie, from test `firstIndex` on.
    [[nodiscard]] bool appendTests(std::int32_t serie, std::int32_t firstIndex,
                                   std::span<const engine::TestRecord> tests);
    // Traces of finished tests: each comes back only with the very result it was kept with.
    [[nodiscard]] bool appendTraces(std::span<const PackedTrace> traces);
    // The session was saved or let go: the journal goes.
    void remove();
    // Closes the journal and keeps it aside under a new name, which it returns.
    std::optional<std::string> keepAside(const std::string& suffix);

private:
    bool append(const std::vector<std::uint8_t>& frame);
    void close();

    std::string path_;
    int fd_ = -1;
};

inline constexpr const char* kNoUnfinishedSession = "there is no unfinished session";

enum class JournalProblem {
    None,
    Missing,     // no journal: nothing to recover
    NoSession,   // a journal without a single frame: nothing to recover either
    Unreadable,  // not a journal, a file that cannot be read, or no session in it can be read
};

// What a journal gives back: its last whole session with the tests appended
// after it, and how many frames were passed over on the way (damaged ones, a
// frame cut short at the end, and tests whose serie the session read before
// them does not hold). A journal of the first version, which has no markers,
// ends at its first damaged frame, which counts as one.
struct RecoveredJournal {
    std::optional<SessionData> session;  // nothing when `problem` says why
    SessionOrigin origin;                // as written with the session read last
    std::vector<PackedTrace> traces;     // of tests the session holds, in the order written
    JournalProblem problem = JournalProblem::None;
    std::string why;  // the problem in words
    std::size_t skippedFrames = 0;
};

[[nodiscard]] RecoveredJournal RecoverJournal(const std::string& path);
[[nodiscard]] RecoveredJournal RecoverJournalBytes(std::span<const std::uint8_t> bytes);

}  // namespace zvarne::files

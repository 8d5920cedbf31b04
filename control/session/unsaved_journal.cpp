/*
 * Mirrors the session into a journal file, by whole-session writes and by appends of new tests and
 * traces. setPath takes the folder's lock, and without it nothing is journaled. sessionChanged or
 * adoptRecovered opens the journal; testsFinished and tracesKept add to it and do nothing before
 * that. serie_ and journaledTests_ mark how far the journal has got. A failed append sets broken_,
 * which makes the next write start the file over, and sessionKept ends the cycle.
 */
#include "control/session/unsaved_journal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <span>
#include <vector>

#include "files/atomic_file.h"

namespace zvarne::control {

UnsavedJournal::~UnsavedJournal() { releaseLock(); }

void UnsavedJournal::releaseLock() {
    // Closing the descriptor also gives up the flock taken in setPath.
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
}

void UnsavedJournal::setPath(const std::string& path) {
    journal_.reset();
    releaseLock();
    path_ = path;
    if (path_.empty()) return;
    const int fd = ::open((path_ + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    // LOCK_NB makes a lock held elsewhere fail at once instead of blocking the caller until the
    // other program ends.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {  // another Zvarne measures with this folder
        ::close(fd);
        return;
    }
    lockFd_ = fd;
}

std::optional<std::string> UnsavedJournal::writeProblem() const {
    if (path_.empty()) return std::nullopt;
    if (!isOwner()) return "another program measures with " + path_;
    // An open, unbroken journal is taken as proof enough, so the probe file is written only when
    // there is none.
    if (journal_ && journal_->isOpen() && !broken_) return std::nullopt;
    // A block written and flushed beside the journal, then removed: a full disk
    // fails the flush even where creating the file still succeeds.
    files::AtomicFile probe(path_);
    const std::vector<std::uint8_t> block(4096, 0);
    if (probe.open() && probe.append(block.data(), block.size()) && probe.flush()) return std::nullopt;
    return probe.failure();
}

bool UnsavedJournal::writeWhole(const files::SessionData& session) {
    const std::span<const files::PackedTrace> traces = traces_ != nullptr
                                                           ? std::span<const files::PackedTrace>(traces_->all())
                                                           : std::span<const files::PackedTrace>();
    return journal_->writeSession(session, origin_, traces);
}

void UnsavedJournal::startFresh(const engine::SessionStore& store) {
    journal_ = std::make_unique<files::SessionJournal>(path_);
    const files::SessionData session = files::SessionOf(store);
    working_ = writeWhole(session);
    broken_ = !working_;
    serie_ = session.currentSerie();
    // Counted from the snapshot that was written, not from the store, so a test finishing
    // meanwhile is still new to testsFinished.
    journaledTests_ = serie_ >= 0 ? static_cast<std::int32_t>(session.series.back().tests.size()) : 0;
}

void UnsavedJournal::sessionChanged(const engine::SessionStore& store) {
    if (!isOwner()) return;
    std::error_code sizeError;
    // On an error file_size returns the largest uintmax_t, which would pass for a long journal;
    // sizeError rules that out.
    const bool longJournal = journal_ && std::filesystem::file_size(path_, sizeError) > rewriteAbove_ && !sizeError;
    if (journal_ && journal_->isOpen() && !broken_ && !longJournal) {
        const files::SessionData session = files::SessionOf(store);
        broken_ = !writeWhole(session);
        working_ = working_ && !broken_;
        serie_ = session.currentSerie();
        journaledTests_ = serie_ >= 0 ? static_cast<std::int32_t>(session.series.back().tests.size()) : 0;
        return;
    }
    if (!journal_) {
        // A journal this run did not write (an earlier run's, not recovered) is kept, never replaced.
        std::error_code error;
        if (std::filesystem::exists(path_, error) && !keepAside("earlier-" + std::to_string(std::time(nullptr)))) {
            working_ = false;
            return;
        }
    }
    startFresh(store);  // the first write of this run, after a failed append, or in place of a long journal
}

void UnsavedJournal::originChanged(const engine::SessionStore& store, files::SessionOrigin origin) {
    if (origin == origin_) return;
    // Kept even when no journal is being written; it then goes out with the next whole session.
    origin_ = std::move(origin);
    if (journal_ && journal_->isOpen() && !broken_) sessionChanged(store);
}

void UnsavedJournal::adoptRecovered(const engine::SessionStore& store) {
    if (isOwner()) startFresh(store);  // replaces the recovered journal whole
}

void UnsavedJournal::testsFinished(const engine::SessionStore& store) {
    if (!journal_ || !journal_->isOpen()) return;
    if (broken_) {
        startFresh(store);
        return;
    }
    const std::int32_t serie = store.currentSerie.load();
    // Appends continue only the serie that the last whole write ended with; a new serie needs
    // sessionChanged first.
    if (serie != serie_ || serie < 0 || serie >= engine::kMaxSeries) return;
    const engine::Serie& current = store.series[static_cast<std::size_t>(serie)];
    // The acquire load keeps the reads of the records below from moving ahead of the count.
    const std::int32_t finished = std::min(current.testCount.load(std::memory_order_acquire), engine::kMaxTests);
    if (finished <= journaledTests_) return;
    // With 3 tests journaled and 5 finished, the span covers records 3 and 4.
    const std::span<const engine::TestRecord> fresh(current.tests.data() + journaledTests_,
                                                    static_cast<std::size_t>(finished - journaledTests_));
    if (!journal_->appendTests(serie, journaledTests_, fresh)) {
        // A frame cut short costs its own tests: the next tick writes the whole session afresh.
        broken_ = true;
        working_ = false;
        return;
    }
    journaledTests_ = finished;
}

void UnsavedJournal::tracesKept(std::span<const files::PackedTrace> traces) {
    if (!journal_ || !journal_->isOpen() || broken_ || traces.empty()) return;
    if (!journal_->appendTraces(traces)) {
        broken_ = true;  // the next tick writes the whole session, traces and all, afresh
        working_ = false;
    }
}

void UnsavedJournal::sessionKept() {
    // Without journal_ a file on disk is left alone: it may be an earlier run's, still waiting to
    // be recovered.
    if (journal_) journal_->remove();
    journal_.reset();
    serie_ = -1;
    journaledTests_ = 0;
    broken_ = false;
    working_ = true;
}

std::optional<std::string> UnsavedJournal::keepAside(const std::string& suffix) {
    if (!isOwner()) return std::nullopt;
    // With journal_ empty, the next sessionChanged starts a new file instead of appending to the
    // one moved away.
    journal_.reset();
    return files::SessionJournal(path_).keepAside(suffix);
}

}  // namespace zvarne::control

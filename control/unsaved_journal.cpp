#include "control/unsaved_journal.h"

#include <ctime>
#include <filesystem>
#include <span>

namespace zvarne::control {

void UnsavedJournal::setPath(const std::string& path) {
    path_ = path;
    journal_.reset();
}

void UnsavedJournal::sessionChanged(const engine::SessionStore& store, const setup::Protocol& protocol) {
    if (path_.empty()) return;
    if (!journal_) {
        // A journal this run did not write (another run's, not recovered) is never replaced.
        std::error_code ignored;
        if (std::filesystem::exists(path_, ignored)) keepAside("earlier-" + std::to_string(std::time(nullptr)));
        journal_ = std::make_unique<files::SessionJournal>(path_);
    }
    const files::SessionData session = files::SessionOf(store, protocol);
    working_ = journal_->writeSession(session) && working_;
    serie_ = session.currentSerie();
    journaledTests_ = serie_ >= 0 ? static_cast<std::int32_t>(session.series.back().tests.size()) : 0;
}

void UnsavedJournal::testsFinished(const engine::SessionStore& store) {
    if (!journal_ || !journal_->isOpen()) return;
    const std::int32_t serie = store.currentSerie.load();
    if (serie != serie_ || serie < 0 || serie >= engine::kMaxSeries) return;
    const engine::Serie& current = store.series[static_cast<std::size_t>(serie)];
    const std::int32_t finished = std::min(current.testCount.load(std::memory_order_acquire), engine::kMaxTests);
    if (finished <= journaledTests_) return;
    const std::span<const engine::TestRecord> fresh(current.tests.data() + journaledTests_,
                                                    static_cast<std::size_t>(finished - journaledTests_));
    working_ = journal_->appendTests(serie, journaledTests_, fresh) && working_;
    journaledTests_ = finished;
}

void UnsavedJournal::adoptRecovered(const engine::SessionStore& store, const setup::Protocol& protocol) {
    if (path_.empty()) return;
    journal_ = std::make_unique<files::SessionJournal>(path_);  // replaces the recovered journal whole
    const files::SessionData session = files::SessionOf(store, protocol);
    working_ = journal_->writeSession(session);
    serie_ = session.currentSerie();
    journaledTests_ = serie_ >= 0 ? static_cast<std::int32_t>(session.series.back().tests.size()) : 0;
}

void UnsavedJournal::sessionKept() {
    if (journal_) {
        journal_->remove();
    } else if (!path_.empty()) {
        files::SessionJournal(path_).remove();
    }
    journal_.reset();
    serie_ = -1;
    journaledTests_ = 0;
}

std::optional<std::string> UnsavedJournal::keepAside(const std::string& suffix) {
    if (path_.empty()) return std::nullopt;
    journal_.reset();
    return files::SessionJournal(path_).keepAside(suffix);
}

}  // namespace zvarne::control

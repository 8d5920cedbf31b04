#include "club/club_sync.h"

#include <chrono>

namespace zvarne::club {

ClubSync::ClubSync(std::string url, const std::string& dataFolder, std::function<void()> changed)
    : url_(std::move(url)),
      dataFolder_(dataFolder),
      folder_(dataFolder + "/" + kClubFolderName),
      changed_(std::move(changed)),
      outbox_(folder_ + "/" + kOutboxFolderName) {
    state_.waiting = outbox_.count();
    sender_ = std::thread([this] { run(); });
}

ClubSync::~ClubSync() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    sender_.join();  // a send in progress ends within libpq's connect timeout or its transaction
}

ClubSync::State ClubSync::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

std::optional<std::string> ClubSync::sessionSaved(const files::SessionData& session, const std::string& identity,
                                                  std::int64_t subjectId) {
    if (auto problem = outbox_.keep(session, identity, StationName(folder_ + "/" + kStationFileName), subjectId))
        return problem;
    {
        std::lock_guard lock(mutex_);
        state_.waiting = outbox_.count();
    }
    if (changed_) changed_();
    pushSoon();
    return std::nullopt;
}

void ClubSync::pushSoon() {
    {
        std::lock_guard lock(mutex_);
        pushRequested_ = true;
    }
    wake_.notify_all();
}

void ClubSync::run() {
    ClubStation station(url_, dataFolder_);  // its connection lives on this thread only
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (!pushRequested_) {
            // A save or the user wakes it; while sessions wait or the server is away it also tries now and then.
            const bool retry = state_.waiting > 0 || state_.link != State::Link::Connected;
            const bool woken = wake_.wait_for(lock, std::chrono::seconds(kRetrySeconds),
                                              [this] { return stopping_ || pushRequested_; });
            if (stopping_) break;
            if (!woken && !retry) continue;
        }
        pushRequested_ = false;
        lock.unlock();
        const ClubOutbox::Sent sent = station.push();
        State next;
        next.link = sent.unreachable                           ? State::Link::Unreachable
                    : station.database().connection().isOpen() ? State::Link::Connected
                                                               : State::Link::Refused;
        if (next.link != State::Link::Connected) {
            next.problem = station.lastError();
        } else if (!sent.problems.empty()) {
            next.problem = sent.problems.front();
        }
        next.waiting = outbox_.count();  // saves kept meanwhile included
        lock.lock();
        const bool differs =
            next.link != state_.link || next.waiting != state_.waiting || next.problem != state_.problem;
        state_ = next;
        if (differs && changed_) {
            lock.unlock();
            changed_();
            lock.lock();
        }
    }
}

std::string ClubSync::StatusText(const State& state) {
    // What waits matters most to the coach; why it waits is the pane's tooltip.
    if (state.waiting > 0) return "Club: " + Sessions(state.waiting) + " waiting";
    switch (state.link) {
    case State::Link::Connected: return "Club: connected";
    case State::Link::Unreachable: return "Club: not reachable";
    case State::Link::Refused: return "Club: refused";
    case State::Link::Unknown: break;
    }
    return "Club: connecting";
}

}  // namespace zvarne::club

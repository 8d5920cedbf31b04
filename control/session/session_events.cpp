/*
 * Keeps listeners in one shared list and calls those whose mask holds the published event.
 * Subscribing returns a handle that knows the list weakly and its entry by id; resetting or
 * destroying the handle erases that entry. Nothing here locks, so every call must come from one
 * thread.
 */
#include "control/session/session_events.h"

#include <algorithm>

namespace zvarne::control {
namespace {

std::uint32_t bitOf(SessionEvent event) { return std::uint32_t{1} << static_cast<unsigned>(event); }

}  // namespace

// Drops the current subscription before taking the other's; the self check keeps a self-move from
// erasing its own entry.
SessionEvents::Subscription& SessionEvents::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        listeners_ = std::move(other.listeners_);
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void SessionEvents::Subscription::reset() {
    // The lock fails once the SessionEvents is gone, so a late reset only clears the handle.
    if (const auto listeners = listeners_.lock()) {
        auto& entries = listeners->entries;
        entries.erase(std::remove_if(entries.begin(), entries.end(), [this](const Entry& e) { return e.id == id_; }),
                      entries.end());
    }
    listeners_.reset();
    id_ = 0;
}

SessionEvents::Subscription SessionEvents::subscribe(std::initializer_list<SessionEvent> events, Listener listener) {
    std::uint32_t mask = 0;
    for (const SessionEvent event : events) mask |= bitOf(event);
    const std::uint64_t id = listeners_->nextId++;
    listeners_->entries.push_back({id, mask, std::make_shared<Listener>(std::move(listener))});
    return Subscription(listeners_, id);
}

void SessionEvents::publish(SessionEvent event) {
    // The ids first: a listener may change the list while the others are called.
    std::vector<std::uint64_t> ids;
    for (const Entry& entry : listeners_->entries)
        if ((entry.events & bitOf(event)) != 0) ids.push_back(entry.id);
    // Ids are not reused, so a lookup finds its own entry or none; a listener added during this
    // round waits for the next event.
    for (const std::uint64_t id : ids) {
        const auto& entries = listeners_->entries;
        const auto found = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
        if (found == entries.end()) continue;                        // dropped by a listener called before it
        const std::shared_ptr<Listener> listener = found->listener;  // kept while it runs
        (*listener)(event);
    }
}

}  // namespace zvarne::control

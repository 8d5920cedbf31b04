#pragma once
// What happened to the session on screen, told to the windows that show it,
// so each refreshes when its figures change and not on every command or
// display tick. Published and heard on the window's thread only.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace zvarne::control {

enum class SessionEvent : std::uint8_t {
    SerieStarted,       // Start: a serie's tests begin
    TestFinished,       // one or more tests finished since the last tick
    SerieStopped,       // Stop, the serie's end, a failing trainer, EXIT during a serie
    SessionReplaced,    // Open, recovery, a new session or protocol: other results are on screen
    SessionEdited,      // tests deleted, the subject changed: the same session, other figures
    ShownSerieChanged,  // another serie of the session is on screen
    Saved,              // the session reached its file
    ClubStateChanged,   // the club link connected, went offline or sent sessions
};

class SessionEvents {
public:
    using Listener = std::function<void(SessionEvent)>;

private:
    struct Entry {
        std::uint64_t id;
        std::uint32_t events;  // one bit per SessionEvent
        std::shared_ptr<Listener> listener;
    };
    struct Listeners {
        std::vector<Entry> entries;
        std::uint64_t nextId = 1;
    };

public:
    // Hears its listener for as long as it is kept; dropping it ends the
    // subscription. It may outlive the events it subscribed to.
    class Subscription {
    public:
        Subscription() = default;
        ~Subscription() { reset(); }
        Subscription(Subscription&& other) noexcept = default;
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;

        void reset();

    private:
        friend class SessionEvents;
        Subscription(std::weak_ptr<Listeners> listeners, std::uint64_t id)
            : listeners_(std::move(listeners)), id_(id) {}

        std::weak_ptr<Listeners> listeners_;
        std::uint64_t id_ = 0;
    };

    // `listener` is called with each of `events` published while the result is kept.
    [[nodiscard]] Subscription subscribe(std::initializer_list<SessionEvent> events, Listener listener);
    // Calls the listeners of `event` in the order they subscribed. A listener
    // may subscribe or drop a subscription meanwhile; one dropped is not called.
    void publish(SessionEvent event);

private:
    std::shared_ptr<Listeners> listeners_ = std::make_shared<Listeners>();
};

}  // namespace zvarne::control

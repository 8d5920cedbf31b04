/*
 * Checks how SessionEvents passes a published event on to the listeners that subscribed to it. The
 * Subscription returned by subscribe keeps a listener on the list: resetting or destroying it ends
 * the listening, and moving it hands that duty over. The tests cover filtering and order, the end
 * of a subscription, and a list that changes while an event is being told.
 */
#include "control/session/session_events.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zvarne::control {
namespace {

using Subscription = SessionEvents::Subscription;

TEST(SessionEvents, EachListenerHearsItsOwnEventsInTheOrderItSubscribed) {
    SessionEvents events;
    std::vector<std::string> heard;
    // Both subscriptions are kept in variables; a discarded result would end the listening at
    // once.
    const Subscription serie = events.subscribe({SessionEvent::SerieStarted, SessionEvent::SerieStopped},
                                                [&](SessionEvent) { heard.push_back("serie"); });
    const Subscription all = events.subscribe(
        {SessionEvent::SerieStarted, SessionEvent::Saved, SessionEvent::ClubStateChanged},
        [&](SessionEvent e) { heard.push_back(e == SessionEvent::Saved ? "all:saved" : "all:other"); });

    events.publish(SessionEvent::SerieStarted);
    events.publish(SessionEvent::Saved);
    events.publish(SessionEvent::TestFinished);  // nobody's
    events.publish(SessionEvent::SerieStopped);
    EXPECT_EQ(heard, (std::vector<std::string>{"serie", "all:other", "all:saved", "serie"}));
}

TEST(SessionEvents, ADroppedSubscriptionIsNotCalledAgain) {
    SessionEvents events;
    int first = 0;
    int second = 0;
    auto kept = std::make_unique<Subscription>(events.subscribe({SessionEvent::Saved}, [&](SessionEvent) { ++first; }));
    Subscription other = events.subscribe({SessionEvent::Saved}, [&](SessionEvent) { ++second; });
    events.publish(SessionEvent::Saved);
    kept.reset();  // a window that went
    events.publish(SessionEvent::Saved);
    other.reset();
    events.publish(SessionEvent::Saved);
    // The first listener heard one of the three events, the second heard two, as it was dropped
    // later.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);

    Subscription moved = events.subscribe({SessionEvent::Saved}, [&](SessionEvent) { ++first; });
    Subscription into = std::move(moved);  // the moved-from one ends nothing
    moved.reset();
    events.publish(SessionEvent::Saved);
    EXPECT_EQ(first, 2);
}

// A listener may drop another's subscription (a window closing another) or
// its own, and subscribe more, while an event is being told.
TEST(SessionEvents, ListenersMayChangeTheListWhileAnEventIsTold) {
    SessionEvents events;
    std::vector<std::string> heard;
    // Declared ahead of the listener that resets and assigns them.
    Subscription later;
    Subscription added;
    Subscription first = events.subscribe({SessionEvent::SessionReplaced}, [&](SessionEvent) {
        heard.push_back("first");
        later.reset();
        // The callback drops itself and still uses its captures on the next line, so publish must
        // keep it alive until it returns.
        first.reset();
        added = events.subscribe({SessionEvent::SessionReplaced}, [&](SessionEvent) { heard.push_back("added"); });
    });
    later = events.subscribe({SessionEvent::SessionReplaced}, [&](SessionEvent) { heard.push_back("later"); });

    events.publish(SessionEvent::SessionReplaced);
    EXPECT_EQ(heard, std::vector<std::string>{"first"}) << "one dropped meanwhile is not called, one added waits";
    events.publish(SessionEvent::SessionReplaced);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "added"}));
}

}  // namespace
}  // namespace zvarne::control

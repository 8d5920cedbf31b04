// A station while the window runs: the subject dialog's club store with its
// revisions and its copy, and the sender thread with the link's state.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "club/club_subject_store.h"
#include "club/club_sync.h"
#include "club_fixture.h"

namespace zvarne::club {
namespace {

using ClubSubjectStoreTest = ClubFixture;

// The same subject is held in three places: the server's row, the copy in SQLite, and the store
// with what it last read. An update counts only if the server's row has not moved on since that
// reading; if it has, the edit is refused and the copy takes the newer row.
TEST_F(ClubSubjectStoreTest, WritesGoToTheServerAndTheCopyFollows) {
    subjects::SubjectDatabase copy;
    ASSERT_TRUE(copy.open(path("copy.sqlite")));
    ClubSubjectStore store(url(), folder.string(), copy);
    engine::SubjectRecord anna;
    anna.name = "Anna";
    const auto id = store.add(anna);
    ASSERT_TRUE(id) << store.lastError();
    EXPECT_EQ(coachQuery("SELECT name FROM subjects WHERE id = " + std::to_string(*id)), "Anna");
    ASSERT_EQ(store.list().size(), 1u);
    // The copy files the subject under the id that the server gave it, so one id finds it in both.
    EXPECT_EQ(copy.find(*id)->record.name, "Anna");

    // Another station edits; this one's edit, from what it read before, is refused and shows the newer one.
    ClubDatabase other;
    ASSERT_TRUE(other.open(url()));
    // value() unwraps the query's result; the optional inside it says whether the subject exists
    // and is checked separately.
    auto theirs = other.findSubject(*id).value();
    ASSERT_TRUE(theirs);
    theirs->record.age = 30;
    // Passing the revision just read lets this edit through and leaves the store's own reading out
    // of date.
    ASSERT_TRUE(testing::Succeeded(other.updateSubject(*id, theirs->revision, theirs->record)));
    anna.weight = 55;
    EXPECT_FALSE(store.update(*id, anna));
    EXPECT_NE(store.lastError().find("changed by another station"), std::string::npos) << store.lastError();
    EXPECT_EQ(copy.find(*id)->record.age, 30);
    // The weight is still 0, not 55: a refused edit must not reach the copy either.
    EXPECT_EQ(copy.find(*id)->record.weight, 0);

    // Read again, the edit goes through.
    (void)store.list();
    // anna is a whole record that still holds the age from before the other station's edit, so the
    // newer age is taken over before it is written.
    anna.age = 30;
    EXPECT_TRUE(store.update(*id, anna)) << store.lastError();
    EXPECT_EQ(coachQuery("SELECT weight FROM subjects WHERE id = " + std::to_string(*id)), "55");
}

TEST_F(ClubSubjectStoreTest, WhileTheServerIsAwayTheCopyIsListedAndNothingIsWritten) {
    subjects::SubjectDatabase copy;
    ASSERT_TRUE(copy.open(path("copy.sqlite")));
    {
        // This store ends with the block, so the one below has to start with no server to connect
        // to.
        ClubSubjectStore store(url(), folder.string(), copy);
        engine::SubjectRecord bo;
        bo.name = "Bo";
        ASSERT_TRUE(store.add(bo));
    }
    server().stop();
    ClubSubjectStore away(url(), folder.string(), copy);
    const auto listed = away.list();
    engine::SubjectRecord cleo;
    cleo.name = "Cleo";
    const auto added = away.add(cleo);
    // The message is taken right after the add it belongs to, and the server is started before
    // anything is checked, so that a failure cannot leave it stopped.
    const std::string why = away.lastError();
    ASSERT_TRUE(server().start()) << server().problem();

    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].record.name, "Bo");
    // A list served from the copy counts as an answer, not as a failed query.
    EXPECT_FALSE(away.lastQueryFailed());
    EXPECT_FALSE(added);
    EXPECT_NE(why.find("cannot be reached"), std::string::npos) << why;
    // Unlike sessions, subjects are not put aside for later: with the server back there is still
    // Bo alone.
    EXPECT_EQ(coachQuery("SELECT count(*) FROM subjects"), "1");
}

// Waits, as long as a slow machine may need, for the sender to reach a state.
class StateWatch {
public:
    // The returned function keeps a pointer to this watch, so the watch has to outlive the
    // ClubSync that calls it. The tests declare it first, which destroys it last.
    std::function<void()> callback() {
        return [this] {
            std::lock_guard lock(mutex_);
            ++changes_;
            changed_.notify_all();
        };
    }
    bool waitFor(const std::function<bool()>& reached) {
        std::unique_lock lock(mutex_);
        // wait_for tries the condition before it sleeps, so a state already reached returns at
        // once. After 60 seconds the result is whatever the condition says then.
        return changed_.wait_for(lock, std::chrono::seconds(60), [&] {
            // reached() may query the server or ask the sender for its state, so it runs without
            // mutex_, and the callback is not blocked meanwhile. The lock must be held again on
            // return, as wait_for requires.
            lock.unlock();
            const bool done = reached();
            lock.lock();
            return done;
        });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int changes_ = 0;
};

using ClubSyncTest = ClubFixture;

TEST_F(ClubSyncTest, ASavedSessionIsSentAndTheStateSaysWhatWaits) {
    ClubDatabase database;
    ASSERT_TRUE(database.open(url()));
    const std::int64_t id = addSubject(database, "Anna");
    StateWatch watch;
    ClubSync sync(url(), folder.string(), watch.callback());

    // nullopt says that there is nothing to report about keeping the session, not that it has
    // arrived: the sender does that on its own thread, hence the waits below. With the server
    // stopped the answer is the same.
    EXPECT_EQ(sync.sessionSaved(makeSession(8, 1, 6, 1000), "w-1", id), std::nullopt);
    ASSERT_TRUE(watch.waitFor([&] { return coachQuery("SELECT count(*) FROM sessions") == "1"; }));
    // Waited for separately, because the row can be visible on the server before the sender has
    // updated its state.
    ASSERT_TRUE(watch.waitFor([&] {
        const ClubSync::State s = sync.state();
        return s.link == ClubSync::State::Link::Connected && s.waiting == 0;
    }));
    EXPECT_EQ(ClubSync::StatusText(sync.state()), "Club: connected");

    server().stop();
    EXPECT_EQ(sync.sessionSaved(makeSession(9, 1, 6, 2000), "w-2", id), std::nullopt);
    const bool unreachable = watch.waitFor([&] { return sync.state().link == ClubSync::State::Link::Unreachable; });
    // Taken before the server starts again, since the sender could then change the state.
    const ClubSync::State away = sync.state();
    ASSERT_TRUE(server().start()) << server().problem();
    ASSERT_TRUE(unreachable);
    EXPECT_EQ(away.waiting, 1u);
    EXPECT_EQ(ClubSync::StatusText(away), "Club: 1 session waiting");

    sync.pushSoon();
    ASSERT_TRUE(watch.waitFor([&] { return sync.state().waiting == 0; }));
    EXPECT_EQ(coachQuery("SELECT count(*) FROM current_sessions"), "2");
}

// With nothing to send, the sender still looks: the state follows a server
// that stops and one that comes back, and says why it is away.
TEST_F(ClubSyncTest, TheStateFollowsTheServerWhenNothingWaits) {
    StateWatch watch;
    ClubSync sync(url(), folder.string(), watch.callback());
    // Connected has to be seen first, so that the Unreachable below is a change and not the state
    // at the start.
    ASSERT_TRUE(watch.waitFor([&] { return sync.state().link == ClubSync::State::Link::Connected; }));

    server().stop();
    const bool away = watch.waitFor([&] { return sync.state().link == ClubSync::State::Link::Unreachable; });
    const ClubSync::State stopped = sync.state();
    ASSERT_TRUE(server().start()) << server().problem();
    ASSERT_TRUE(away) << "still " << ClubSync::StatusText(stopped);
    EXPECT_EQ(ClubSync::StatusText(stopped), "Club: not reachable");
    EXPECT_FALSE(stopped.problem.empty()) << "the tooltip says why";
    EXPECT_EQ(stopped.waiting, 0u);

    EXPECT_TRUE(watch.waitFor([&] { return sync.state().link == ClubSync::State::Link::Connected; }));
}

TEST(ClubSyncText, NamesTheLinkWhenNothingWaits) {
    using Link = ClubSync::State::Link;
    EXPECT_EQ(ClubSync::StatusText({Link::Unreachable, 0, {}}), "Club: not reachable");
    // Waiting sessions take precedence over the link in the text; the link is named when the count
    // is 0.
    EXPECT_EQ(ClubSync::StatusText({Link::Unreachable, 2, {}}), "Club: 2 sessions waiting");
    EXPECT_EQ(ClubSync::StatusText({Link::Connected, 0, {}}), "Club: connected");
}

}  // namespace
}  // namespace zvarne::club

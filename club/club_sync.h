#pragma once
// A station's link to its club while the window runs: a saved session is
// put in the outbox at once (a local file), and a thread of its own sends
// what waits, so that the window never waits for the network. It tries
// again every kRetrySeconds while sessions wait, and says when its state
// changed (from that thread: the receiver passes it on to its own).

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "club/club_station.h"

namespace zvarne::club {

class ClubSync {
public:
    static constexpr int kRetrySeconds = 30;

    struct State {
        enum class Link { Unknown, Connected, Unreachable, Refused } link = Link::Unknown;
        std::size_t waiting = 0;
        std::string problem;  // why not connected, or a save the server refused
    };

    ClubSync(std::string url, const std::string& dataFolder, std::function<void()> changed);
    ~ClubSync();
    ClubSync(const ClubSync&) = delete;
    ClubSync& operator=(const ClubSync&) = delete;

    [[nodiscard]] const std::string& url() const { return url_; }
    // <data folder>/club, where the station's copy of the club's subjects lives.
    [[nodiscard]] const std::string& folder() const { return folder_; }
    [[nodiscard]] State state() const;

    // Keeps the saved session in the outbox and wakes the sender. The reason
    // when it could not be kept (then it will not reach the club).
    std::optional<std::string> sessionSaved(const files::SessionData& session, const std::string& identity,
                                            std::int64_t subjectId);
    // Sends what waits now (the window's "try again").
    void pushSoon();

    // "Club: connected", "Club: 2 sessions waiting", "Club: not reachable".
    [[nodiscard]] static std::string StatusText(const State& state);

private:
    void run();

    std::string url_;
    std::string dataFolder_;
    std::string folder_;
    std::function<void()> changed_;
    ClubOutbox outbox_;  // the window's side: adding only
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    State state_;
    bool pushRequested_ = true;  // a first look when the window starts
    bool stopping_ = false;
    std::thread sender_;
};

}  // namespace zvarne::club

#pragma once
// A station's link to its club while the window runs: a saved session is
// put in the outbox at once (a local file), and a thread of its own sends
// what waits, so that the window never waits for the network. It tries
// again every kCheckSeconds, also when nothing waits (so that the status bar
// follows the server either way), and says when its state changed (from
// that thread: the receiver passes it on to its own).

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "base/translation.h"
#include "club/club_station.h"

namespace zvarne::club {

class ClubSync {
public:
    // How often it looks at the server and at what waits when nothing wakes it.
    static constexpr int kCheckSeconds = 5;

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

    // A session about to be saved to `dataFilePath` with its trace file's bytes: its copy waits in the
    // outbox, and confirmed (the file whole) it wakes the sender. A failure
    // when it could not be kept (then it will not reach the club).
    [[nodiscard]] Result<std::unique_ptr<files::SessionCopy>> prepareCopy(const files::SessionData& session,
                                                                          std::vector<std::uint8_t> traces,
                                                                          const std::string& identity,
                                                                          std::int64_t subjectId,
                                                                          const std::string& dataFilePath);
    // Keeps a session saved without a file of its own in the outbox and wakes
    // the sender. The reason when it could not be kept.
    std::optional<std::string> sessionSaved(const files::SessionData& session, const std::string& identity,
                                            std::int64_t subjectId);
    // Sends what waits now (the window's "try again").
    void pushSoon();

    // "Club: connected", "Club: 2 sessions waiting", "Club: not reachable".
    [[nodiscard]] static std::string StatusText(const State& state, const TextTranslator& translate = KeepEnglish);

private:
    void run();
    void sessionWaits();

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
    std::atomic<bool> stopNow_{false};  // read by the sender's waits on the server
    std::thread sender_;
};

}  // namespace zvarne::club

/*
 * Keeps saved sessions in the outbox on the caller's thread and sends them from a second one,
 * which runs its own ClubStation on the same data folder. The two meet in that folder and in the
 * members under mutex_: confirming a copy updates the waiting count and sets pushRequested_, which
 * wakes run(). Each round of run() pushes, works out the link's state and reports a difference
 * through changed_, called without the lock.
 */
#include "club/club_sync.h"

#include <chrono>

namespace zvarne::club {

ClubSync::ClubSync(std::string url, const std::string& dataFolder, std::function<void()> changed)
    : url_(std::move(url)),
      dataFolder_(dataFolder),
      folder_(dataFolder + "/" + kClubFolderName),
      changed_(std::move(changed)),
      outbox_(folder_ + "/" + kOutboxFolderName) {
    // Needs no lock, as the sender does not exist yet; it is started last, when everything it uses
    // is built and counted.
    state_.waiting = outbox_.count();
    sender_ = std::thread([this] { run(); });
}

ClubSync::~ClubSync() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopNow_ = true;  // a send in progress gives up at once
    wake_.notify_all();
    // The sender may still be inside changed_(), so a receiver that waits there for the destroying
    // thread would never let this return.
    sender_.join();
}

ClubSync::State ClubSync::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

namespace {

// The outbox's pending copy; once confirmed, the sender is woken for it.
class CopyThenWake final : public files::SessionCopy {
public:
    CopyThenWake(std::unique_ptr<files::SessionCopy> copy, std::function<void()> woken)
        : copy_(std::move(copy)), woken_(std::move(woken)) {}
    std::optional<std::string> confirm() override {
        auto problem = copy_->confirm();
        // Runs even when confirm() reports a problem; the waiting count is then simply read again.
        woken_();
        return problem;
    }

private:
    std::unique_ptr<files::SessionCopy> copy_;
    std::function<void()> woken_;
};

}  // namespace

Result<std::unique_ptr<files::SessionCopy>> ClubSync::prepareCopy(const files::SessionData& session,
                                                                  std::vector<std::uint8_t> traces,
                                                                  const std::string& identity, std::int64_t subjectId,
                                                                  const std::string& dataFilePath) {
    const ClubSession send =
        MakeClubSession(session, std::move(traces), identity, StationName(folder_ + "/" + kStationFileName), subjectId);
    auto copy = outbox_.prepare(send, dataFilePath);
    if (!copy) return Fail("the session could not be kept for the club database: " + copy.error());
    // The count and the sender stay untouched until confirm(). The callback holds `this`, so the
    // copy must not be confirmed after this ClubSync is gone.
    return std::unique_ptr<files::SessionCopy>(
        std::make_unique<CopyThenWake>(std::move(*copy), [this] { sessionWaits(); }));
}

std::optional<std::string> ClubSync::sessionSaved(const files::SessionData& session, const std::string& identity,
                                                  std::int64_t subjectId) {
    const auto copy = prepareCopy(session, {}, identity, subjectId, {});
    // Prepared and confirmed in one go, as there is no data file to wait for; an empty optional
    // means it was kept.
    return copy ? (*copy)->confirm() : std::optional<std::string>(copy.error());
}

void ClubSync::sessionWaits() {
    {
        std::lock_guard lock(mutex_);
        state_.waiting = outbox_.count();
    }
    // Called after the lock is released, because the receiver may call state(), which takes the
    // same mutex. This runs on the confirming thread, so changed_ can come from there as well as
    // from the sender.
    if (changed_) changed_();
    pushSoon();
}

void ClubSync::pushSoon() {
    {
        std::lock_guard lock(mutex_);
        // Stays set while the sender is busy, so its next round starts without waiting; several
        // requests in that time become one round.
        pushRequested_ = true;
    }
    wake_.notify_all();
}

void ClubSync::run() {
    ClubStation station(url_, dataFolder_);  // its connection lives on this thread only
    station.database().setInterrupt(&stopNow_);
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // A save or the user wakes it; otherwise it looks every few seconds, so that
        // the status bar follows a server that went away or came back.
        if (!pushRequested_)
            wake_.wait_for(lock, std::chrono::seconds(kCheckSeconds), [this] { return stopping_ || pushRequested_; });
        if (stopping_) break;
        // Cleared before the push, not after: a save confirmed during the push sets it again and
        // gets a round of its own.
        pushRequested_ = false;
        // The push may wait for the network; state() and pushSoon() must not wait with it.
        lock.unlock();
        const ClubOutbox::Sent sent = station.push();
        State next;
        std::string notThere = sent.notConnected;
        bool there = !sent.unreachable && notThere.empty();
        // Nothing to send asks the server nothing: a connection kept from before is asked whether it is still there.
        if (there && sent.sent == 0 && sent.waiting == 0) {
            const Status answers = station.stillThere();
            there = answers.ok();
            notThere = answers.error();
        }
        // Refused is what remains when there is no open connection although neither the push nor
        // the station found the server away, such as when connecting failed with an answer.
        next.link = there && station.database().isOpen()        ? State::Link::Connected
                    : sent.unreachable || station.unreachable() ? State::Link::Unreachable
                                                                : State::Link::Refused;
        if (next.link != State::Link::Connected) {
            next.problem = notThere;
        } else if (!sent.problems.empty()) {
            next.problem = sent.problems.front();
        }
        next.waiting = outbox_.count();  // saves kept meanwhile included
        lock.lock();
        // Compared before state_ is overwritten, so a quiet round every 5 s does not call the
        // receiver. A count that sessionWaits() already reported is no difference either.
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

std::string ClubSync::StatusText(const State& state, const TextTranslator& say) {
    // What waits matters most to the coach; why it waits is the pane's tooltip.
    if (state.waiting == 1) return say("Club", ZVARNE_TRANSLATE_NOOP("Club", "Club: 1 session waiting"));
    if (state.waiting > 0)
        return FillIn(say("Club", ZVARNE_TRANSLATE_NOOP("Club", "Club: %1 sessions waiting")),
                      {std::to_string(state.waiting)});
    // Reached only with nothing waiting: connected with 2 waiting has already returned "Club: 2
    // sessions waiting". Unknown, the state before the first round ends, falls through to
    // "connecting".
    switch (state.link) {
    case State::Link::Connected: return say("Club", ZVARNE_TRANSLATE_NOOP("Club", "Club: connected"));
    case State::Link::Unreachable: return say("Club", ZVARNE_TRANSLATE_NOOP("Club", "Club: not reachable"));
    case State::Link::Refused: return say("Club", ZVARNE_TRANSLATE_NOOP("Club", "Club: refused"));
    case State::Link::Unknown: break;
    }
    return say("Club", ZVARNE_TRANSLATE_NOOP("Club", "Club: connecting"));
}

}  // namespace zvarne::club

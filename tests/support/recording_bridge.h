/*
 * Plays the hardware side of engine::Bridge from memory, so a test can script input on one thread
 * while the code under test reads on another. Queued batches wait in a deque; a successful wait
 * moves the front one into the current buffer, which queueStatus measures and read drains. Reads
 * and line changes are logged with the running byte count, so a test can tell at which byte a line
 * was switched. One mutex guards this shared state.
 */
#pragma once
// A bridge for tests: a configurable set of attached bridges, scripted
// received data, and a log of every call in order.

#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/bridge.h"

namespace zvarne::testing {

class RecordingBridge : public engine::Bridge {
public:
    explicit RecordingBridge(std::vector<std::string> descriptions) : descriptions_(std::move(descriptions)) {}

    // Bytes that the next wait finds in the receive queue, one batch per wake-up.
    void queueBatch(std::vector<std::uint8_t> bytes) {
        std::lock_guard lock(mutex_);
        batches_.push_back(std::move(bytes));
    }
    // Opening bridge `index` fails with this reason; an empty reason opens it again.
    void refuseOpen(int index, std::string reason) {
        std::lock_guard lock(mutex_);
        // There is room for one refusal: a second call replaces the first, and an empty reason
        // stores -1, which lifts the refusal whatever index is passed.
        refusedIndex_ = reason.empty() ? -1 : index;
        refusal_ = std::move(reason);
    }
    // The next listing finds no bridge.
    void unplugAll() {
        std::lock_guard lock(mutex_);
        descriptions_.clear();
    }
    // From now on waits report a failed bridge.
    void fail() {
        std::lock_guard lock(mutex_);
        failed_ = true;
    }
    std::vector<std::string> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    // Calls other than waits and queue polls, which depend on timing.
    std::vector<std::string> callsWithoutWaits() const {
        std::vector<std::string> result;
        // calls() returns a copy taken under the lock, so this loop runs unlocked while other
        // threads go on logging.
        for (const std::string& call : calls())
            if (call.rfind("wait", 0) != 0) result.push_back(call);
        return result;
    }
    // Empties the log only. The byte count and the longest wait carry on, so later entries still
    // count from the first byte ever read.
    void clearCalls() {
        std::lock_guard lock(mutex_);
        calls_.clear();
    }
    // The longest timeout asked for, not the time actually spent waiting.
    std::chrono::milliseconds longestWait() const {
        std::lock_guard lock(mutex_);
        return longestWait_;
    }
    std::size_t bytesRead() const {
        std::lock_guard lock(mutex_);
        return bytesRead_;
    }

    int deviceCount() override {
        // log() takes the mutex itself and std::mutex is not recursive, so it has to run before
        // the lock below; the other way round would deadlock.
        log("count");
        std::lock_guard lock(mutex_);
        return static_cast<int>(descriptions_.size());
    }
    std::string description(int index) override {
        log("description " + std::to_string(index));
        std::lock_guard lock(mutex_);
        return descriptions_.at(static_cast<std::size_t>(index));
    }
    engine::BridgeHandle open(int index) override {
        log("open " + std::to_string(index));
        std::lock_guard lock(mutex_);
        lastError_.clear();
        // The index doubles as the handle, so after opening bridge 1 its entries read "purge 1" or
        // "close 1".
        if (index != refusedIndex_) return index;
        lastError_ = refusal_;
        return engine::kInvalidBridgeHandle;
    }
    std::string lastError() override {
        std::lock_guard lock(mutex_);
        return lastError_;
    }
    void setBaudRate(engine::BridgeHandle h, int baud) override {
        log("baud " + std::to_string(h) + " " + std::to_string(baud));
    }
    void setDataCharacteristics8N1(engine::BridgeHandle h) override { log("8N1 " + std::to_string(h)); }
    void requestLowLatency(engine::BridgeHandle h) override { log("lowLatency " + std::to_string(h)); }
    void purge(engine::BridgeHandle h) override { log("purge " + std::to_string(h)); }
    engine::WaitResult waitForData(engine::BridgeHandle, std::chrono::milliseconds timeout) override {
        {
            std::lock_guard lock(mutex_);
            calls_.push_back("wait");
            longestWait_ = std::max(longestWait_, timeout);
            // Tested before the batches: once fail() was called, batches still queued are no
            // longer delivered.
            if (failed_) return engine::WaitResult::Failed;
            if (!batches_.empty()) {
                // Replaces the buffer, so bytes left unread from the previous batch are lost; a
                // reader has to drain it before waiting again.
                current_ = std::move(batches_.front());
                batches_.pop_front();
                return engine::WaitResult::DataReady;
            }
        }
        // Sleeps outside the lock so that a test can queue data or look at the log meanwhile. A
        // batch queued during the sleep is delivered by the next wait, not this one.
        std::this_thread::sleep_for(timeout);  // a silent trainer
        return engine::WaitResult::TimedOut;
    }
    int queueStatus(engine::BridgeHandle) override {
        std::lock_guard lock(mutex_);
        return static_cast<int>(current_.size());
    }
    int read(engine::BridgeHandle, std::uint8_t* buffer, int size) override {
        std::lock_guard lock(mutex_);
        // Hands out at most what the current batch still holds. With 5 bytes and a size of 3, the
        // first read returns 3 and logs "read 3 at 0", the second returns 2 and logs "read 3 at
        // 3": the log has the size asked for and the offset before the read.
        const int count = std::min(size, static_cast<int>(current_.size()));
        std::copy_n(current_.begin(), count, buffer);
        current_.erase(current_.begin(), current_.begin() + count);
        const std::size_t at = bytesRead_;
        bytesRead_ += static_cast<std::size_t>(count);
        calls_.push_back("read " + std::to_string(size) + " at " + std::to_string(at));
        return count;
    }
    void setDtr(engine::BridgeHandle) override { logLine("setDtr"); }
    void clearDtr(engine::BridgeHandle) override { logLine("clrDtr"); }
    void setRts(engine::BridgeHandle) override { logLine("setRts"); }
    void clearRts(engine::BridgeHandle) override { logLine("clrRts"); }
    void close(engine::BridgeHandle h) override { log("close " + std::to_string(h)); }

private:
    void log(const std::string& call) {
        std::lock_guard lock(mutex_);
        calls_.push_back(call);
    }
    // Line calls carry how many bytes had been read when they happened.
    void logLine(const std::string& call) {
        std::lock_guard lock(mutex_);
        calls_.push_back(call + " after " + std::to_string(bytesRead_));
    }

    mutable std::mutex mutex_;
    std::vector<std::string> descriptions_;
    std::deque<std::vector<std::uint8_t>> batches_;
    std::vector<std::uint8_t> current_;
    std::vector<std::string> calls_;
    std::chrono::milliseconds longestWait_{0};
    std::size_t bytesRead_ = 0;
    bool failed_ = false;
    int refusedIndex_ = -1;
    std::string refusal_;
    std::string lastError_;
};

}  // namespace zvarne::testing

/*
 * Plays the trainer and its bridge in memory. The fencer makes one byte per millisecond into
 * pending_, and deliver moves them in bursts to received_, from which read takes them. In real
 * time the clock decides how many samples are due; in virtual time they advance only when
 * waitForData finds nothing received. The helpers isOpen, nowSample, lamp, produceUpTo and deliver
 * take no lock themselves and rely on their callers holding mutex_.
 */
#include "engine/simulated_trainer.h"

#include <algorithm>
#include <thread>

namespace zvarne::engine {

SimulatedTrainer::SimulatedTrainer(SimulationClock clock, const FencerProfile& profile)
    : clock_(clock), fencer_(profile) {}

void SimulatedTrainer::setHonoursLowLatency(bool honours) {
    std::lock_guard lock(mutex_);
    honoursLowLatency_ = honours;
}

void SimulatedTrainer::unplug() {
    std::lock_guard lock(mutex_);
    unplugged_ = true;
}

// Returns a copy made under the lock, since the fencer's own list grows as samples are made.
std::vector<StimulusTruth> SimulatedTrainer::truth() const {
    std::lock_guard lock(mutex_);
    return fencer_.truth();
}

int SimulatedTrainer::earlyStarts() const {
    std::lock_guard lock(mutex_);
    return fencer_.earlyStarts();
}

std::int64_t SimulatedTrainer::samplesProduced() const {
    std::lock_guard lock(mutex_);
    return produced_;
}

int SimulatedTrainer::deviceCount() {
    std::lock_guard lock(mutex_);
    return unplugged_ ? 0 : 1;
}

std::string SimulatedTrainer::location(int index) { return index == 0 ? "simulated" : std::string(); }

// Each open gives a new number, so a closed handle never becomes valid again. All handles share
// the same queues and lamp lines.
BridgeHandle SimulatedTrainer::open(int index) {
    std::lock_guard lock(mutex_);
    if (unplugged_ || index != 0) return kInvalidBridgeHandle;
    handles_.push_back(nextHandle_);
    return nextHandle_++;
}

bool SimulatedTrainer::isOpen(BridgeHandle handle) const {
    return std::find(handles_.begin(), handles_.end(), handle) != handles_.end();
}

std::string SimulatedTrainer::description(int index) {
    std::lock_guard lock(mutex_);
    return !unplugged_ && index == 0 ? "ZeLMOvarne" : std::string();
}

int SimulatedTrainer::latencyTimerMs(int index) {
    std::lock_guard lock(mutex_);
    if (unplugged_ || index != 0) return -1;
    return latencyMs_;
}

// A refused request gives no sign; the caller finds out by reading latencyTimerMs again.
void SimulatedTrainer::requestLowLatency(BridgeHandle handle) {
    std::lock_guard lock(mutex_);
    if (isOpen(handle) && honoursLowLatency_) latencyMs_ = kLowLatencyMs;
}

void SimulatedTrainer::close(BridgeHandle handle) {
    std::lock_guard lock(mutex_);
    handles_.erase(std::remove(handles_.begin(), handles_.end(), handle), handles_.end());
}

std::int64_t SimulatedTrainer::nowSample() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
}

LampCode SimulatedTrainer::lamp() const {
    if (dtr_) return rts_ ? LampCode::LampOff : LampCode::LampBounceAndLunge;
    return rts_ ? LampCode::LampNoReaction : LampCode::LampLunge;
}

// Lamp and polarity are read once for the whole batch, so callers must bring the samples up to
// date before they change a line. An index at or below produced_ makes nothing.
void SimulatedTrainer::produceUpTo(std::int64_t sampleIndex) {
    const std::int32_t polarity = polarity_ ? polarity_->load(std::memory_order_relaxed) : 0;
    const LampCode shown = lamp();
    for (; produced_ < sampleIndex; ++produced_) pending_.push_back(fencer_.nextSample(produced_, shown, polarity));
}

void SimulatedTrainer::deliver() {
    received_.insert(received_.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

void SimulatedTrainer::setPractising(bool practising) {
    std::lock_guard lock(mutex_);
    // Samples up to now were made as the fencer was.
    if (clock_ == SimulationClock::RealTime) produceUpTo(nowSample());
    fencer_.setPractising(practising);
}

void SimulatedTrainer::purge(BridgeHandle handle) {
    std::lock_guard lock(mutex_);
    if (!isOpen(handle)) return;
    // Samples already due are made first so that they are thrown away too; otherwise the next
    // burst would bring them. produced_ is not turned back, so the numbering goes on.
    if (clock_ == SimulationClock::RealTime) produceUpTo(nowSample());
    pending_.clear();
    received_.clear();
}

void SimulatedTrainer::setLine(BridgeHandle handle, bool& line, bool value) {
    std::lock_guard lock(mutex_);
    if (!isOpen(handle)) return;
    // Samples up to now were made with the old lamp; the new one shows from the next sample on.
    if (clock_ == SimulationClock::RealTime) produceUpTo(nowSample());
    line = value;
}

WaitResult SimulatedTrainer::waitForData(BridgeHandle handle, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    if (unplugged_ || !isOpen(handle)) return WaitResult::Failed;
    if (!received_.empty()) return WaitResult::DataReady;

    // Virtual time jumps ahead by one latency period without sleeping, and the timeout plays no
    // part.
    if (clock_ == SimulationClock::Virtual) {
        produceUpTo(produced_ + latencyMs_);
        deliver();
        return WaitResult::DataReady;
    }

    // Real time: the bridge hands over what it has each time its latency timer expires.
    const std::int64_t boundary = (nowSample() / latencyMs_ + 1) * latencyMs_;
    // With a latency of 16 and sample 37 reached, the boundary is 48; at exactly 48 it would be
    // 64.
    const auto burstTime = start_ + std::chrono::milliseconds(boundary);
    const auto deadline = Clock::now() + timeout;
    // The lock is released so that other calls can go on during the sleep. They may close the
    // handle, unplug the trainer or make samples, which is why the state is checked again
    // afterwards.
    lock.unlock();
    std::this_thread::sleep_until(std::min(burstTime, deadline));
    lock.lock();
    if (unplugged_ || !isOpen(handle)) return WaitResult::Failed;
    if (Clock::now() >= burstTime) {
        // A late wake still makes samples only up to the boundary: waking at 51 for 48 leaves
        // three for the next burst. If another call has already gone past the boundary, nothing is
        // made and what is pending is delivered.
        produceUpTo(std::max(boundary, produced_));
        deliver();
    }
    return received_.empty() ? WaitResult::TimedOut : WaitResult::DataReady;
}

int SimulatedTrainer::queueStatus(BridgeHandle handle) {
    std::lock_guard lock(mutex_);
    if (unplugged_ || !isOpen(handle)) return -1;
    return static_cast<int>(std::min<std::size_t>(received_.size(), 1 << 20));
}

// Never waits: it hands over what has been received, up to size, and returns 0 when there is
// nothing. Once unplugged it fails even if bytes are left.
int SimulatedTrainer::read(BridgeHandle handle, std::uint8_t* buffer, int size) {
    std::lock_guard lock(mutex_);
    if (unplugged_ || !isOpen(handle)) return -1;
    const int count = std::min(size, static_cast<int>(received_.size()));
    std::copy_n(received_.begin(), count, buffer);
    received_.erase(received_.begin(), received_.begin() + count);
    return count;
}

}  // namespace zvarne::engine

/*
 * Passes tests from the reader thread to a collector through a ring of slots. begin claims the
 * slot at writeSlot_, append fills it, and finish marks it Ready, at which point it belongs to the
 * collector. collect has traceOf describe the slot, then sets it Free again. The slot's state is
 * what orders access to its plain fields between the two threads.
 */
#include "engine/trace_capture.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <thread>

namespace zvarne::engine {

TraceCapture::TraceCapture()
    : memory_(new std::uint8_t[static_cast<std::size_t>(kSlots) * kMaxTestSamples]),
      ordered_(new std::uint8_t[kMaxTestSamples]) {
    for (int i = 0; i < kSlots; ++i) slots_[i].samples = memory_.get() + static_cast<std::size_t>(i) * kMaxTestSamples;
}

bool TraceCapture::hasRoom(const Slot& slot) const noexcept {
    // Free only once the collector has read it (its release pairs with this acquire).
    if (slot.state.load(std::memory_order_acquire) == Free) return true;
    if (roomWait_.count() <= 0) return false;
    const auto until = std::chrono::steady_clock::now() + roomWait_;
    while (std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        if (slot.state.load(std::memory_order_acquire) == Free) return true;
    }
    return false;
}

void TraceCapture::begin(std::int32_t serie, std::int32_t test) noexcept {
    // A slot still held from an unfinished test is reused with its counters reset; only finish
    // moves the ring on.
    if (writing_ == nullptr) {
        Slot& next = slots_[writeSlot_];
        if (!hasRoom(next)) {
            // writing_ stays null, so append, markOnset and finish ignore this test.
            dropped_.fetch_add(1, std::memory_order_relaxed);
            return;
        }
        next.state.store(Writing, std::memory_order_relaxed);
        writing_ = &next;
    }
    writing_->serie = serie;
    writing_->test = test;
    writing_->wraps = 0;
    writing_->position = 0;
    writing_->onset = -1;
}

void TraceCapture::markOnset() noexcept {
    // Before any sample is appended this gives -1, the same as no onset.
    if (writing_ != nullptr) writing_->onset = writing_->seen() - 1;
}

void TraceCapture::finish() noexcept {
    if (writing_ == nullptr) return;
    writing_->state.store(Ready, std::memory_order_release);
    writing_ = nullptr;
    writeSlot_ = (writeSlot_ + 1) % kSlots;
}

TestTrace TraceCapture::traceOf(const Slot& slot) {
    TestTrace trace;
    trace.serie = slot.serie;
    trace.test = slot.test;
    const std::int64_t seen = slot.seen();
    trace.cut = seen > kMaxTestSamples;
    const std::int64_t kept = std::min<std::int64_t>(seen, kMaxTestSamples);
    const std::int64_t first = seen - kept;  // the number of the first sample kept
    // The onset counts among all the samples, so that a cut test still knows where 0 ms lies.
    trace.dropped = static_cast<std::int32_t>(std::min<std::int64_t>(first, INT32_MAX));
    if (slot.onset >= 0 && slot.onset <= INT32_MAX) trace.onset = static_cast<std::int32_t>(slot.onset);
    if (!trace.cut) {
        trace.samples = {slot.samples, static_cast<std::size_t>(kept)};
        return trace;
    }
    // The oldest kept sample sits where the next one would have gone.
    const auto start = static_cast<std::size_t>(slot.position);
    const auto size = static_cast<std::size_t>(kMaxTestSamples);
    // With 60,250 samples seen, position is 250: bytes 250 to 59,999 are the oldest and go first,
    // then bytes 0 to 249. Exactly 60,000 samples leave position at 0 and are already in order, so
    // they return uncopied above.
    std::memcpy(ordered_.get(), slot.samples + start, size - start);
    std::memcpy(ordered_.get() + (size - start), slot.samples, start);
    trace.samples = {ordered_.get(), size};
    return trace;
}

}  // namespace zvarne::engine

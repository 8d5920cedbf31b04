#pragma once
// The raw samples of each test, kept on the reader thread at no cost: from
// the sample that began the test (the first at the start position once the
// previous one closed) to the one that closed it, with the onset marked.
// Everything is reserved up front: kSlots buffers of kMaxTestSamples bytes,
// filled by the reader one test at a time and emptied, oldest first, by a
// collector on another thread. A test longer than kMaxTestSamples keeps its
// last samples and is marked cut; a test that finds no free buffer (the
// collector fell far behind) keeps no trace and is counted.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>

namespace zvarne::engine {

struct TestTrace {
    std::int32_t serie = 0;                 // counted from 0
    std::int32_t test = 0;                  // counted from 0
    std::int32_t onset = -1;                // the onset's index among all the test's samples; -1: none
    bool cut = false;                       // the test was longer than what is kept
    std::int32_t dropped = 0;               // samples before the kept ones (a cut test's first)
    std::span<const std::uint8_t> samples;  // in order; valid only during the collector's call
};

class TraceCapture {
public:
    static constexpr std::int32_t kMaxTestSamples = 60'000;  // 60 s at one sample per millisecond
    static constexpr int kSlots = 8;

    TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    // A reader with no real time to keep (a simulated trainer on a virtual
    // clock, which runs far ahead of any collector) waits up to `bound` for a
    // free buffer before a trace is dropped; zero, the default, never waits.
    // Set while no reader runs.
    void waitForRoom(std::chrono::milliseconds bound) noexcept { roomWait_ = bound; }

    // The reader thread: a test begins with the next sample appended; an
    // unfinished test before it (a serie stopped) is dropped.
    void begin(std::int32_t serie, std::int32_t test) noexcept;
    void append(std::uint8_t sample) noexcept {
        Slot* slot = writing_;
        if (slot == nullptr) return;
        slot->samples[slot->position] = sample;
        if (++slot->position == kMaxTestSamples) {  // no division, one counter on the reader's path
            slot->position = 0;
            ++slot->wraps;
        }
    }
    // The sample appended last is the onset.
    void markOnset() noexcept;
    // The sample appended last closed the test: its trace is handed over.
    void finish() noexcept;

    // The collector: hands every finished trace to `take`, oldest first, and
    // frees its buffer. Returns how many it handed over.
    template <typename Take>
    int collect(Take&& take);
    // Tests whose trace was not kept for want of a free buffer.
    [[nodiscard]] std::int64_t dropped() const noexcept { return dropped_.load(std::memory_order_relaxed); }

private:
    enum State : std::int32_t { Free = 0, Writing = 1, Ready = 2 };
    struct Slot {
        std::atomic<std::int32_t> state{Free};
        std::int32_t serie = 0;
        std::int32_t test = 0;
        std::int32_t position = 0;                          // where the next one goes
        std::int32_t wraps = 0;                             // times the buffer filled up
        [[nodiscard]] std::int64_t seen() const noexcept {  // samples appended, kept or not
            return static_cast<std::int64_t>(wraps) * kMaxTestSamples + position;
        }
        std::int64_t onset = -1;  // the onset's number among them
        std::uint8_t* samples = nullptr;
    };
    TestTrace traceOf(const Slot& slot);
    [[nodiscard]] bool hasRoom(const Slot& slot) const noexcept;

    std::unique_ptr<std::uint8_t[]> memory_;
    std::unique_ptr<std::uint8_t[]> ordered_;  // the collector's copy of a cut trace, in order
    Slot slots_[kSlots];
    // The reader's side.
    std::chrono::milliseconds roomWait_{0};
    int writeSlot_ = 0;
    Slot* writing_ = nullptr;
    // The collector's side.
    int readSlot_ = 0;
    std::atomic<std::int64_t> dropped_{0};
};

template <typename Take>
int TraceCapture::collect(Take&& take) {
    int handed = 0;
    while (slots_[readSlot_].state.load(std::memory_order_acquire) == Ready) {
        Slot& slot = slots_[readSlot_];
        take(traceOf(slot));
        slot.state.store(Free, std::memory_order_release);
        readSlot_ = (readSlot_ + 1) % kSlots;
        ++handed;
    }
    return handed;
}

}  // namespace zvarne::engine

#pragma once
// A trainer that exists only in this process, for demonstrations and tests.
// It behaves like the real one on the wire: a bridge described as
// "ZeLMOvarne" that produces one sample per millisecond from a modelled
// fencer, hands them over in bursts as a USB bridge does (every 16 ms, or
// every millisecond once low latency is asked for), and reads its lamp from
// the DTR and RTS lines.
//
// Two clocks: real time, and a virtual clock that moves on by one burst each
// time the reader waits for data, so a whole serie runs as fast as the
// machine allows and, for a given seed, always the same way.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

#include "engine/bridge.h"
#include "engine/fencer_model.h"

namespace zvarne::engine {

enum class SimulationClock { RealTime, Virtual };

class SimulatedTrainer final : public Bridge {
public:
    static constexpr int kDefaultLatencyMs = 16;
    static constexpr int kLowLatencyMs = 1;

    SimulatedTrainer(SimulationClock clock, const FencerProfile& profile);
    SimulatedTrainer(const SimulatedTrainer&) = delete;
    SimulatedTrainer& operator=(const SimulatedTrainer&) = delete;

    // The touch level the target's wiring reports, 0 (Epee, Sabre) or 4 (Foil);
    // followed as it changes. Without one, 0.
    void followTouchPolarity(const std::atomic<std::int32_t>* polarity) { polarity_ = polarity; }
    // When false, a request for low latency is ignored (bursts stay 16 ms).
    void setHonoursLowLatency(bool honours);
    // From now on the trainer is gone: waits fail, listing finds nothing.
    void unplug();
    // The modelled fencer drills on its own (lunges, bounces, touches) while no serie runs.
    void setPractising(bool practising);

    [[nodiscard]] std::vector<StimulusTruth> truth() const;
    [[nodiscard]] int earlyStarts() const;
    [[nodiscard]] std::int64_t samplesProduced() const;

    int deviceCount() override;
    std::string description(int index) override;
    BridgeHandle open(int index) override;
    void setBaudRate(BridgeHandle, int) override {}
    void setDataCharacteristics8N1(BridgeHandle) override {}
    void requestLowLatency(BridgeHandle handle) override;
    // 16 ms until a link asks for low latency (and the trainer honours it), as a bridge's driver does.
    int latencyTimerMs(int index) override;
    void purge(BridgeHandle handle) override;
    WaitResult waitForData(BridgeHandle handle, std::chrono::milliseconds timeout) override;
    int queueStatus(BridgeHandle handle) override;
    int read(BridgeHandle handle, std::uint8_t* buffer, int size) override;
    void setDtr(BridgeHandle handle) override { setLine(handle, dtr_, true); }
    void clearDtr(BridgeHandle handle) override { setLine(handle, dtr_, false); }
    void setRts(BridgeHandle handle) override { setLine(handle, rts_, true); }
    void clearRts(BridgeHandle handle) override { setLine(handle, rts_, false); }
    void close(BridgeHandle handle) override;
    std::string location(int index) override;

private:
    using Clock = std::chrono::steady_clock;

    [[nodiscard]] bool isOpen(BridgeHandle handle) const;
    [[nodiscard]] std::int64_t nowSample() const;  // samples due by now (real-time clock)
    void produceUpTo(std::int64_t sampleIndex);    // lock held
    void deliver();                                // lock held: pending bytes become readable
    void setLine(BridgeHandle handle, bool& line, bool value);
    [[nodiscard]] LampCode lamp() const;

    const SimulationClock clock_;
    mutable std::mutex mutex_;
    FencerModel fencer_;
    const std::atomic<std::int32_t>* polarity_ = nullptr;
    Clock::time_point start_ = Clock::now();
    std::int64_t produced_ = 0;  // samples made so far
    int latencyMs_ = kDefaultLatencyMs;
    bool honoursLowLatency_ = true;
    bool unplugged_ = false;
    bool dtr_ = true;  // a freshly opened port raises both lines: no lamp
    bool rts_ = true;
    std::vector<std::uint8_t> pending_;
    std::deque<std::uint8_t> received_;
    std::vector<BridgeHandle> handles_;
    BridgeHandle nextHandle_ = 1;
};

}  // namespace zvarne::engine

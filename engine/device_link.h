#pragma once
// The connection to the trainer: finds the bridge described as "ZeLMOvarne",
// configures it, and runs a reader thread that feeds every received byte, in
// order, to the response state machine.
//
// The reader also owns the stimulus lamp while the link runs: it switches the
// lines right after the byte that moved the state machine into or out of the
// stimulus, so the lamp lights at the onset from which reaction times are
// counted, not at the next display tick. It switches the lamp off when the
// link starts and when it stops.
//
// start, stop and the line calls belong to the user-interface thread. A read
// error or hang-up (trainer unplugged) ends the reader and raises hasFailed(),
// which the user interface polls; stopLink() is always safe afterwards.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "engine/bridge.h"
#include "engine/lamp_code.h"
#include "engine/response_state_machine.h"
#include "engine/run_status.h"

namespace zvarne::engine {

// Sees every chunk of raw bytes before it is fed, on the reader thread.
class SampleTap {
public:
    virtual ~SampleTap() = default;
    virtual void onSamples(const std::uint8_t* bytes, int count) = 0;
};

class DeviceLink {
public:
    static constexpr const char* kDeviceDescription = "ZeLMOvarne";
    static constexpr int kBaudRate = 23040;
    static constexpr int kChunkSize = 1024;
    // Upper bound of one wait, so a stop is honoured even when the trainer is silent.
    static constexpr std::chrono::milliseconds kWaitTimeout{10};

    DeviceLink(Bridge& bridge, ResponseStateMachine& machine) noexcept : bridge_(bridge), machine_(machine) {}
    ~DeviceLink() { stopLink(); }
    DeviceLink(const DeviceLink&) = delete;
    DeviceLink& operator=(const DeviceLink&) = delete;

    // Registers and resets the status block, opens the trainer (only the port
    // described as the trainer is ever opened, once per start) and starts the
    // reader. False when the link was already started or the trainer cannot
    // be found or opened.
    [[nodiscard]] bool startLink(RunStatus& status);
    void stopLink();
    void setStimulusLines(LampCode code);

    [[nodiscard]] bool isStarted() const noexcept { return linkStarted_; }
    // True once the reader ended because the bridge failed; cleared by the next start.
    [[nodiscard]] bool hasFailed() const noexcept { return failed_.load(std::memory_order_acquire) != 0; }
    // Why the last start failed: no trainer attached, or what the bridge told
    // (busy, forbidden); empty after a successful start.
    [[nodiscard]] const std::string& lastError() const noexcept { return lastError_; }
    // True when the last start found no trainer at all (rather than one it could not open).
    [[nodiscard]] bool noTrainerFound() const noexcept { return noTrainerFound_; }
    // Set only while the link is stopped; nullptr for none.
    void setTap(SampleTap* tap) noexcept { tap_ = tap; }

private:
    BridgeHandle findDevice(const std::string& description);
    bool openLink();
    void readerLoop();
    void closeLink();
    void applyLamp(LampCode code);

    Bridge& bridge_;
    ResponseStateMachine& machine_;
    BridgeHandle deviceHandle_ = kInvalidBridgeHandle;
    std::thread readerThread_;
    std::atomic<std::int32_t> stopRequested_{0};
    std::atomic<std::int32_t> failed_{0};
    bool linkStarted_ = false;
    RunStatus* activeStatus_ = nullptr;
    SampleTap* tap_ = nullptr;
    std::string lastError_;
    bool noTrainerFound_ = false;
};

}  // namespace zvarne::engine

/*
 * Runs the link in two threads. startLink() resets the status block, opens and configures the
 * port, then starts the reader, which passes bytes to the state machine and sets the lamp lines
 * from the phase that results. Stopping raises an atomic flag, joins the reader and then closes
 * the port. A bridge failure ends the reader by itself, but the link still counts as started until
 * stopLink() has joined the thread and released the handle.
 */
#include "engine/device_link.h"

#include <algorithm>
#include <array>

namespace zvarne::engine {

bool DeviceLink::startLink(RunStatus& status) {
    if (linkStarted_) return false;

    // The block is reset and attached before openLink(), because the reader reads its phase as
    // soon as the thread runs.
    activeStatus_ = &status;
    status.done = 0;
    status.startReady = 0;
    status.lastSample = 255;
    machine_.attach(&status);
    failed_.store(0, std::memory_order_release);
    lastError_.clear();
    noTrainerFound_ = false;

    linkStarted_ = true;
    if (!openLink()) {
        linkStarted_ = false;
        return false;
    }
    return true;
}

void DeviceLink::stopLink() {
    if (!linkStarted_) return;
    closeLink();
    linkStarted_ = false;
}

// Without a started link there is no open handle to drive, so the request is dropped.
void DeviceLink::setStimulusLines(LampCode code) {
    if (linkStarted_) applyLamp(code);
}

void DeviceLink::applyLamp(LampCode code) {
    // The two lines together select one of four states. Off is both lines set, not both cleared:
    // clearing both selects the Lunge lamp.
    switch (code) {
    case LampCode::LampLunge:
        bridge_.clearDtr(deviceHandle_);
        bridge_.clearRts(deviceHandle_);
        break;
    case LampCode::LampNoReaction:
        bridge_.clearDtr(deviceHandle_);
        bridge_.setRts(deviceHandle_);
        break;
    case LampCode::LampBounceAndLunge:
        bridge_.setDtr(deviceHandle_);
        bridge_.clearRts(deviceHandle_);
        break;
    case LampCode::LampOff:
        bridge_.setDtr(deviceHandle_);
        bridge_.setRts(deviceHandle_);
        break;
    }
}

BridgeHandle DeviceLink::findDevice(const std::string& description) {
    // A negative count is treated as no bridges.
    const int count = std::max(0, bridge_.deviceCount());
    for (int index = 0; index < count; ++index) {
        if (bridge_.description(index) != description) continue;
        const BridgeHandle handle = bridge_.open(index);
        if (handle != kInvalidBridgeHandle) return handle;
        lastError_ = bridge_.lastError();  // busy or forbidden: say so unless another one opens
    }
    if (lastError_.empty()) {
        noTrainerFound_ = true;
        lastError_ = std::string("No trainer was found: no USB serial port reports itself as \"") + description +
                     "\". Is the trainer plugged in?";
    }
    return kInvalidBridgeHandle;
}

bool DeviceLink::openLink() {
    if (deviceHandle_ != kInvalidBridgeHandle) return false;
    stopRequested_.store(0, std::memory_order_relaxed);
    deviceHandle_ = findDevice(kDeviceDescription);
    if (deviceHandle_ == kInvalidBridgeHandle) return false;
    bridge_.setBaudRate(deviceHandle_, kBaudRate);
    bridge_.setDataCharacteristics8N1(deviceHandle_);
    bridge_.requestLowLatency(deviceHandle_);
    bridge_.purge(deviceHandle_);
    // Started last: from here on the reader uses the handle, so the port must already be
    // configured.
    readerThread_ = std::thread(&DeviceLink::readerLoop, this);
    return true;
}

void DeviceLink::readerLoop() {
    std::array<std::uint8_t, kChunkSize> buffer{};
    bridge_.purge(deviceHandle_);

    // The lamp follows the phase; it is looked up only when the phase changes.
    LampCode lamp = LampCode::LampOff;
    // Puts the lines into the state that the local variable claims, since later changes are sent
    // only when the wanted lamp differs from it.
    applyLamp(lamp);
    std::int32_t lastPhase = activeStatus_->phase.load(std::memory_order_relaxed);

    bool failed = false;
    while (!failed && stopRequested_.load(std::memory_order_acquire) == 0) {
        const WaitResult wait = bridge_.waitForData(deviceHandle_, kWaitTimeout);
        // Goes back to the loop condition, which is where a stop request is noticed while no bytes
        // arrive.
        if (wait == WaitResult::TimedOut) continue;
        // A failed wait becomes -1 and so shares the path of a failed queue query.
        int queued = wait == WaitResult::DataReady ? bridge_.queueStatus(deviceHandle_) : -1;
        if (queued < 0) failed = true;

        while (!failed && queued > 0) {
            // A long queue is read in pieces: 2500 waiting bytes are taken as 1024, 1024 and 452.
            const int wanted = std::min(queued, kChunkSize);
            const int got = bridge_.read(deviceHandle_, buffer.data(), wanted);
            if (got < 0) {
                failed = true;
                break;
            }
            if (tap_ != nullptr && got > 0) tap_->onSamples(buffer.data(), got);
            for (int i = 0; i < got; ++i) {
                machine_.feedSample(buffer[static_cast<std::size_t>(i)]);
                // The phase is checked after each byte, not after each chunk, so a change in the
                // middle of a chunk switches the lamp before the next byte is fed.
                const std::int32_t phase = activeStatus_->phase.load(std::memory_order_relaxed);
                if (phase == lastPhase) continue;
                lastPhase = phase;
                const LampCode wantedLamp = machine_.stimulusLamp();
                if (wantedLamp != lamp) {
                    lamp = wantedLamp;
                    applyLamp(lamp);
                }
            }
            // Subtracts what was asked for, not what came, so a read that returns 0 cannot loop
            // for ever. If 100 were queued and 60 came, the other 40 are left for the next wait.
            queued -= wanted;
        }
    }

    // After a failure the lines are left alone, as the bridge may be gone.
    if (failed) {
        failed_.store(1, std::memory_order_release);
    } else if (lamp != LampCode::LampOff) {
        applyLamp(LampCode::LampOff);  // a serie stopped during a stimulus leaves no lamp lit
    }
}

void DeviceLink::closeLink() {
    // Also true for a reader that ended after a failure, which still has to be joined. Joining
    // comes before closing so that the reader never uses a closed handle.
    if (readerThread_.joinable()) {
        stopRequested_.store(1, std::memory_order_release);
        readerThread_.join();
    }
    if (deviceHandle_ != kInvalidBridgeHandle) {
        bridge_.close(deviceHandle_);
        deviceHandle_ = kInvalidBridgeHandle;
    }
}

}  // namespace zvarne::engine

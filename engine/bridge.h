#pragma once
// The USB serial bridge as the device link uses it: list the attached bridges,
// open one by index, read its description, configure it, wait for and read
// received bytes, and drive the DTR and RTS lines. One backend per kind of
// access (the Linux tty driver, the simulated trainer, test doubles).
//
// The reader thread calls waitForData, queueStatus and read while the
// user-interface thread may call the line functions on the same handle; every
// backend allows that.

#include <chrono>
#include <cstdint>
#include <string>

namespace zvarne::engine {

using BridgeHandle = std::int32_t;
inline constexpr BridgeHandle kInvalidBridgeHandle = -1;

enum class WaitResult {
    DataReady,  // bytes are waiting in the receive queue
    TimedOut,   // nothing arrived within the time-out
    Failed,     // the bridge is gone or broken (unplugged, hung up)
};

class Bridge {
public:
    virtual ~Bridge() = default;

    // Number of attached bridges; a failed listing counts as none.
    virtual int deviceCount() = 0;
    // The USB description (product string) of bridge `index` as of the last
    // deviceCount(), learnt without opening it: opening a port that belongs to
    // another device can lock it or toggle its lines.
    virtual std::string description(int index) = 0;
    // kInvalidBridgeHandle when the bridge cannot be opened (see lastError()).
    virtual BridgeHandle open(int index) = 0;
    virtual void setBaudRate(BridgeHandle handle, int baud) = 0;
    // 8 data bits, 1 stop bit, no parity: the only format the trainer speaks.
    virtual void setDataCharacteristics8N1(BridgeHandle handle) = 0;
    // Asks the bridge to hand over received bytes as soon as possible.
    virtual void requestLowLatency(BridgeHandle handle) = 0;
    virtual void purge(BridgeHandle handle) = 0;
    virtual WaitResult waitForData(BridgeHandle handle, std::chrono::milliseconds timeout) = 0;
    // Bytes waiting in the receive queue; negative on failure.
    virtual int queueStatus(BridgeHandle handle) = 0;
    // Bytes actually read (at most size); negative on failure.
    virtual int read(BridgeHandle handle, std::uint8_t* buffer, int size) = 0;
    virtual void setDtr(BridgeHandle handle) = 0;
    virtual void clearDtr(BridgeHandle handle) = 0;
    virtual void setRts(BridgeHandle handle) = 0;
    virtual void clearRts(BridgeHandle handle) = 0;
    virtual void close(BridgeHandle handle) = 0;

    // Why the last open failed, for the user; empty when nothing is known or
    // the last open succeeded.
    virtual std::string lastError() { return {}; }
    // Where the bridge with this index lives (a device path), for listings.
    virtual std::string location(int /*index*/) { return {}; }
    // How long, in ms, the bridge with this index (as listed by the last
    // deviceCount()) holds received bytes before handing them over, as it is
    // now; negative when it cannot tell. Above 1 ms the samples arrive in bursts.
    virtual int latencyTimerMs(int /*index*/) { return -1; }
};

}  // namespace zvarne::engine

#pragma once
// Bridges attached through the kernel's USB serial drivers (ttyUSB, ttyACM).
// A bridge is found by its USB product string in sysfs; sysfs and /dev are
// parameters so tests can use a fake tree and a pseudo-terminal.

#include <set>
#include <string>
#include <vector>

#include "engine/bridge.h"

namespace zvarne::engine {

// What a user without access to the trainer's port can do: the package's udev
// rule gives the logged-in user access; without it, the 'dialout' group does.
inline constexpr const char* kTrainerAccessHelp =
    "Zvarne's udev rule (/usr/lib/udev/rules.d/60-zvarne-trainer.rules, installed with its package) "
    "gives the logged-in user access: unplug the trainer and plug it in again. Without the rule, add "
    "your user to the 'dialout' group (sudo usermod -aG dialout $USER), then log in again.";

class TtyBridge final : public Bridge {
public:
    explicit TtyBridge(std::string sysfsRoot = "/sys", std::string deviceRoot = "/dev");
    ~TtyBridge() override;
    TtyBridge(const TtyBridge&) = delete;
    TtyBridge& operator=(const TtyBridge&) = delete;

    int deviceCount() override;
    std::string description(int index) override;
    // Takes the port for this program alone (advisory lock and exclusive
    // mode) until close().
    BridgeHandle open(int index) override;
    void setBaudRate(BridgeHandle handle, int baud) override;
    void setDataCharacteristics8N1(BridgeHandle handle) override;
    void requestLowLatency(BridgeHandle handle) override;
    void purge(BridgeHandle handle) override;
    WaitResult waitForData(BridgeHandle handle, std::chrono::milliseconds timeout) override;
    int queueStatus(BridgeHandle handle) override;
    int read(BridgeHandle handle, std::uint8_t* buffer, int size) override;
    void setDtr(BridgeHandle handle) override;
    void clearDtr(BridgeHandle handle) override;
    void setRts(BridgeHandle handle) override;
    void clearRts(BridgeHandle handle) override;
    void close(BridgeHandle handle) override;
    std::string lastError() override { return lastError_; }
    std::string location(int index) override;
    // The driver's latency_timer (USB serial bridges that have one, such as FTDI's).
    int latencyTimerMs(int index) override;

private:
    struct Port {
        std::string name;         // ttyUSB0
        std::string description;  // USB product string
    };

    std::string sysfsRoot_;
    std::string deviceRoot_;
    static void release(int fd);

    std::vector<Port> ports_;      // as of the last deviceCount()
    std::set<BridgeHandle> open_;  // file descriptors
    std::string lastError_;
};

}  // namespace zvarne::engine

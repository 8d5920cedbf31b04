#include "engine/tty_bridge.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/tty_serial_settings.h"

namespace zvarne::engine {
namespace {

namespace fs = std::filesystem;

// Walks up from the tty's device node to the USB device that carries the product string.
std::string usbProductOf(const fs::path& ttyClassEntry) {
    std::error_code error;
    fs::path device = fs::canonical(ttyClassEntry / "device", error);
    if (error) return {};
    for (int level = 0; level < 4 && !device.empty(); ++level) {
        std::ifstream product(device / "product");
        if (product) {
            std::string text;
            std::getline(product, text);
            return text;
        }
        device = device.parent_path();
    }
    return {};
}

std::string openErrorText(const std::string& path, int error) {
    switch (error) {
    case EACCES:
    case EPERM: return "Permission denied opening " + path + ". " + kTrainerAccessHelp;
    case EBUSY: return path + " is in use by another program.";
    default: return "Cannot open " + path + ": " + std::strerror(error);
    }
}

void modemLines(int fd, unsigned long request, int lines) { ::ioctl(fd, request, &lines); }

}  // namespace

TtyBridge::TtyBridge(std::string sysfsRoot, std::string deviceRoot)
    : sysfsRoot_(std::move(sysfsRoot)), deviceRoot_(std::move(deviceRoot)) {}

TtyBridge::~TtyBridge() {
    for (const int fd : open_) release(fd);
}

int TtyBridge::deviceCount() {
    ports_.clear();
    lastError_.clear();
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fs::path(sysfsRoot_) / "class" / "tty", error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("ttyUSB", 0) != 0 && name.rfind("ttyACM", 0) != 0) continue;
        ports_.push_back({name, usbProductOf(entry.path())});
    }
    std::sort(ports_.begin(), ports_.end(), [](const Port& a, const Port& b) { return a.name < b.name; });
    return static_cast<int>(ports_.size());
}

std::string TtyBridge::location(int index) {
    if (index < 0 || index >= static_cast<int>(ports_.size())) return {};
    return deviceRoot_ + "/" + ports_[static_cast<std::size_t>(index)].name;
}

int TtyBridge::latencyTimerMs(int index) {
    if (index < 0 || index >= static_cast<int>(ports_.size())) return -1;
    const fs::path attribute = fs::path(sysfsRoot_) / "class" / "tty" / ports_[static_cast<std::size_t>(index)].name /
                               "device" / "latency_timer";
    std::ifstream in(attribute);
    int milliseconds = -1;
    if (!(in >> milliseconds) || milliseconds < 0) return -1;
    return milliseconds;
}

std::string TtyBridge::description(int index) {
    if (index < 0 || index >= static_cast<int>(ports_.size())) return {};
    return ports_[static_cast<std::size_t>(index)].description;
}

BridgeHandle TtyBridge::open(int index) {
    lastError_.clear();
    if (index < 0 || index >= static_cast<int>(ports_.size())) return kInvalidBridgeHandle;
    const std::string path = location(index);
    // Refused with EBUSY when another program holds the port exclusively.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        lastError_ = openErrorText(path, errno);
        return kInvalidBridgeHandle;
    }
    // One program at a time. The exclusive flag alone does not hold against
    // root and is not honoured by every program, so an advisory lock on the
    // device comes first; the kernel drops it with the descriptor.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        lastError_ = openErrorText(path, errno == EWOULDBLOCK ? EBUSY : errno);
        ::close(fd);
        return kInvalidBridgeHandle;
    }
    ::ioctl(fd, TIOCEXCL);
    // The trainer reads its lamp from DTR and RTS: closing the port must not
    // drop them (both cleared is the Lunge lamp).
    tty::KeepLinesOnClose(fd);
    open_.insert(fd);
    return fd;
}

void TtyBridge::setBaudRate(BridgeHandle handle, int baud) { tty::SetBaudRate(handle, baud); }

void TtyBridge::setDataCharacteristics8N1(BridgeHandle handle) { tty::ConfigureRaw8N1(handle); }

void TtyBridge::requestLowLatency(BridgeHandle handle) { tty::RequestLowLatency(handle); }

void TtyBridge::purge(BridgeHandle handle) { ::tcflush(handle, TCIOFLUSH); }

WaitResult TtyBridge::waitForData(BridgeHandle handle, std::chrono::milliseconds timeout) {
    pollfd descriptor{handle, POLLIN, 0};
    const int ready = ::poll(&descriptor, 1, static_cast<int>(timeout.count()));
    if (ready == 0) return WaitResult::TimedOut;
    if (ready < 0) return errno == EINTR ? WaitResult::TimedOut : WaitResult::Failed;
    if ((descriptor.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return WaitResult::Failed;
    return WaitResult::DataReady;
}

int TtyBridge::queueStatus(BridgeHandle handle) {
    int queued = 0;
    return ::ioctl(handle, FIONREAD, &queued) == 0 ? queued : -1;
}

int TtyBridge::read(BridgeHandle handle, std::uint8_t* buffer, int size) {
    const ssize_t got = ::read(handle, buffer, static_cast<std::size_t>(size));
    if (got >= 0) return static_cast<int>(got);
    return (errno == EAGAIN || errno == EINTR) ? 0 : -1;
}

void TtyBridge::setDtr(BridgeHandle handle) { modemLines(handle, TIOCMBIS, TIOCM_DTR); }
void TtyBridge::clearDtr(BridgeHandle handle) { modemLines(handle, TIOCMBIC, TIOCM_DTR); }
void TtyBridge::setRts(BridgeHandle handle) { modemLines(handle, TIOCMBIS, TIOCM_RTS); }
void TtyBridge::clearRts(BridgeHandle handle) { modemLines(handle, TIOCMBIC, TIOCM_RTS); }

void TtyBridge::close(BridgeHandle handle) {
    if (open_.erase(handle) > 0) release(handle);
}

void TtyBridge::release(int fd) {
    // The exclusive flag belongs to the tty, not to the descriptor: it would
    // outlive the close and lock out the next start.
    ::ioctl(fd, TIOCNXCL);
    ::close(fd);
}

}  // namespace zvarne::engine

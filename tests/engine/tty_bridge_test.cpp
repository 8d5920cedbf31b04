#include "engine/tty_bridge.h"

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "engine/device_link.h"

namespace zvarne::engine {
namespace {

namespace fs = std::filesystem;

// A sysfs tree with three USB serial ports and a built-in serial port, and a
// /dev folder whose ttyUSB1 is a pseudo-terminal standing in for the trainer.
class FakeSystem : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("zvarne-tty-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        addUsbPort("ttyUSB0", "1-1", "FT232R USB UART");
        addUsbPort("ttyUSB1", "1-2", "ZeLMOvarne");
        addUsbPort("ttyACM0", "1-3", "zelmovarne");
        fs::create_directories(root / "sys/class/tty/ttyS0");  // no device behind it: not a USB bridge
        fs::create_directories(root / "dev");

        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master, 0);
        ASSERT_EQ(::grantpt(master), 0);
        ASSERT_EQ(::unlockpt(master), 0);
        fs::create_symlink(::ptsname(master), root / "dev/ttyUSB1");
    }
    void TearDown() override {
        if (master >= 0) ::close(master);
        fs::remove_all(root);
    }

    void addUsbPort(const std::string& name, const std::string& usbDevice, const std::string& product) {
        const fs::path device = root / "sys/devices/usb1" / usbDevice;
        const fs::path port = device / (usbDevice + ":1.0") / name;
        fs::create_directories(port);
        std::ofstream(device / "product") << product << "\n";
        fs::create_directories(root / "sys/class/tty" / name);
        fs::create_directory_symlink(port, root / "sys/class/tty" / name / "device");
    }

    void send(const std::vector<std::uint8_t>& bytes) {
        ASSERT_EQ(::write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    fs::path root;
    int master = -1;
};

TEST_F(FakeSystem, ListsUsbSerialPortsByNameWithTheirProductStrings) {
    TtyBridge bridge((root / "sys").string(), (root / "dev").string());
    ASSERT_EQ(bridge.deviceCount(), 3);
    EXPECT_EQ(bridge.location(0), (root / "dev/ttyACM0").string());
    EXPECT_EQ(bridge.location(1), (root / "dev/ttyUSB0").string());
    EXPECT_EQ(bridge.location(2), (root / "dev/ttyUSB1").string());

    {
        // The driver's default: closing the port drops DTR and RTS.
        const int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
        ASSERT_GE(slave, 0);
        termios settings{};
        ASSERT_EQ(::tcgetattr(slave, &settings), 0);
        settings.c_cflag |= HUPCL;
        ASSERT_EQ(::tcsetattr(slave, TCSANOW, &settings), 0);
        ::close(slave);
    }
    EXPECT_EQ(bridge.open(1), kInvalidBridgeHandle) << "no /dev/ttyUSB0 in the fake tree";
    EXPECT_NE(bridge.lastError().find("ttyUSB0"), std::string::npos);
    const BridgeHandle handle = bridge.open(2);
    ASSERT_NE(handle, kInvalidBridgeHandle);
    EXPECT_EQ(bridge.description(handle), "ZeLMOvarne");
    termios settings{};
    ASSERT_EQ(::tcgetattr(handle, &settings), 0);
    EXPECT_EQ(settings.c_cflag & HUPCL, 0u) << "closing the trainer's port keeps its lamp lines";
    bridge.close(handle);
}

TEST_F(FakeSystem, MissingSysfsMeansNoBridges) {
    TtyBridge bridge((root / "nothing").string(), (root / "dev").string());
    EXPECT_EQ(bridge.deviceCount(), 0);
}

TEST_F(FakeSystem, LinkFeedsWhatTheTrainerSendsAndNoticesTheUnplug) {
    TtyBridge bridge((root / "sys").string(), (root / "dev").string());
    auto store = std::make_unique<SessionStore>();
    ResponseStateMachine machine(*store);
    DeviceLink link(bridge, machine);
    RunStatus status;
    status.checkMode = 1;
    status.arm();
    ASSERT_TRUE(link.startLink(status)) << link.lastError();

    std::vector<std::uint8_t> bytes(3000, 255);
    bytes[2900] = 0x3D;  // fewer than 996 fillers follow: it stays on display
    // The trainer streams all the time; the reader purges what came before it started.
    bool shown = false;
    for (int i = 0; i < 200 && !shown; ++i) {
        send(bytes);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        shown = status.lastSample.load() == 0x3D;
    }
    EXPECT_TRUE(shown) << "the byte crossed the pseudo-terminal and reached the state machine";

    ::close(master);  // the trainer is unplugged
    master = -1;
    bool failed = false;
    for (int i = 0; i < 2000 && !failed; ++i) {
        failed = link.hasFailed();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(failed);
    link.stopLink();
    EXPECT_FALSE(link.isStarted());
}

TEST(TtyOpenErrors, PermissionProblemNamesTheDialoutGroup) {
    const fs::path dir = fs::temp_directory_path() / ("zvarne-perm-" + std::to_string(::getpid()));
    fs::create_directories(dir / "sys/class/tty/ttyUSB0");
    fs::create_directories(dir / "dev");
    std::ofstream(dir / "dev/ttyUSB0") << "";
    fs::permissions(dir / "dev/ttyUSB0", fs::perms::none);
    TtyBridge bridge((dir / "sys").string(), (dir / "dev").string());
    ASSERT_EQ(bridge.deviceCount(), 1);
    const BridgeHandle handle = bridge.open(0);
    if (handle != kInvalidBridgeHandle) {
        bridge.close(handle);
        fs::remove_all(dir);
        GTEST_SKIP() << "running with rights that ignore file permissions";
    }
    EXPECT_NE(bridge.lastError().find("dialout"), std::string::npos) << bridge.lastError();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace zvarne::engine

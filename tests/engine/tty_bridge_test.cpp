/*
 * Runs TtyBridge against a made-up sysfs tree and /dev folder in the temporary directory, so that
 * no serial hardware is needed. The bridge is given both roots when it is built, and the ports it
 * opens are links to pseudo-terminals whose master ends the tests hold: what a test writes to a
 * master, the bridge's port receives. Ports are addressed by their index in name order, and the
 * tests that use an index ask for deviceCount() first. Two tests put a DeviceLink with its state
 * machine on top and follow bytes, locks and the loss of the port from there.
 */
#include "engine/tty_bridge.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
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
        // The process id and the test name keep runs that happen side by side out of each other's
        // tree.
        root = fs::temp_directory_path() / ("zvarne-tty-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier process with the same id may have left a tree behind, and create_symlink()
        // would fail on its old entries.
        fs::remove_all(root);
        // The ports are added neither in name order nor with USB paths that follow it: ttyACM0
        // comes last at 1-3, yet must be listed at index 0, before ttyUSB0 at 1 and ttyUSB1 at 2.
        addUsbPort("ttyUSB0", "1-1", "FT232R USB UART");
        addUsbPort("ttyUSB1", "1-2", "ZeLMOvarne");
        // Its product differs from that of ttyUSB1 only in letter case, and it gets no entry in
        // /dev, so opening it fails.
        addUsbPort("ttyACM0", "1-3", "zelmovarne");
        fs::create_directories(root / "sys/class/tty/ttyS0");  // no device behind it: not a USB bridge
        fs::create_directories(root / "dev");

        master = openPseudoTerminal("ttyUSB1");
        otherMaster = openPseudoTerminal("ttyUSB0");
    }
    void TearDown() override {
        // A test that closes the master itself sets it to -1. Closing the old number again could
        // hit a descriptor that has been reused since.
        if (master >= 0) ::close(master);
        if (otherMaster >= 0) ::close(otherMaster);
        fs::remove_all(root);
    }

    // A pseudo-terminal whose other end stands in /dev under the given name.
    int openPseudoTerminal(const std::string& name) {
        // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of the test
        // process, which would otherwise get a hang-up signal when the master closes.
        const int fd = ::posix_openpt(O_RDWR | O_NOCTTY);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::grantpt(fd), 0);
        // The other end cannot be opened before it is unlocked, so this comes before the name is
        // handed out.
        EXPECT_EQ(::unlockpt(fd), 0);
        fs::create_symlink(::ptsname(fd), root / "dev" / name);
        return fd;
    }

    // Whether the port's tty is in exclusive mode, as a second program would find it.
    static bool isExclusive(int masterFd) {
        // O_NONBLOCK avoids a wait for a carrier. A process without administrator rights is
        // refused with EBUSY by an exclusive terminal. Root gets through, so for root the flag
        // itself is queried below.
        const int fd = ::open(::ptsname(masterFd), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (fd < 0) return errno == EBUSY;
        int exclusive = 0;
        ::ioctl(fd, TIOCGEXCL, &exclusive);
        ::close(fd);
        return exclusive != 0;
    }

    // Builds the part of sysfs that leads from a tty to its USB device. For ttyUSB1 on 1-2 the
    // class entry's device link points to usb1/1-2/1-2:1.0/ttyUSB1, and the product string lies
    // two levels above that, in usb1/1-2.
    void addUsbPort(const std::string& name, const std::string& usbDevice, const std::string& product) {
        const fs::path device = root / "sys/devices/usb1" / usbDevice;
        const fs::path port = device / (usbDevice + ":1.0") / name;
        fs::create_directories(port);
        std::ofstream(device / "product") << product << "\n";
        fs::create_directories(root / "sys/class/tty" / name);
        fs::create_directory_symlink(port, root / "sys/class/tty" / name / "device");
    }

    // A short write counts as a failure too. The assertion leaves only this helper, so the calling
    // test runs on after it.
    void send(const std::vector<std::uint8_t>& bytes) {
        ASSERT_EQ(::write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    fs::path root;
    int master = -1;       // the trainer, ttyUSB1
    int otherMaster = -1;  // another program's board, ttyUSB0
};

TEST_F(FakeSystem, ListsUsbSerialPortsByNameWithTheirProductStrings) {
    TtyBridge bridge((root / "sys").string(), (root / "dev").string());
    // The class folder has four entries; ttyS0 must not be counted.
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
        // The setting outlives this descriptor because the master keeps the terminal alive. The
        // bridge therefore meets HUPCL switched on, and the check after open(2) shows that the
        // bridge cleared it.
        ASSERT_EQ(::tcsetattr(slave, TCSANOW, &settings), 0);
        ::close(slave);
    }
    // The product file ends in a newline, which must not be part of the description.
    EXPECT_EQ(bridge.description(0), "zelmovarne");
    EXPECT_EQ(bridge.description(1), "FT232R USB UART");
    EXPECT_EQ(bridge.description(2), "ZeLMOvarne");
    // This failure has to come before open(2): it leaves the reason that the successful open must
    // then clear.
    EXPECT_EQ(bridge.open(0), kInvalidBridgeHandle) << "no /dev/ttyACM0 in the fake tree";
    EXPECT_NE(bridge.lastError().find("ttyACM0"), std::string::npos);
    const BridgeHandle handle = bridge.open(2);
    ASSERT_NE(handle, kInvalidBridgeHandle);
    EXPECT_EQ(bridge.lastError(), "") << "a successful open clears the earlier reason";
    termios settings{};
    // The handle is the port's file descriptor, so the terminal calls work on it directly.
    ASSERT_EQ(::tcgetattr(handle, &settings), 0);
    EXPECT_EQ(settings.c_cflag & HUPCL, 0u) << "closing the trainer's port keeps its lamp lines";
    bridge.close(handle);
}

TEST_F(FakeSystem, LatencyTimerIsReadFromTheDriverWhereItHasOne) {
    std::ofstream(root / "sys/devices/usb1/1-2/1-2:1.0/ttyUSB1/latency_timer") << "16\n";
    std::ofstream(root / "sys/devices/usb1/1-1/1-1:1.0/ttyUSB0/latency_timer") << "garbage\n";
    TtyBridge bridge((root / "sys").string(), (root / "dev").string());
    ASSERT_EQ(bridge.deviceCount(), 3);
    EXPECT_EQ(bridge.latencyTimerMs(2), 16) << "the trainer's bridge";
    EXPECT_EQ(bridge.latencyTimerMs(1), -1) << "an unreadable value is not a value";
    EXPECT_EQ(bridge.latencyTimerMs(0), -1) << "a driver without the attribute";
    // Indexes run from 0 to 2 here, so 3 is one past the end and must give -1 like an absent
    // value.
    EXPECT_EQ(bridge.latencyTimerMs(3), -1);

    // The same bridge is asked again without a new deviceCount(), so a value remembered from the
    // first reading would show up as 16.
    std::ofstream(root / "sys/devices/usb1/1-2/1-2:1.0/ttyUSB1/latency_timer") << "1\n";
    EXPECT_EQ(bridge.latencyTimerMs(2), 1) << "read as it is now, as the udev rule or a user changes it";
}

TEST_F(FakeSystem, StartingTheLinkLeavesEveryOtherPortAlone) {
    // Opened before the link starts, so that the settings it finds are the untouched ones to
    // compare with.
    const int other = ::open(::ptsname(otherMaster), O_RDWR | O_NOCTTY);
    ASSERT_GE(other, 0);
    termios before{};
    ASSERT_EQ(::tcgetattr(other, &before), 0);

    TtyBridge bridge((root / "sys").string(), (root / "dev").string());
    auto store = std::make_unique<SessionStore>();
    ResponseStateMachine machine(*store);
    DeviceLink link(bridge, machine);
    RunStatus status;
    ASSERT_TRUE(link.startLink(status)) << link.lastError();

    EXPECT_FALSE(isExclusive(otherMaster)) << "the other board is not locked";
    // A flock() lock belongs to the open file, not to the process, so a lock taken by the link
    // would refuse this one although both are in the same process.
    EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0) << "nor held by an advisory lock";
    termios after{};
    ASSERT_EQ(::tcgetattr(other, &after), 0);
    EXPECT_EQ(after.c_cflag, before.c_cflag) << "nor reconfigured";
    link.stopLink();
    ::close(other);
}

// Two programs, two bridges on the same trainer: one has it, the other is told
// so, and a stop hands it back.
TEST_F(FakeSystem, TheTrainerBelongsToOneProgramUntilItsStop) {
    TtyBridge first((root / "sys").string(), (root / "dev").string());
    TtyBridge second((root / "sys").string(), (root / "dev").string());
    ASSERT_EQ(first.deviceCount(), 3);
    ASSERT_EQ(second.deviceCount(), 3);

    const BridgeHandle held = first.open(2);
    ASSERT_NE(held, kInvalidBridgeHandle) << first.lastError();
    // Both bridges live in one process, and root may open an exclusive terminal. There the refusal
    // has to rest on something else, and a record lock by fcntl() would not do, since it never
    // conflicts within a process.
    EXPECT_EQ(second.open(2), kInvalidBridgeHandle) << "even with rights that pass the exclusive mode";
    EXPECT_NE(second.lastError().find("in use by another program"), std::string::npos) << second.lastError();

    first.close(held);
    // The mode belongs to the terminal and not to the descriptor, and the master keeps the
    // terminal alive, so it has to be gone although the terminal is not.
    EXPECT_FALSE(isExclusive(master)) << "the exclusive mode ends with the close";
    const BridgeHandle again = second.open(2);
    EXPECT_NE(again, kInvalidBridgeHandle) << second.lastError();
    EXPECT_EQ(second.lastError(), "");
    second.close(again);

    // The same program starting again after a stop.
    const BridgeHandle restart = first.open(2);
    EXPECT_NE(restart, kInvalidBridgeHandle) << first.lastError();
    first.close(restart);
}

TEST_F(FakeSystem, MissingSysfsMeansNoBridges) {
    // The /dev folder still holds two ports, so the count of 0 shows that the list comes from
    // sysfs alone.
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
    // Only 99 fillers follow it in its own block, but the next block brings 2900 more before the
    // next 0x3D. The value is therefore looked for after each block, before another is sent.
    bytes[2900] = 0x3D;  // fewer than 996 fillers follow: it stays on display
    // The trainer streams all the time; the reader purges what came before it started.
    bool shown = false;
    // A block that arrives before the purge is lost, hence the repeats, for two seconds or a
    // little more if the byte never shows.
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
    // Stopping must also work after a failure. It comes while status still exists: status is
    // declared after link and so is destroyed before it.
    link.stopLink();
    EXPECT_FALSE(link.isStarted());
}

TEST(TtyOpenErrors, PermissionProblemNamesTheUdevRuleAndTheDialoutGroup) {
    const fs::path dir = fs::temp_directory_path() / ("zvarne-perm-" + std::to_string(::getpid()));
    // Unlike the ports of FakeSystem this one has no device link, and it must still be listed.
    fs::create_directories(dir / "sys/class/tty/ttyUSB0");
    fs::create_directories(dir / "dev");
    // A plain file is enough, since the open is refused on its permissions before its kind
    // matters.
    std::ofstream(dir / "dev/ttyUSB0") << "";
    fs::permissions(dir / "dev/ttyUSB0", fs::perms::none);
    TtyBridge bridge((dir / "sys").string(), (dir / "dev").string());
    ASSERT_EQ(bridge.deviceCount(), 1);
    const BridgeHandle handle = bridge.open(0);
    if (handle != kInvalidBridgeHandle) {
        bridge.close(handle);
        // There is no fixture to clean up, and GTEST_SKIP() returns from the test, so the tree is
        // removed on this path as well.
        fs::remove_all(dir);
        GTEST_SKIP() << "running with rights that ignore file permissions";
    }
    EXPECT_NE(bridge.lastError().find("dialout"), std::string::npos) << bridge.lastError();
    EXPECT_NE(bridge.lastError().find("/usr/lib/udev/rules.d/60-zvarne-trainer.rules"), std::string::npos)
        << bridge.lastError();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace zvarne::engine

/*
 * Checks how the link finds the trainer's port, reads its bytes on a thread of its own, feeds them
 * to the state machine and drives the lamp through the DTR and RTS lines. A recording bridge
 * replaces the driver and logs its calls as text; "after N" in a lamp call is the number of bytes
 * read by then, which ties the lamp to an exact sample. Since the reader keeps its own pace, tests
 * wait for a condition with a time limit, and stop the link before they compare a complete log.
 */
#include "engine/device_link.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "tests/support/recording_bridge.h"
#include "tests/support/sample_stream.h"

namespace zvarne::engine {
namespace {

using testing::RecordingBridge;
using Calls = std::vector<std::string>;

// The reader thread appends while the test thread polls size(), so both take the lock. The bytes
// themselves are compared directly only once the link has stopped.
class CollectingTap final : public SampleTap {
public:
    void onSamples(const std::uint8_t* bytes, int count) override {
        std::lock_guard lock(mutex);
        seen.insert(seen.end(), bytes, bytes + count);
    }
    std::size_t size() const {
        std::lock_guard lock(mutex);
        return seen.size();
    }
    // Mutable because size() is const and still has to lock.
    mutable std::mutex mutex;
    std::vector<std::uint8_t> seen;
};

// Waits (bounded) until the condition holds; the reader thread works on its own pace.
template <typename Condition>
bool eventually(Condition condition) {
    // Up to 2000 rounds of at least 1 ms give the reader about two seconds before the test fails.
    for (int i = 0; i < 2000; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Checks once more after the last sleep, so a condition met during that sleep is not reported
    // as a timeout.
    return condition();
}

class LinkFixture : public ::testing::Test {
protected:
    // The trainer sits between two other ports, so its index is 1 and a link that simply took the
    // first or the last port would show up in the log.
    explicit LinkFixture(std::vector<std::string> descriptions = {"FT232R USB UART", "ZeLMOvarne", "Other"})
        : bridge(std::move(descriptions)) {}

    // The reader's own first calls (purge, lamp off) are made by then, so a
    // log cleared afterwards holds only what the test does.
    [[nodiscard]] bool readerSettled() const {
        // Waits are filtered out because the reader goes on waiting all the time and a wait would
        // nearly always be the last entry. The text ends in 0, so this works only before any byte
        // is queued.
        return eventually([&] {
            const Calls calls = bridge.callsWithoutWaits();
            return !calls.empty() && calls.back() == "setRts after 0";
        });
    }

    // The order of these members matters. machine is built from *store, and link, declared last,
    // is destroyed first, while the machine, bridge and status it works with still exist.
    std::unique_ptr<SessionStore> store = std::make_unique<SessionStore>();
    ResponseStateMachine machine{*store};
    RecordingBridge bridge;
    RunStatus status;
    DeviceLink link{bridge, machine};
};

TEST_F(LinkFixture, OpensOnlyTheTrainersPortOncePerStart) {
    ASSERT_TRUE(link.startLink(status));
    ASSERT_TRUE(readerSettled());
    // Stopping before the log is copied makes it final, with the closing call included.
    link.stopLink();
    const Calls calls = bridge.callsWithoutWaits();
    const auto made = [&](const std::string& call) { return std::count(calls.begin(), calls.end(), call); };
    EXPECT_EQ(made("open 1"), 1) << "the trainer's port, once";
    EXPECT_EQ(made("open 0") + made("open 2"), 0) << "no other port is opened";
    for (const char* setting : {"baud 1 23040", "8N1 1", "lowLatency 1"}) EXPECT_EQ(made(setting), 1) << setting;
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "close 1") << "closed when the link stops";
}

TEST_F(LinkFixture, StartResetsTheStatusBeforeLookingForTheDevice) {
    // Values as an earlier run could leave them. The start below fails, yet it must reset them all
    // the same.
    status.done = 1;
    status.startReady = 1;
    status.lastSample = 7;
    RecordingBridge none({});
    DeviceLink absent(none, machine);
    EXPECT_FALSE(absent.startLink(status));
    EXPECT_EQ(status.done.load(), 0);
    EXPECT_EQ(status.startReady.load(), 0);
    EXPECT_EQ(status.lastSample.load(), 255);
    EXPECT_FALSE(absent.isStarted());
    // With no ports the count is the only call: no description is asked for and nothing is opened.
    EXPECT_EQ(none.calls(), Calls{"count"});
}

class CaseOfDescription : public LinkFixture {
protected:
    // Two descriptions differ only in case and the third only by a trailing space, so neither
    // folding nor trimming may make a match.
    CaseOfDescription() : LinkFixture({"zelmovarne", "ZELMOVARNE", "ZeLMOvarne "}) {}
};

TEST_F(CaseOfDescription, OnlyTheExactDescriptionMatches) {
    EXPECT_FALSE(link.startLink(status));
    EXPECT_FALSE(link.isStarted());
    for (const std::string& call : bridge.calls()) EXPECT_NE(call.rfind("open", 0), 0u) << call;
}

// Why a start failed names the present cause only.
TEST_F(LinkFixture, StartFailureNamesThePresentCauseOnly) {
    bridge.refuseOpen(1, "ZeLMOvarne is in use by another program.");
    EXPECT_FALSE(link.startLink(status));
    EXPECT_EQ(link.lastError(), "ZeLMOvarne is in use by another program.");
    // The port was found but is in use, which is a different report from finding no trainer.
    EXPECT_FALSE(link.noTrainerFound());

    // An empty reason lifts the refusal. The successful start must then also remove the earlier
    // error text.
    bridge.refuseOpen(1, {});
    ASSERT_TRUE(link.startLink(status));
    EXPECT_EQ(link.lastError(), "");
    link.stopLink();

    bridge.refuseOpen(1, "busy");
    EXPECT_FALSE(link.startLink(status));
    bridge.unplugAll();
    EXPECT_FALSE(link.startLink(status));
    EXPECT_EQ(link.lastError().rfind("No trainer was found", 0), 0u)
        << "an unplugged trainer is not the earlier busy port";
    EXPECT_TRUE(link.noTrainerFound());
}

TEST_F(LinkFixture, SecondStartIsRefusedAndTheFirstKeepsRunning) {
    ASSERT_TRUE(link.startLink(status));
    ASSERT_TRUE(readerSettled());
    // Cleared only once the reader has settled; otherwise its own purge and lamp calls could land
    // in the log and be blamed on the refused start.
    bridge.clearCalls();
    RunStatus other;
    EXPECT_FALSE(link.startLink(other));
    EXPECT_TRUE(bridge.callsWithoutWaits().empty()) << "a refused start touches no bridge";
    EXPECT_TRUE(link.isStarted());
    bridge.queueBatch({0x05});
    status.checkMode = 1;
    status.arm();
    EXPECT_TRUE(eventually([&] { return status.lastSample.load() == 5; })) << "the first start still feeds";
    link.stopLink();
}

TEST_F(LinkFixture, StopAndLampCallsWhenNotStartedMakeNoBridgeCall) {
    link.stopLink();
    link.setStimulusLines(LampCode::LampLunge);
    EXPECT_TRUE(bridge.calls().empty());
}

TEST_F(LinkFixture, QueueIsReadInChunksOf1024AndFedInOrder) {
    CollectingTap tap;
    // The tap is set before the start, so it sees the stream from its first byte.
    link.setTap(&tap);
    std::vector<std::uint8_t> bytes(2500);
    // The cast keeps the low eight bits: i = 37 gives 259, stored as 3.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
    bytes.back() = 0x2C;
    status.checkMode = 1;
    status.arm();
    ASSERT_TRUE(link.startLink(status));
    bridge.queueBatch(bytes);
    ASSERT_TRUE(eventually([&] { return tap.size() == 2500; }));
    link.stopLink();

    Calls reads;
    for (const std::string& call : bridge.calls())
        if (call.rfind("read", 0) == 0) reads.push_back(call);
    // 2500 bytes make two full chunks of 1024 and a rest of 452. The second number is how many
    // bytes were read before the chunk.
    EXPECT_EQ(reads, (Calls{"read 1024 at 0", "read 1024 at 1024", "read 452 at 2048"}));
    EXPECT_EQ(tap.seen, bytes);
    EXPECT_EQ(status.lastSample.load(), 0x2C) << "every byte reached the state machine";
}

struct LampCase {
    LampCode code;
    Calls lines;
};

class LampLines : public LinkFixture, public ::testing::WithParamInterface<LampCase> {};

TEST_P(LampLines, EachCodeIsDtrThenRts) {
    ASSERT_TRUE(link.startLink(status));
    ASSERT_TRUE(readerSettled());
    bridge.clearCalls();
    link.setStimulusLines(GetParam().code);
    // DTR has to come before RTS, since the whole list is compared in order.
    EXPECT_EQ(bridge.callsWithoutWaits(), GetParam().lines);
    bridge.clearCalls();
    link.stopLink();
}

// Each lamp code is one combination of the two lines: Lunge clears both, off sets both, and the
// other two differ in which one is cleared. A value outside the enumeration must leave the lines
// alone, so its list is empty.
INSTANTIATE_TEST_SUITE_P(Link, LampLines,
                         ::testing::Values(LampCase{LampCode::LampLunge, {"clrDtr after 0", "clrRts after 0"}},
                                           LampCase{LampCode::LampNoReaction, {"clrDtr after 0", "setRts after 0"}},
                                           LampCase{LampCode::LampBounceAndLunge, {"setDtr after 0", "clrRts after 0"}},
                                           LampCase{LampCode::LampOff, {"setDtr after 0", "setRts after 0"}},
                                           LampCase{static_cast<LampCode>(7), {}}));

TEST_F(LinkFixture, StopIsHonouredWhileTheTrainerIsSilent) {
    ASSERT_TRUE(link.startLink(status));
    // Longer than the 20 ms allowed for one wait, so the reader has to get through silence before
    // it is told to stop.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    link.stopLink();  // would block for ever on a wait without a time limit
    EXPECT_FALSE(link.isStarted());
    EXPECT_GT(bridge.longestWait().count(), 0);
    EXPECT_LE(bridge.longestWait().count(), 20) << "each wait is bounded";
}

TEST_F(LinkFixture, UnpluggedTrainerEndsTheReaderAndIsReported) {
    ASSERT_TRUE(link.startLink(status));
    EXPECT_FALSE(link.hasFailed());
    bridge.fail();
    EXPECT_TRUE(eventually([&] { return link.hasFailed(); }));
    EXPECT_TRUE(link.isStarted()) << "the link stays for the user interface to stop";
    link.stopLink();
    EXPECT_FALSE(link.isStarted());
    // Stopping keeps the failure report, so it can still be read afterwards.
    EXPECT_TRUE(link.hasFailed());
    RecordingBridge fresh({"ZeLMOvarne"});
    DeviceLink again(fresh, machine);
    ASSERT_TRUE(again.startLink(status));
    EXPECT_FALSE(again.hasFailed()) << "a new start clears the report";
    again.stopLink();
}

// The lamp follows the phase on the reader thread, byte for byte.
TEST_F(LinkFixture, LampLightsRightAfterTheOnsetByteAndGoesOffWithTheAnswer) {
    store->currentSerie = 0;
    // Until the onset the third field holds the delay and the fourth the scheduled action; the
    // results later take their place.
    store->series[0].tests[0] = TestRecord{0, 0, 300, 2, 0};  // Bounce and Lunge after 300 ms
    status.testLimit = 1;
    status.phase = static_cast<std::int32_t>(Phase::AwaitStart);
    ASSERT_TRUE(link.startLink(status));
    status.arm();

    testing::SampleStream s;
    s.toOnset(300);                                           // bytes 1..1301; the onset is byte 1301
    s.moveAt(100).add(5, s.moving(true)).add(1, s.touch(7));  // touch is byte 1301 + 106
    // The first of these closes the test and raises testCount, and the next one finds the limit
    // reached.
    s.raw(3, 0);
    for (std::uint8_t b : s.bytes()) bridge.queueBatch({b});  // one byte per wake-up: calls show the byte
    ASSERT_TRUE(eventually([&] { return store->series[0].testCount.load() == 1; }));
    link.stopLink();

    Calls lines;
    for (const std::string& call : bridge.calls())
        if (call.find("Dtr") != std::string::npos || call.find("Rts") != std::string::npos) lines.push_back(call);
    // The onset is byte 1 + 1000 + 300 = 1301, and the touch comes 100 + 5 + 1 = 106 bytes later,
    // at 1407. The exact match also shows that stopLink repeats no lamp call when the lamp is
    // already off.
    EXPECT_EQ(lines, (Calls{"setDtr after 0", "setRts after 0",           // off when the serie starts
                            "setDtr after 1301", "clrRts after 1301",     // Bounce and Lunge at the onset
                            "setDtr after 1407", "setRts after 1407"}));  // off with the touch
    EXPECT_EQ(store->series[0].tests[0].actionCode, 2);
}

TEST_F(LinkFixture, StopDuringAStimulusSwitchesTheLampOff) {
    store->currentSerie = 0;
    store->series[0].tests[0] = TestRecord{0, 0, 100, 1, 0};
    status.testLimit = 1;
    ASSERT_TRUE(link.startLink(status));
    status.arm();
    testing::SampleStream s;
    s.toOnset(100);
    bridge.queueBatch(s.bytes());
    ASSERT_TRUE(eventually([&] { return status.currentPhase() == Phase::Stimulus; }));
    // The phase can be seen before the lamp calls are logged, so waiting for the phase alone is
    // not enough. RTS is the second call of the pair, so its entry means that DTR was switched as
    // well.
    ASSERT_TRUE(eventually([&] {
        const Calls calls = bridge.callsWithoutWaits();
        return std::find(calls.begin(), calls.end(), "clrRts after 1101") != calls.end();  // Lunge lit
    }));
    link.stopLink();
    const Calls calls = bridge.callsWithoutWaits();
    ASSERT_GE(calls.size(), 3u);
    // The onset is byte 1 + 1000 + 100 = 1101. Both lines must be set before the port closes,
    // because they cannot be driven afterwards.
    EXPECT_EQ(calls[calls.size() - 3], "setDtr after 1101");
    EXPECT_EQ(calls[calls.size() - 2], "setRts after 1101");
    EXPECT_EQ(calls.back(), "close 1");
}

}  // namespace
}  // namespace zvarne::engine

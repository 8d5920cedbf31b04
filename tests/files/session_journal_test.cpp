/*
 * Checks that a session can be rebuilt from its journal after damage. The journal is an 8-byte tag
 * followed by frames: a whole session, the starts of its series, tests appended later, and traces.
 * Reading goes through the frames in order; a later whole session replaces what came before it,
 * and tests and traces add to the session in force. The tests write a journal through
 * SessionJournal, change its bytes at known frame positions and compare the session, the traces
 * and the number of passed-over frames that come back.
 */
#include "files/session_journal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>

#include "files/atomic_file.h"
#include "tests/support/temporary_folder.h"

namespace zvarne::files {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Where a frame's fields lie from its start: marker, length, payload CRC, header CRC, payload.
constexpr std::size_t kLengthAt = 4;
constexpr std::size_t kPayloadCheckAt = 8;
constexpr std::size_t kHeaderCheckAt = 12;
// With the 8-byte tag in front, the first frame's payload begins at byte 24.
constexpr std::size_t kPayloadAt = 16;

// A session with one empty serie and no start time, saved to a journal in the test's own folder.
// Tests change the session along with what they write, so that it can serve as the expected
// result.
class Journal : public testing::TemporaryFolder {
protected:
    void SetUp() override {
        TemporaryFolder::SetUp();
        session.setupName = "Custom";
        session.series.push_back({"Serie 1", {}});
        session.subject.name = "Fencer A";
    }
    std::string path() const { return TemporaryFolder::path("session.journal"); }
    // Records differ by index: test(0) is {200, 300, 5, 1, 0} and test(7) is {207, 307, 5, 1, 0}.
    // A lost, doubled or swapped test therefore shows in a comparison.
    static engine::TestRecord test(std::int32_t i) { return {200 + i, 300 + i, 5, 1, 0}; }
    Bytes bytes() const { return ReadWholeFile(path(), 1 << 20).bytes; }

    SessionData session;
};

TEST_F(Journal, RecoversTheLastSessionWithEveryTestAppendedAfterIt) {
    SessionJournal journal(path());
    session.series[0].startTime = 1700000000;
    ASSERT_TRUE(journal.writeSession(session));
    const engine::TestRecord first[] = {test(0), test(1)};
    // The arguments are the serie, the index of the first record within that serie, and the
    // records; the next call continues at index 2 because two records came before it.
    ASSERT_TRUE(journal.appendTests(0, 0, first));
    const engine::TestRecord third[] = {test(2)};
    ASSERT_TRUE(journal.appendTests(0, 2, third));
    session.series.push_back({"Serie 2", {}, 1700000300});  // the next serie starts, with its own start
    // A whole session must hold the tests appended so far, since on reading it replaces them along
    // with the session before it.
    session.series[0].tests = {test(0), test(1), test(2)};
    ASSERT_TRUE(journal.writeSession(session));
    const engine::TestRecord next[] = {test(7)};
    ASSERT_TRUE(journal.appendTests(1, 0, next));

    const RecoveredJournal recovered = RecoverJournal(path());
    ASSERT_TRUE(recovered.session) << recovered.why;
    // The last append came after the last whole session, so the expected session takes that test
    // by hand.
    session.series[1].tests = {test(7)};
    EXPECT_EQ(*recovered.session, session);
    EXPECT_EQ(recovered.skippedFrames, 0u);
}

// A session with a known start is written as two frames, the session and then the starts. Damage
// to the second must leave the session and its tests intact and only turn the start into 0.
TEST_F(Journal, DamagedSerieStartsCostOnlyThemselves) {
    session.series[0].startTime = 1700000000;
    {
        SessionJournal journal(path());
        ASSERT_TRUE(journal.writeSession(session));
        const engine::TestRecord first[] = {test(0)};
        ASSERT_TRUE(journal.appendTests(0, 0, first));
    }
    // Changed in memory and read through RecoverJournalBytes, so the file on disk stays as it was
    // written.
    Bytes damaged = bytes();
    // The starts' frame follows the session's (after the journal's 8-byte tag).
    const std::size_t sessionLength = damaged[8 + kLengthAt] + std::size_t{damaged[8 + kLengthAt + 1]} * 256;
    // Adds up the length field's two low bytes, low byte first, which is enough for a session
    // frame below 65536 bytes. The frame behind it starts after the tag, the 16-byte frame header
    // and that payload.
    const std::size_t startsAt = 8 + kPayloadAt + sessionLength;
    // Makes sure that the frame found is the starts' one; damage to another frame would test
    // something else.
    ASSERT_EQ(damaged.at(startsAt + kPayloadAt), 'P');
    damaged[startsAt + kPayloadAt + 12] ^= 0x10;
    const RecoveredJournal recovered = RecoverJournalBytes(damaged);
    ASSERT_TRUE(recovered.session) << recovered.why;
    EXPECT_EQ(recovered.skippedFrames, 1u);
    EXPECT_EQ(recovered.session->series[0].startTime, 0) << "not known, never another serie's";
    EXPECT_EQ(recovered.session->series[0].tests, std::vector<engine::TestRecord>{test(0)});
}

// The file a session came from and its entry in the history travel with it:
// each whole session carries its own origin, a later one without any none.
TEST_F(Journal, TheOriginGoesWithTheSessionItWasWrittenWith) {
    const SessionOrigin monday{"/data/1_Fencer A/monday.vrn", "0123456789abcdef0123456789abcdef"};
    {
        SessionJournal journal(path());
        ASSERT_TRUE(journal.writeSession(session, monday));
        // The tests appended after the session do not disturb the origin, which belongs to the
        // whole session before them.
        const engine::TestRecord first[] = {test(0)};
        ASSERT_TRUE(journal.appendTests(0, 0, first));
    }
    RecoveredJournal recovered = RecoverJournal(path());
    ASSERT_TRUE(recovered.session) << recovered.why;
    EXPECT_EQ(recovered.origin, monday);
    EXPECT_EQ(recovered.session->series[0].tests.size(), 1u);
    EXPECT_EQ(recovered.skippedFrames, 0u);

    {
        SessionJournal journal(path());
        ASSERT_TRUE(journal.writeSession(session, monday));
        // Written without an origin after one that had it: the result must be empty and not fall
        // back to the earlier value.
        ASSERT_TRUE(journal.writeSession(session));  // a new session, in no file yet
    }
    recovered = RecoverJournal(path());
    ASSERT_TRUE(recovered.session);
    EXPECT_TRUE(recovered.origin.empty());
}

// A session and twelve frames of one test each, as a serie journals them;
// `frameAt[i]` is where frame i begins (frame 0 is the session).
class DamagedJournal : public Journal {
protected:
    void SetUp() override {
        Journal::SetUp();
        SessionJournal journal(path());
        ASSERT_TRUE(journal.writeSession(session));
        for (std::int32_t i = 0; i < kTests; ++i) {
            // The file's size before an append is where the next frame will begin, which relies on
            // each append having reached the file when it returns.
            frameAt.push_back(static_cast<std::size_t>(fs::file_size(path())));
            const engine::TestRecord one[] = {test(i)};
            ASSERT_TRUE(journal.appendTests(0, i, one));
        }
        // The session's frame follows the tag; the last entry is the end.
        frameAt.insert(frameAt.begin(), 8);
        frameAt.push_back(static_cast<std::size_t>(fs::file_size(path())));
    }
    // The session with every test but the `lost` ones, the later ones moved up.
    SessionData without(const std::vector<std::int32_t>& lost) const {
        // The fixture's session has no tests of its own, so the result holds just the tests that
        // survive, in order and without gaps.
        SessionData expected = session;
        for (std::int32_t i = 0; i < kTests; ++i)
            if (std::find(lost.begin(), lost.end(), i) == lost.end()) expected.series[0].tests.push_back(test(i));
        return expected;
    }

    static constexpr std::int32_t kTests = 12;
    std::vector<std::size_t> frameAt;
};

// The lengths and checks of a damaged frame cannot be relied on, so reading has to find the next
// intact frame by its marker. Each case names the tests that are lost and the expected count of
// passed-over frames; the tests after the damage must all come back.
TEST_F(DamagedJournal, EveryFrameButTheDamagedOnesIsRecovered) {
    const auto flip = [](std::size_t frame, std::size_t offset, std::uint8_t bits = 0x01) {
        // XOR turns over just the given bits, so the byte is certain to change whatever it was
        // before. Checked access catches an offset outside the journal.
        return [=](const std::vector<std::size_t>& at, Bytes& bytes) { bytes.at(at[frame] + offset) ^= bits; };
    };
    // Shortens the journal to a point within the given frame, as when writing was broken off
    // there.
    const auto cut = [](std::size_t frame, std::size_t offset) {
        return [=](const std::vector<std::size_t>& at, Bytes& bytes) { bytes.resize(at[frame] + offset); };
    };
    // Frame 2 holds test 1, frame 12 the last test.
    const struct {
        const char* name;
        std::function<void(const std::vector<std::size_t>&, Bytes&)> damage;
        std::vector<std::int32_t> lost;
        std::size_t skipped;
    } cases[] = {
        {"a flipped byte in a test", flip(2, kPayloadAt + 13), {1}, 1},
        {"a flipped byte in the serie number", flip(2, kPayloadAt + 1), {1}, 1},
        {"a flipped marker", flip(2, 0), {1}, 1},
        {"a length grown over the next frames", flip(2, kLengthAt, 0x80), {1}, 1},
        {"a length beyond the end", flip(2, kLengthAt + 3, 0x40), {1}, 1},
        {"a flipped payload check", flip(2, kPayloadCheckAt), {1}, 1},
        {"a flipped header check", flip(2, kHeaderCheckAt), {1}, 1},
        {"the first test frame", flip(1, kPayloadAt + 13), {0}, 1},
        {"two frames apart",
         [&](const std::vector<std::size_t>& at, Bytes& bytes) {
             flip(2, kPayloadAt + 13)(at, bytes);
             flip(7, 0)(at, bytes);
         },
         {1, 6},
         2},
        {"two frames in a row",
         [&](const std::vector<std::size_t>& at, Bytes& bytes) {
             flip(2, kPayloadAt + 13)(at, bytes);
             flip(3, kLengthAt)(at, bytes);
         },
         {1, 2},
         2},
        {"the tail cut inside the marker", cut(12, 2), {11}, 1},
        {"the tail cut inside the length", cut(12, kLengthAt + 2), {11}, 1},
        {"the tail cut inside the payload", cut(12, kPayloadAt + 10), {11}, 1},
        {"the last byte flipped", [](const std::vector<std::size_t>&, Bytes& bytes) { bytes.back() ^= 0x7F; }, {11}, 1},
        {"zeros after the last frame (a power cut)",
         [](const std::vector<std::size_t>&, Bytes& bytes) { bytes.resize(bytes.size() + 4096, 0); },
         {},
         1},
    };
    const Bytes whole = bytes();
    // If the recorded positions did not end at the file's size, the cases would damage other
    // places than their names say.
    ASSERT_EQ(frameAt.back(), whole.size());
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        // A fresh copy for each case, so damage does not add up from one to the next.
        Bytes copy = whole;
        damaged.damage(frameAt, copy);
        const RecoveredJournal recovered = RecoverJournalBytes(copy);
        ASSERT_TRUE(recovered.session) << recovered.why;
        EXPECT_EQ(recovered.session->series.at(0).tests, without(damaged.lost).series[0].tests);
        EXPECT_EQ(recovered.skippedFrames, damaged.skipped);
    }
}

// The first version has no markers: it is read up to its first damaged frame,
// which counts as passed over, and not a frame further.
TEST_F(DamagedJournal, AJournalOfTheFirstVersionIsReadUpToItsFirstDamagedFrame) {
    // The same frames without marker and header check: length, payload CRC, payload.
    Bytes first = {'Z', 'V', 'J', 'O', 'U', 'R', 'N', '1'};
    std::vector<std::size_t> firstAt;
    const Bytes whole = bytes();
    // The last entry of frameAt is the end of the file and no frame, so the loop stops one short
    // and converts 13 frames.
    for (std::size_t frame = 0; frame + 1 < frameAt.size(); ++frame) {
        firstAt.push_back(first.size());
        // Copies the 8 bytes from the length up to the header check, then the payload from byte 16
        // on. The payload check can be taken over unchanged because it covers the payload alone.
        first.insert(first.end(), whole.begin() + static_cast<std::ptrdiff_t>(frameAt[frame] + kLengthAt),
                     whole.begin() + static_cast<std::ptrdiff_t>(frameAt[frame] + kHeaderCheckAt));
        first.insert(first.end(), whole.begin() + static_cast<std::ptrdiff_t>(frameAt[frame] + kPayloadAt),
                     whole.begin() + static_cast<std::ptrdiff_t>(frameAt[frame + 1]));
    }
    const struct {
        const char* name;
        std::function<void(Bytes&)> damage;
        std::int32_t testsRead;
        std::size_t skipped;
    } cases[] = {
        {"whole", [](Bytes&) {}, kTests, 0},
        {"a flipped byte in test 2", [&](Bytes& bytes) { bytes.at(firstAt[3] + 8 + 13) ^= 1; }, 2, 1},
        {"the tail cut short", [&](Bytes& bytes) { bytes.resize(firstAt[12] + 5); }, kTests - 1, 1},
    };
    const std::vector<engine::TestRecord> all = without({}).series[0].tests;
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        Bytes copy = first;
        damaged.damage(copy);
        const RecoveredJournal recovered = RecoverJournalBytes(copy);
        ASSERT_TRUE(recovered.session) << recovered.why;
        EXPECT_EQ(recovered.session->series.at(0).tests,
                  std::vector<engine::TestRecord>(all.begin(), all.begin() + damaged.testsRead));
        EXPECT_EQ(recovered.skippedFrames, damaged.skipped);
    }
}

// A damaged session frame is passed over: the tests after it go to the session
// before it when it holds their serie, and a later session frame replaces both.
TEST_F(Journal, ADamagedSessionFrameIsPassedOver) {
    // Where the second and third whole sessions begin; the first follows the tag and is not
    // damaged in these cases.
    std::vector<std::size_t> sessionAt;
    {
        SessionJournal journal(path());
        ASSERT_TRUE(journal.writeSession(session));
        const engine::TestRecord three[] = {test(0), test(1), test(2)};
        ASSERT_TRUE(journal.appendTests(0, 0, three));
        sessionAt.push_back(static_cast<std::size_t>(fs::file_size(path())));
        // A removal cannot be expressed by appending, so the whole session is written again and
        // later appends count from the shorter list: the next record goes to index 2.
        session.series[0].tests = {test(0), test(2)};  // test 2 was removed
        ASSERT_TRUE(journal.writeSession(session));
        const engine::TestRecord fourth[] = {test(3)};
        ASSERT_TRUE(journal.appendTests(0, 2, fourth));
        sessionAt.push_back(static_cast<std::size_t>(fs::file_size(path())));
        session.series[0].tests.push_back(test(3));
        session.series.push_back({"Serie 2", {}});  // the next serie starts
        ASSERT_TRUE(journal.writeSession(session));
        const engine::TestRecord next[] = {test(4), test(5)};
        ASSERT_TRUE(journal.appendTests(1, 0, next));
    }
    SessionData whole = session;
    whole.series[1].tests = {test(4), test(5)};
    SessionData withoutTheAssignment = whole;
    // Without the last session frame, serie 1 is known only from the tests appended to it. It is
    // added with those tests, and its assignment stays empty.
    withoutTheAssignment.series[1].assignment.clear();
    const struct {
        const char* name;
        std::size_t damagedAt;
        SessionData expected;
        std::size_t skipped;
    } cases[] = {
        // The later whole session holds all the damaged one did: nothing is lost.
        {"the removal, with a later session", sessionAt[0], whole, 0},
        // Serie 2's tests still count; only its assignment was in the damaged frame.
        {"the last session", sessionAt[1], withoutTheAssignment, 1},
    };
    const Bytes written = bytes();
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        Bytes copy = written;
        // Lies within the session's payload, so marker, length and header check stay valid and
        // only the payload check fails.
        copy.at(damaged.damagedAt + kPayloadAt + 20) ^= 0x10;
        const RecoveredJournal recovered = RecoverJournalBytes(copy);
        ASSERT_TRUE(recovered.session) << recovered.why;
        EXPECT_EQ(*recovered.session, damaged.expected);
        EXPECT_EQ(recovered.skippedFrames, damaged.skipped);
    }
}

// A test at index 2147483647 would make the next index overflow a 32-bit number. The frame itself
// is intact, so the refusal comes from the index and not from a check, and the valid frame after
// it must still be used.
TEST_F(Journal, TestsFrameAtTheTopOfInt32IsPassedOver) {
    SessionJournal journal(path());
    ASSERT_TRUE(journal.writeSession(session));
    const engine::TestRecord one[] = {test(0)};
    ASSERT_TRUE(journal.appendTests(0, 2147483647, one)) << "written as asked; refused on reading";
    const engine::TestRecord next[] = {test(1)};
    ASSERT_TRUE(journal.appendTests(0, 0, next));
    const RecoveredJournal recovered = RecoverJournal(path());
    ASSERT_TRUE(recovered.session);
    EXPECT_EQ(recovered.session->series.at(0).tests, std::vector<engine::TestRecord>{test(1)});
    EXPECT_EQ(recovered.skippedFrames, 1u);
}

TEST_F(Journal, WithoutASessionToReadTheProblemIsSaid) {
    SessionJournal journal(path());
    ASSERT_TRUE(journal.writeSession(session));
    const engine::TestRecord one[] = {test(0)};
    ASSERT_TRUE(journal.appendTests(0, 0, one));
    Bytes damagedSession = bytes();
    // Damages the payload of the only session. The frame with the test after it is intact, but
    // there is no session left that could take it.
    damagedSession.at(8 + kPayloadAt + 3) ^= 1;
    // Two kinds of failure are told apart: a valid tag with no frames means that there was no
    // session, while a session that cannot be read, or bytes without the tag, are reported as
    // unreadable. Empty input counts as no journal at all.
    const struct {
        const char* name;
        Bytes bytes;
        JournalProblem problem;
        const char* why;
    } cases[] = {
        {"a first version without frames",
         {'Z', 'V', 'J', 'O', 'U', 'R', 'N', '1'},
         JournalProblem::NoSession,
         "the journal holds no session"},
        {"no frames",
         {'Z', 'V', 'J', 'O', 'U', 'R', 'N', '2'},
         JournalProblem::NoSession,
         "the journal holds no session"},
        {"the only session damaged", damagedSession, JournalProblem::Unreadable,
         "no session in the journal can be read"},
        {"no journal",
         {'n', 'o', 't', ' ', 'o', 'n', 'e', '!', '!'},
         JournalProblem::Unreadable,
         "it is not a Zvarne journal"},
        {"nothing", {}, JournalProblem::Unreadable, "it is not a Zvarne journal"},
    };
    for (const auto& journalCase : cases) {
        SCOPED_TRACE(journalCase.name);
        const RecoveredJournal recovered = RecoverJournalBytes(journalCase.bytes);
        EXPECT_FALSE(recovered.session);
        EXPECT_EQ(recovered.problem, journalCase.problem);
        EXPECT_EQ(recovered.why, journalCase.why);
    }

    journal.remove();
    // After the removal the problem is Missing, which differs from a path that exists but cannot
    // be read, such as the folder created next.
    const RecoveredJournal none = RecoverJournal(path());
    EXPECT_EQ(none.problem, JournalProblem::Missing);
    EXPECT_EQ(none.why, "there is no unfinished session");
    fs::create_directory(path());
    EXPECT_EQ(RecoverJournal(path()).problem, JournalProblem::Unreadable) << "a folder in its place";
}

TEST_F(Journal, RemovedWhenKeptAndKeptAsideWhenDeclined) {
    SessionJournal journal(path());
    ASSERT_TRUE(journal.writeSession(session));
    // Moves the journal to another name and returns the new path. The old path is free afterwards,
    // and the file that was set aside can still be recovered like any other journal.
    const auto aside = journal.keepAside("declined-1");
    ASSERT_TRUE(aside);
    EXPECT_FALSE(fs::exists(path()));
    EXPECT_TRUE(RecoverJournal(*aside).session) << "nothing of it is lost";

    SessionJournal again(path());
    ASSERT_TRUE(again.writeSession(session));
    again.remove();
    EXPECT_FALSE(fs::exists(path()));
}

// A trace as the display tick keeps it, for test `test` of serie 0 with the
// result `result`; its onset says which test it was kept for wherever it ends up.
PackedTrace KeptTrace(std::int32_t test, const engine::TestRecord& result) {
    // The number of samples depends on the test: test 3 has 1203 equal ones and the two at the
    // end, 1205 together. Traces of different tests therefore differ in length as well as in
    // onset.
    std::vector<std::uint8_t> samples(static_cast<std::size_t>(1200 + test), 0xFE);
    samples.push_back(0xFF);
    samples.push_back(0x07);
    // The test's index is given twice, once as its place and once as its onset. The place may
    // change when tests are removed or lost, while the onset stays and identifies the trace. The
    // result's check ties the trace to the record it belongs to.
    return Pack(0, test, test, false, ResultCheck(result), samples);
}

// A trace's place and the test it was kept for.
struct Given {
    std::int32_t place, original;
    bool operator==(const Given&) const = default;
};
// gtest finds this by its name and prints "2 of 3" in a failure message instead of raw bytes.
void PrintTo(const Given& given, std::ostream* os) { *os << given.place << " of " << given.original; }
// Reduces traces to place and origin, so that a failed comparison shows at once which trace went
// where.
std::vector<Given> PlacesOf(const std::vector<PackedTrace>& traces) {
    std::vector<Given> places;
    for (const PackedTrace& trace : traces) places.push_back({trace.test, trace.onset});
    return places;
}

class JournalTraces : public Journal {
protected:
    // The parameter has the same name as the fixture's function and hides it, hence the qualified
    // call.
    static PackedTrace traceOf(std::int32_t test) { return KeptTrace(test, Journal::test(test)); }
    // The trace of test `original`, given to the test now at `place`.
    static PackedTrace movedTo(std::int32_t place, std::int32_t original) {
        // Changes only the place. Onset, check and samples stay those of the original test, which
        // is what recovery must return after tests have moved up.
        PackedTrace trace = traceOf(original);
        trace.test = place;
        return trace;
    }
};

// Traces can come with a whole session or in a frame of their own after their tests. Here 3 is
// appended before 2, and they come back in the order in which they were written, not sorted by
// test.
TEST_F(JournalTraces, WrittenWithTheSessionOrAfterTheirTestsTheyComeBack) {
    session.series[0].tests = {test(0), test(1)};
    SessionJournal journal(path());
    const std::vector<PackedTrace> withTheSession = {traceOf(0), traceOf(1)};
    ASSERT_TRUE(journal.writeSession(session, {}, withTheSession));
    const engine::TestRecord next[] = {test(2), test(3)};
    ASSERT_TRUE(journal.appendTests(0, 2, next));
    const std::vector<PackedTrace> appended = {traceOf(3), traceOf(2)};
    ASSERT_TRUE(journal.appendTraces(appended));

    RecoveredJournal recovered = RecoverJournal(path());
    ASSERT_TRUE(recovered.session) << recovered.why;
    EXPECT_EQ(recovered.session->series[0].tests,
              (std::vector<engine::TestRecord>{test(0), test(1), test(2), test(3)}));
    EXPECT_EQ(recovered.traces, (std::vector<PackedTrace>{traceOf(0), traceOf(1), traceOf(3), traceOf(2)}));
    EXPECT_EQ(recovered.skippedFrames, 0u);

    // Test 1 removed: the whole session again with the traces left, the later ones moved up.
    session.series[0].tests = {test(0), test(2), test(3)};
    // With test 1 gone, the traces of tests 2 and 3 now belong to places 1 and 2. The caller
    // passes them already moved.
    const std::vector<PackedTrace> left = {traceOf(0), movedTo(1, 2), movedTo(2, 3)};
    ASSERT_TRUE(journal.writeSession(session, {}, left));
    recovered = RecoverJournal(path());
    ASSERT_TRUE(recovered.session) << recovered.why;
    EXPECT_EQ(recovered.traces, left) << "the earlier session's traces are not brought back with it";
}

// A trace frame comes back only for a test whose result it was kept with.
TEST_F(JournalTraces, ATraceIsNeverGivenToAnotherResult) {
    session.series[0].tests = {test(0), test(1)};
    SessionJournal journal(path());
    ASSERT_TRUE(journal.writeSession(session));
    // The session holds tests 0 and 1 of one serie. The first trace names place 0 but carries the
    // check of test 1's result, the third names a test and the fourth a serie that do not exist.
    // Only the second matches in place and result, and only it may come back.
    const std::vector<PackedTrace> traces = {
        KeptTrace(0, test(1)),  // another result at its place
        traceOf(1),
        traceOf(2),  // a test the session does not hold
        Pack(1, 0, -1, false, ResultCheck(test(0)), std::vector<std::uint8_t>(5, 0xFE)),  // nor a serie
    };
    ASSERT_TRUE(journal.appendTraces(traces));
    const RecoveredJournal recovered = RecoverJournal(path());
    ASSERT_TRUE(recovered.session) << recovered.why;
    EXPECT_EQ(recovered.traces, std::vector<PackedTrace>{traceOf(1)});
}

// Six tests journaled as a serie journals them: each test's frame, then its trace's.
class CutTracedJournal : public JournalTraces {
protected:
    void SetUp() override {
        JournalTraces::SetUp();
        SessionJournal journal(path());
        ASSERT_TRUE(journal.writeSession(session));
        for (std::int32_t i = 0; i < kTests; ++i) {
            // Taken just before each append, so testsAt[i] and traceAt[i] are the starts of two
            // neighbouring frames, and a cut at testsAt[3] ends the journal right behind test 2's
            // trace.
            testsAt.push_back(static_cast<std::size_t>(fs::file_size(path())));
            const engine::TestRecord one[] = {test(i)};
            ASSERT_TRUE(journal.appendTests(0, i, one));
            traceAt.push_back(static_cast<std::size_t>(fs::file_size(path())));
            const PackedTrace trace[] = {traceOf(i)};
            ASSERT_TRUE(journal.appendTraces(trace));
        }
    }
    static constexpr std::int32_t kTests = 6;
    std::vector<std::size_t> testsAt;  // where each test's frame begins
    std::vector<std::size_t> traceAt;  // where each trace's frame begins
};

TEST_F(CutTracedJournal, ALostFrameCostsOnlyItsOwnTestOrTrace) {
    const auto flip = [](const std::vector<std::size_t>& at, std::size_t frame) {
        // Holds the list of positions by reference, which works because the lists belong to the
        // fixture and outlive the cases; the frame number is a parameter of the outer lambda and
        // must be copied.
        return [&at, frame](Bytes& bytes) { bytes.at(at[frame] + kPayloadAt + 13) ^= 0x01; };
    };
    const auto cut = [](const std::vector<std::size_t>& at, std::size_t frame, std::size_t offset) {
        return [&at, frame, offset](Bytes& bytes) { bytes.resize(at[frame] + offset); };
    };
    // When a test's frame is lost, later tests move up and their traces follow by result, not by
    // the place they were written with. With tests 1 and 3 lost, test 2 moves by one place, tests
    // 4 and 5 by two, so test 5's trace ends at place 3. The trace of a lost test is dropped
    // without being counted, as its frame was intact. A cut exactly between two frames loses the
    // rest and counts nothing.
    const struct {
        const char* name;
        std::function<void(Bytes&)> damage;
        std::vector<std::int32_t> tests;  // which tests come back, in their places
        std::vector<Given> traces;
        std::size_t skipped;
    } cases[] = {
        {"cut after test 2's trace", cut(testsAt, 3, 0), {0, 1, 2}, {{0, 0}, {1, 1}, {2, 2}}, 0},
        {"cut inside test 3's trace", cut(traceAt, 3, kPayloadAt + 20), {0, 1, 2, 3}, {{0, 0}, {1, 1}, {2, 2}}, 1},
        {"cut inside test 3's frame", cut(testsAt, 3, kPayloadAt + 5), {0, 1, 2}, {{0, 0}, {1, 1}, {2, 2}}, 1},
        {"test 2's trace damaged", flip(traceAt, 2), {0, 1, 2, 3, 4, 5}, {{0, 0}, {1, 1}, {3, 3}, {4, 4}, {5, 5}}, 1},
        // Test 3 moves into test 2's place; test 2's trace finds its result nowhere.
        {"test 2 damaged", flip(testsAt, 2), {0, 1, 3, 4, 5}, {{0, 0}, {1, 1}, {2, 3}, {3, 4}, {4, 5}}, 1},
        {"tests 1 and 2 damaged",
         [&](Bytes& bytes) {
             flip(testsAt, 1)(bytes);
             flip(testsAt, 2)(bytes);
         },
         {0, 3, 4, 5},
         {{0, 0}, {1, 3}, {2, 4}, {3, 5}},
         2},
        {"tests 1 and 3 damaged",
         [&](Bytes& bytes) {
             flip(testsAt, 1)(bytes);
             flip(testsAt, 3)(bytes);
         },
         {0, 2, 4, 5},
         {{0, 0}, {1, 2}, {2, 4}, {3, 5}},
         2},
    };
    const Bytes whole = bytes();
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        Bytes copy = whole;
        damaged.damage(copy);
        const RecoveredJournal recovered = RecoverJournalBytes(copy);
        ASSERT_TRUE(recovered.session) << recovered.why;
        std::vector<engine::TestRecord> tests;
        for (const std::int32_t i : damaged.tests) tests.push_back(test(i));
        EXPECT_EQ(recovered.session->series.at(0).tests, tests);
        // Compared first in the short form, which names the places; the full comparison below adds
        // check and samples.
        EXPECT_EQ(PlacesOf(recovered.traces), damaged.traces);
        std::vector<PackedTrace> traces;
        for (const Given& given : damaged.traces) traces.push_back(movedTo(given.place, given.original));
        // Compared with == inside EXPECT_TRUE, so a mismatch prints the message and not the 1200
        // and more samples of each trace.
        EXPECT_TRUE(recovered.traces == traces) << "each whole, with its samples";
        EXPECT_EQ(recovered.skippedFrames, damaged.skipped);
    }
}

}  // namespace
}  // namespace zvarne::files

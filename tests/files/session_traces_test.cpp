// The session's traces: each follows the test it was kept with, in memory and
// beside the data file, and none ever speaks for another test.
#include "files/session_traces.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "files/atomic_file.h"
#include "tests/support/temporary_folder.h"

namespace zvarne::files {
namespace {

namespace fs = std::filesystem;

// Every test of every serie a result of its own.
engine::TestRecord Result(std::int32_t serie, std::int32_t test) { return {200 + test, 300 + serie, 5, 1, 0}; }

// A trace that says which test it was kept for: its onset is that test's index,
// which stays when removals move the trace up.
PackedTrace TraceOf(std::int32_t serie, std::int32_t test, const engine::TestRecord& result) {
    std::vector<std::uint8_t> samples(static_cast<std::size_t>(40 + test), 0xFE);
    samples.push_back(static_cast<std::uint8_t>(serie));
    samples.push_back(0x07);
    return Pack(serie, test, test, false, ResultCheck(result), samples);
}
PackedTrace TraceOf(std::int32_t serie, std::int32_t test) { return TraceOf(serie, test, Result(serie, test)); }

// Serie 0 of six tests, serie 1 of three.
SessionData TwoSeries() {
    SessionData session;
    session.setupName = "Custom";
    for (std::int32_t serie = 0; serie < 2; ++serie) {
        SerieData data{"Serie " + std::to_string(serie + 1), {}};
        for (std::int32_t test = 0; test < (serie == 0 ? 6 : 3); ++test) data.tests.push_back(Result(serie, test));
        session.series.push_back(std::move(data));
    }
    return session;
}

// Where each trace is and which test it was kept for (its onset).
struct Place {
    std::int32_t serie, test, keptFor;
    bool operator==(const Place&) const = default;
};
std::vector<Place> PlacesOf(const SessionTraces& traces) {
    std::vector<Place> places;
    for (const PackedTrace& t : traces.all()) places.push_back({t.serie, t.test, t.onset});
    return places;
}
void PrintTo(const Place& p, std::ostream* os) { *os << "{" << p.serie << "," << p.test << " of " << p.keptFor << "}"; }

// The address space of this process may grow by `more` bytes and no further.
void LimitAddressSpaceTo(rlim_t more) {
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    rlimit limit{};
    ::getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + more;
    ::setrlimit(RLIMIT_AS, &limit);
}

TEST(SessionTraces, KeepHoldsOneTracePerTestInSerieAndTestOrder) {
    SessionTraces traces;
    traces.keep(TraceOf(1, 2));
    traces.keep(TraceOf(0, 5));
    traces.keep(TraceOf(0, 1));
    PackedTrace again = TraceOf(0, 5);
    again.onset = 9;  // measured again in the same place
    traces.keep(again);
    EXPECT_EQ(PlacesOf(traces), (std::vector<Place>{{0, 1, 1}, {0, 5, 9}, {1, 2, 2}}));

    ASSERT_NE(traces.find(0, 5), nullptr);
    EXPECT_EQ(*traces.find(0, 5), again);
    ASSERT_NE(traces.find(1, 2), nullptr);
    EXPECT_EQ(*traces.find(1, 2), TraceOf(1, 2));
    EXPECT_EQ(traces.find(0, 2), nullptr);
    EXPECT_EQ(traces.find(1, 5), nullptr) << "test 5 of the other serie";
    EXPECT_EQ(traces.find(2, 1), nullptr);

    traces.dropFromSerie(1);
    EXPECT_EQ(PlacesOf(traces), (std::vector<Place>{{0, 1, 1}, {0, 5, 9}}));
    traces.dropFromSerie(0);
    EXPECT_TRUE(traces.empty());
}

TEST(SessionTraces, RemovedTestsTakeTheirTracesAndLaterOnesMoveUp) {
    // Serie 0: traces of tests 0, 1, 3, 4, 5 (test 2 kept none); serie 1: tests 0 to 2.
    const auto start = [] {
        SessionTraces traces;
        for (const std::int32_t test : {0, 1, 3, 4, 5}) traces.keep(TraceOf(0, test));
        for (const std::int32_t test : {0, 1, 2}) traces.keep(TraceOf(1, test));
        return traces;
    };
    const std::vector<Place> serieOne = {{1, 0, 0}, {1, 1, 1}, {1, 2, 2}};
    const auto withSerieOne = [&serieOne](std::vector<Place> places) {
        places.insert(places.end(), serieOne.begin(), serieOne.end());
        return places;
    };
    const struct {
        const char* name;
        std::int32_t serie;
        std::vector<std::int32_t> removed;
        std::vector<Place> expected;
    } cases[] = {
        {"one in the middle", 0, {3}, withSerieOne({{0, 0, 0}, {0, 1, 1}, {0, 3, 4}, {0, 4, 5}})},
        {"the first", 0, {0}, withSerieOne({{0, 0, 1}, {0, 2, 3}, {0, 3, 4}, {0, 4, 5}})},
        {"the last", 0, {5}, withSerieOne({{0, 0, 0}, {0, 1, 1}, {0, 3, 3}, {0, 4, 4}})},
        {"a test without a trace", 0, {2}, withSerieOne({{0, 0, 0}, {0, 1, 1}, {0, 2, 3}, {0, 3, 4}, {0, 4, 5}})},
        {"several, unsorted and repeated", 0, {4, 1, 4}, withSerieOne({{0, 0, 0}, {0, 2, 3}, {0, 3, 5}})},
        {"every test", 0, {5, 4, 3, 2, 1, 0}, serieOne},
        {"beyond the last trace", 0, {7}, withSerieOne({{0, 0, 0}, {0, 1, 1}, {0, 3, 3}, {0, 4, 4}, {0, 5, 5}})},
        {"none", 0, {}, withSerieOne({{0, 0, 0}, {0, 1, 1}, {0, 3, 3}, {0, 4, 4}, {0, 5, 5}})},
        {"of the other serie", 1, {0}, {{0, 0, 0}, {0, 1, 1}, {0, 3, 3}, {0, 4, 4}, {0, 5, 5}, {1, 0, 1}, {1, 1, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SessionTraces traces = start();
        traces.removeTests(c.serie, c.removed);
        EXPECT_EQ(PlacesOf(traces), c.expected);
    }
}

// A session read whole gets a trace only where its test has the result the trace was kept with.
TEST(SessionTraces, ReplaceKeepsOnlyTracesOfTheResultsAtTheirPlaces) {
    const SessionData session = TwoSeries();
    SessionTraces traces;
    traces.keep(TraceOf(1, 0));  // held before: the new session's traces replace it
    PackedTrace measuredAgain = TraceOf(0, 0);
    measuredAgain.onset = 30;
    traces.replace(
        {
            TraceOf(0, 0),                 // its own result
            TraceOf(0, 1, Result(0, 2)),   // another test's result
            TraceOf(0, 2),                 // its own result
            TraceOf(0, 6, Result(0, 5)),   // beyond the serie's tests
            TraceOf(1, 2),                 // its own result
            TraceOf(2, 0, Result(1, 0)),   // a serie the session does not hold
            TraceOf(-1, 0, Result(0, 0)),  // no serie at all
            TraceOf(0, -1, Result(0, 0)),  // no test at all
            measuredAgain,                 // the same test twice: the later one stays
        },
        session);
    EXPECT_EQ(PlacesOf(traces), (std::vector<Place>{{0, 0, 30}, {0, 2, 2}, {1, 2, 2}}));
}

class SessionTraceFile : public testing::TemporaryFolder {
protected:
    void SetUp() override {
        TemporaryFolder::SetUp();
        for (std::int32_t serie = 0; serie < 2; ++serie)
            for (std::int32_t test = 0; test < (serie == 0 ? 6 : 3); ++test) kept.keep(TraceOf(serie, test));
    }
    std::string dataFile() const { return path("s.vrn"); }
    std::string traceFile() const { return path("s.vrntrace"); }
    std::vector<std::uint8_t> traceFileBytes() const { return ReadWholeFile(traceFile(), 1 << 20).bytes; }
    void writeTraceFile(const std::vector<std::uint8_t>& bytes) const {
        ASSERT_TRUE(WriteFileAtomically(traceFile(), bytes));
    }
    // The records of `traces` after what the trace file holds.
    void appendRecords(const std::vector<PackedTrace>& traces) const {
        const std::vector<std::uint8_t> records = EncodeTraceFile(traces);
        std::ofstream file(traceFile(), std::ios::binary | std::ios::app);
        file.write(reinterpret_cast<const char*>(records.data() + 8), static_cast<std::streamsize>(records.size() - 8));
        ASSERT_TRUE(file.good());
    }

    SessionData session = TwoSeries();
    SessionTraces kept;  // one trace for each test of the session
};

TEST_F(SessionTraceFile, WrittenBesideTheDataFileAndReadBack) {
    SessionTraces written = kept;
    written.keep(TraceOf(0, 6, Result(0, 6)));  // a test the session does not hold: not written
    ASSERT_TRUE(WriteSessionTraces(dataFile(), session, written).ok());
    EXPECT_EQ(entries(), std::vector<std::string>{"s.vrntrace"});
    EXPECT_EQ(DecodeTraceFile(traceFileBytes()).traces.size(), kept.size());

    SessionTraces read;
    read.keep(TraceOf(1, 0));  // what was held before goes
    const SessionTracesRead result = ReadSessionTraces(dataFile(), session, read);
    EXPECT_TRUE(result.found);
    EXPECT_EQ(result.damaged, 0);
    EXPECT_EQ(result.problem, "");
    EXPECT_EQ(TraceProblemText(dataFile(), result), "");
    EXPECT_EQ(read.all(), kept.all());
}

// The data file saved again after tests were judged anew, the trace file beside it left from before.
TEST_F(SessionTraceFile, ATraceFileFromAnOlderSaveGivesNoTraceToAChangedTest) {
    ASSERT_TRUE(WriteSessionTraces(dataFile(), session, kept).ok());
    SessionData changed = session;
    changed.series[0].tests[1].totalTime += 1;
    changed.series[1].tests[2].actionCode = 11;
    SessionTraces read;
    const SessionTracesRead result = ReadSessionTraces(dataFile(), changed, read);
    EXPECT_TRUE(result.found);
    EXPECT_EQ(result.damaged, 0);
    EXPECT_EQ(PlacesOf(read),
              (std::vector<Place>{{0, 0, 0}, {0, 2, 2}, {0, 3, 3}, {0, 4, 4}, {0, 5, 5}, {1, 0, 0}, {1, 1, 1}}));
    // Tests removed since: those that moved up have other results at their new places.
    SessionData removed = session;
    removed.series[0].tests.erase(removed.series[0].tests.begin() + 2);
    EXPECT_EQ(ReadSessionTraces(dataFile(), removed, read).damaged, 0);
    EXPECT_EQ(PlacesOf(read), (std::vector<Place>{{0, 0, 0}, {0, 1, 1}, {1, 0, 0}, {1, 1, 1}, {1, 2, 2}}));
}

TEST_F(SessionTraceFile, ADamagedRecordCostsOnlyItsTest) {
    ASSERT_TRUE(WriteSessionTraces(dataFile(), session, kept).ok());
    std::vector<std::uint8_t> bytes = traceFileBytes();
    // The file holds the traces in serie and test order: the third record is test 2's.
    const std::vector<PackedTrace> firstTwo(kept.all().begin(), kept.all().begin() + 2);
    constexpr std::size_t kRunsAt = 4 + 29;                            // after the marker and the header
    bytes.at(EncodeTraceFile(firstTwo).size() + kRunsAt + 1) ^= 0x20;  // how often its first byte repeats
    writeTraceFile(bytes);

    SessionTraces read;
    const SessionTracesRead result = ReadSessionTraces(dataFile(), session, read);
    EXPECT_TRUE(result.found);
    EXPECT_EQ(result.damaged, 1);
    EXPECT_EQ(result.problem, "");
    EXPECT_EQ(
        PlacesOf(read),
        (std::vector<Place>{{0, 0, 0}, {0, 1, 1}, {0, 3, 3}, {0, 4, 4}, {0, 5, 5}, {1, 0, 0}, {1, 1, 1}, {1, 2, 2}}));
    EXPECT_EQ(TraceProblemText(dataFile(), result),
              "One damaged part of " + traceFile() + " is left out; the other traces are there.");
}

TEST_F(SessionTraceFile, WhatWasWrongWithTheTraceFileIsOneSentence) {
    const struct {
        const char* name;
        SessionTracesRead read;
        std::string text;
    } cases[] = {
        {"nothing", {true, 0, "", 9, ""}, ""},
        {"no trace file", {false, 0, "", 0, ""}, ""},
        {"two damaged parts",
         {true, 2, "", 7, ""},
         "2 damaged parts of " + traceFile() + " are left out; the other traces are there."},
        {"damaged, and no trace for the session",
         {true, 2, "", 0, ""},
         "2 damaged parts of " + traceFile() + " are left out, and no trace could be read from it."},
        {"unreadable",
         {true, 0, "it cannot be read", 0, ""},
         "The traces in " + traceFile() + " are left out: it cannot be read."},
        {"too large, its first traces there",
         {true, 1, "", 3, "it is too large for a trace file"},
         "The end of " + traceFile() +
             " is left out, as it is too large for a trace file; the traces before it are there."},
        {"too large, and no trace for the session",
         {true, 1, "", 0, "it is too large for a trace file"},
         "The traces in " + traceFile() + " are left out: it is too large for a trace file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TraceProblemText(dataFile(), c.read), c.text);
    }
}

// The other traces are there only when there are some.
TEST_F(SessionTraceFile, ADamagedFileThatGivesNoTraceSaysSo) {
    const std::vector<std::uint8_t> one = EncodeTraceFile({TraceOf(0, 0)});
    std::vector<std::uint8_t> damaged = one;
    damaged.back() ^= 0x01;
    const std::vector<std::uint8_t> tag(one.begin(), one.begin() + 8);
    std::vector<std::uint8_t> zeros = tag;
    zeros.resize(1000, 0);
    // Whole records, but of results the session does not hold, and a damaged one.
    std::vector<std::uint8_t> others = EncodeTraceFile({TraceOf(0, 1, Result(0, 2)), TraceOf(1, 0, Result(0, 0))});
    others.insert(others.end(), damaged.begin() + 8, damaged.end());
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"its only record damaged", damaged},
        {"zeros after its tag", zeros},
        {"a damaged record, the others not the session's", others},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeTraceFile(c.bytes);
        SessionTraces read = kept;
        const SessionTracesRead result = ReadSessionTraces(dataFile(), session, read);
        EXPECT_TRUE(read.empty());
        EXPECT_EQ(result.damaged, 1);
        EXPECT_EQ(result.kept, 0);
        EXPECT_EQ(TraceProblemText(dataFile(), result),
                  "One damaged part of " + traceFile() + " is left out, and no trace could be read from it.");
    }
}

// No further than its tests could need: records there count, one past it does not, and nothing after it is
// read. Zeros (sparse: no test writes gigabytes) are what a file system can leave, or anyone can put there.
TEST_F(SessionTraceFile, AFileIsReadNoFurtherThanItsSessionsTestsCouldNeed) {
    SessionData noTests;
    noTests.setupName = "Custom";
    noTests.series.push_back({"Serie 1", {}});
    const std::uint64_t largest = LargestTraceFile(9);
    const std::vector<PackedTrace> firstEight(kept.all().begin(), kept.all().end() - 1);
    const std::vector<PackedTrace> last(kept.all().end() - 1, kept.all().end());
    const std::string endLeftOut = "The end of " + traceFile() +
                                   " is left out, as it is larger than the traces of the session's 9 tests could be;"
                                   " the traces before it are there.";
    const std::string leftOut = "The traces in " + traceFile() + " are left out: ";
    const struct {
        const char* name;
        const SessionData* session;
        std::vector<PackedTrace> before;  // then zeros up to `size` bytes
        std::uint64_t size;
        std::vector<PackedTrace> after;
        std::size_t kept;
        std::string text;
    } cases[] = {
        {"its last record ends where its tests' traces could", &session, firstEight,
         largest - (EncodeTraceFile(last).size() - 8), last, 9,
         "One damaged part of " + traceFile() + " is left out; the other traces are there."},
        {"its last record ends a byte further", &session, firstEight, largest + 1 - (EncodeTraceFile(last).size() - 8),
         last, 8, endLeftOut},
        {"a record after a gigabyte of zeros", &session, firstEight, std::uint64_t{1} << 30, last, 8, endLeftOut},
        {"zeros after its tag, far larger",
         &session,
         {},
         64 * largest,
         {},
         0,
         leftOut + "it is larger than the traces of the session's 9 tests could be."},
        {"only its tag, beside a session without tests", &noTests, {}, 8, {}, 0, ""},
        {"records beside a session without tests",
         &noTests,
         kept.all(),
         0,
         {},
         0,
         leftOut + "the session has no test for them."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeTraceFile(EncodeTraceFile(c.before));
        if (c.size > fs::file_size(traceFile())) fs::resize_file(traceFile(), c.size);
        appendRecords(c.after);
        SessionTraces read = kept;
        const SessionTracesRead result = ReadSessionTraces(dataFile(), *c.session, read);
        EXPECT_TRUE(result.found);
        EXPECT_EQ(read.size(), c.kept);
        EXPECT_EQ(TraceProblemText(dataFile(), result), c.text);
    }
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZVARNE_SHADOW_MEMORY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define ZVARNE_SHADOW_MEMORY 1
#endif
#endif

// A file of a session of 1 200 tests may be 432 MB: 256 MB of zeros between its records are read, and
// take no more memory than a record does.
TEST_F(SessionTraceFile, ZerosAmongItsRecordsAreReadInLittleMemory) {
#ifdef ZVARNE_SHADOW_MEMORY
    GTEST_SKIP() << "the sanitizer's shadow memory takes more address space than any limit leaves";
#endif
    SessionData large;
    large.setupName = "Custom";
    large.series.push_back({"Serie 1", {}});
    for (std::int32_t test = 0; test < 1200; ++test) large.series[0].tests.push_back(Result(0, test));
    writeTraceFile(EncodeTraceFile({TraceOf(0, 0), TraceOf(0, 1), TraceOf(0, 2)}));
    constexpr std::uintmax_t kZeros = 256u << 20;
    fs::resize_file(traceFile(), fs::file_size(traceFile()) + kZeros);
    appendRecords({TraceOf(0, 3)});
    // In a child of its own, whose address space has room for a few records and nowhere near the file.
    const auto readInLittleMemory = [&] {
        LimitAddressSpaceTo(64u << 20);
        SessionTraces read;
        const SessionTracesRead result = ReadSessionTraces(dataFile(), large, read);
        const bool right = result.problem.empty() && result.damaged == 1 &&
                           PlacesOf(read) == std::vector<Place>{{0, 0, 0}, {0, 1, 1}, {0, 2, 2}, {0, 3, 3}};
        if (!right)
            std::fprintf(stderr, "read %zu traces, %d damaged parts: %s\n", read.size(), result.damaged,
                         TraceProblemText(dataFile(), result).c_str());
        std::_Exit(right ? 0 : 1);
    };
    EXPECT_EXIT(readInLittleMemory(), ::testing::ExitedWithCode(0), "");
}

TEST_F(SessionTraceFile, OtherBytesInItsPlaceAreNoTraces) {
    writeTraceFile({'n', 'o', 't', ' ', 'o', 'n', 'e'});
    SessionTraces read = kept;
    const SessionTracesRead result = ReadSessionTraces(dataFile(), session, read);
    EXPECT_TRUE(result.found);
    EXPECT_NE(result.problem, "");
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(TraceProblemText(dataFile(), result).rfind("The traces in " + traceFile() + " are left out: ", 0), 0u);
}

TEST_F(SessionTraceFile, WithoutATraceFileTheSessionHasNoTraces) {
    SessionTraces read = kept;
    const SessionTracesRead result = ReadSessionTraces(dataFile(), session, read);
    EXPECT_FALSE(result.found);
    EXPECT_EQ(result.damaged, 0);
    EXPECT_EQ(result.problem, "");
    EXPECT_TRUE(read.empty()) << "the traces of the session held before are not this file's";
    EXPECT_EQ(TraceProblemText(dataFile(), result), "");
}

TEST_F(SessionTraceFile, NoTraceOfTheSessionWritesNothing) {
    SessionTraces others;
    others.keep(TraceOf(0, 0, Result(0, 1)));
    others.keep(TraceOf(3, 0));
    const SessionTraces none;
    for (const SessionTraces* traces : {&none, static_cast<const SessionTraces*>(&others)}) {
        EXPECT_TRUE(WriteSessionTraces(dataFile(), session, *traces).ok());
        EXPECT_TRUE(entries().empty());
    }
    // An older trace file there belongs to another session: it goes, unless it is to be kept.
    ASSERT_TRUE(WriteSessionTraces(dataFile(), session, kept).ok());
    const std::vector<std::uint8_t> before = traceFileBytes();
    EXPECT_FALSE(WriteSessionTraces(dataFile(), session, others, Existing::Keep).ok());
    EXPECT_EQ(traceFileBytes(), before);
    EXPECT_TRUE(WriteSessionTraces(dataFile(), session, others).ok());
    EXPECT_TRUE(entries().empty());
}

TEST_F(SessionTraceFile, AFailedWriteSaysWhy) {
    const Status written = WriteSessionTraces(path("missing/s.vrn"), session, kept);
    EXPECT_EQ(written.error().rfind("File Save Error\n\n" + path("missing/s.vrntrace") + ": ", 0), 0u)
        << written.error();
}

}  // namespace
}  // namespace zvarne::files

// Trace files: the samples of each test come back as written, and a damaged
// or missing part costs only the tests it held.
#include "files/trace_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "files/byte_stream.h"
#include "files/crc32.h"

namespace zvarne::files {
namespace {

std::vector<std::uint8_t> Samples(std::initializer_list<std::pair<int, std::uint8_t>> runs) {
    std::vector<std::uint8_t> samples;
    for (const auto& [count, byte] : runs) samples.insert(samples.end(), static_cast<std::size_t>(count), byte);
    return samples;
}

std::vector<TraceRecord> ThreeTests() {
    return {
        {0, 0, 1700, false, 0x1234ABCDu, Samples({{1701, 0xFE}, {230, 0xFE}, {150, 0xFF}, {1, 0x4B}, {1, 0x07}})},
        {0, 1, -1, false, 7u, Samples({{1300, 0xFE}, {1, 0xFF}, {1, 0x07}})},
        {1, 0, 60, true, 0u, Samples({{60, 0xFE}, {20000, 0xFF}, {39938, 0xFA}, {1, 0x3B}, {1, 0x07}})},
    };
}

TEST(TraceFile, EveryKindOfTraceComesBackAsWritten) {
    std::vector<TraceRecord> traces = ThreeTests();
    traces.push_back({2, 7, -1, false, 1u, {}});                              // a test without samples
    traces.push_back({19, 1199, 0, false, 2u, {0x42}});                       // the last test there is, one sample
    traces.push_back({3, 3, 5, false, 3u, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}});  // no run at all
    traces.push_back({4, 0, 1700, true, 4u, std::vector<std::uint8_t>(60'000, 0xFF), 5'300});  // onset dropped
    const std::vector<std::uint8_t> bytes = EncodeTraceFile(traces);
    const TraceFileContents read = DecodeTraceFile(bytes);
    EXPECT_EQ(read.problem, "");
    EXPECT_EQ(read.damaged, 0);
    EXPECT_EQ(read.traces, traces);
}

TEST(TraceFile, PackedTracesAreReadWithoutUnpacking) {
    const std::vector<TraceRecord> traces = ThreeTests();
    const PackedTraceFile read = ReadPackedTraces(EncodeTraceFile(traces));
    ASSERT_EQ(read.traces.size(), traces.size());
    for (std::size_t i = 0; i < traces.size(); ++i) {
        EXPECT_EQ(read.traces[i], Pack(traces[i]));
        EXPECT_EQ(read.traces[i].sampleCount, traces[i].samples.size());
        EXPECT_EQ(Unpack(read.traces[i]), traces[i]);
    }
}

TEST(TraceFile, IsSmallerThanTheRawSamples) {
    const std::vector<TraceRecord> traces = ThreeTests();
    std::size_t raw = 0;
    for (const TraceRecord& t : traces) raw += t.samples.size();
    EXPECT_LT(EncodeTraceFile(traces).size(), raw / 100);
}

TEST(TraceFile, ADamagedTestCostsOnlyItself) {
    const std::vector<TraceRecord> traces = ThreeTests();
    const std::vector<std::uint8_t> whole = EncodeTraceFile(traces);
    const std::size_t secondAt = EncodeTraceFile({traces[0]}).size();  // where the second record begins
    // A byte of each part of the second record: its marker, its header, its runs.
    for (const std::size_t offset : {std::size_t{1}, std::size_t{9}, std::size_t{30}}) {
        std::vector<std::uint8_t> bytes = whole;
        bytes[secondAt + offset] ^= 0x10;
        const TraceFileContents read = DecodeTraceFile(bytes);
        SCOPED_TRACE("damaged at offset " + std::to_string(offset));
        EXPECT_EQ(read.damaged, 1);
        EXPECT_EQ(read.traces, (std::vector<TraceRecord>{traces[0], traces[2]}));
    }
}

TEST(TraceFile, ACutFileKeepsTheTestsBeforeTheCut) {
    const std::vector<TraceRecord> traces = ThreeTests();
    std::vector<std::uint8_t> bytes = EncodeTraceFile(traces);
    bytes.resize(bytes.size() - 3);
    const TraceFileContents read = DecodeTraceFile(bytes);
    EXPECT_EQ(read.damaged, 1);
    EXPECT_EQ(read.traces, (std::vector<TraceRecord>{traces[0], traces[1]}));
}

TEST(TraceFile, OtherBytesAreNoTraceFile) {
    for (const std::vector<std::uint8_t>& bytes :
         {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{'Z', 'V'}, std::vector<std::uint8_t>(64, 0x41)}) {
        const TraceFileContents read = DecodeTraceFile(bytes);
        EXPECT_NE(read.problem, "");
        EXPECT_TRUE(read.traces.empty());
    }
}

// A record as a writer other than ours may put it: the runs are given as they are, so that they may take more
// bytes than ours ever do.
std::vector<std::uint8_t> RecordWithRuns(std::int32_t serie, std::int32_t test, std::uint32_t sampleCount,
                                         const std::vector<std::uint8_t>& runs) {
    ByteWriter header;
    header.u16(static_cast<std::uint16_t>(serie));
    header.u16(static_cast<std::uint16_t>(test));
    header.i32(-1);  // onset
    header.u8(0);    // flags
    header.u32(sampleCount);
    header.u32(0);  // dropped
    header.u32(static_cast<std::uint32_t>(runs.size()));
    header.u32(9u);  // result check
    header.u32(Crc32(runs, Crc32(header.data())));
    std::vector<std::uint8_t> record = {'T', 'E', 'S', 'T'};
    record.insert(record.end(), header.data().begin(), header.data().end());
    record.insert(record.end(), runs.begin(), runs.end());
    return record;
}

// 60 000 samples, each a run of its own in the longest form a reader takes: the byte and five groups.
std::vector<std::uint8_t> LongestRecord(std::int32_t test) {
    std::vector<std::uint8_t> runs;
    for (int i = 0; i < 60'000; ++i)
        runs.insert(runs.end(), {static_cast<std::uint8_t>(i % 2), 0x80, 0x80, 0x80, 0x80, 0x00});
    return RecordWithRuns(0, test, 60'000, runs);
}

std::vector<std::uint8_t> Joined(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> bytes;
    for (const auto& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

// What a piecewise read gave: the whole records, then what it counted.
struct Scanned {
    std::vector<PackedTrace> traces;
    TraceFileScan scan;
};
Scanned ScanInPieces(const std::vector<std::uint8_t>& bytes, std::size_t piece) {
    Scanned read;
    std::size_t at = 0;
    read.scan = ScanTraceFile(
        [&](std::uint8_t* into, std::size_t room) {
            const std::size_t n = std::min({piece, room, bytes.size() - at});
            if (n > 0) std::memcpy(into, bytes.data() + at, n);
            at += n;
            return n;
        },
        [&read](PackedTrace&& trace) { read.traces.push_back(std::move(trace)); });
    return read;
}

TEST(TraceFile, ReadPieceByPieceItGivesWhatItGivesReadWhole) {
    const std::vector<TraceRecord> traces = ThreeTests();
    const std::vector<std::uint8_t> whole = EncodeTraceFile(traces);
    const std::size_t secondAt = EncodeTraceFile({traces[0]}).size();
    std::vector<std::uint8_t> damaged = whole;
    damaged[secondAt + 30] ^= 0x10;
    std::vector<std::uint8_t> cut = whole;
    cut.resize(cut.size() - 3);
    // Far more zeros than a piece holds, and a marker in them that begins no record.
    std::vector<std::uint8_t> zeros(300'000, 0);
    std::memcpy(zeros.data() + 150'000, "TEST", 4);
    const std::vector<std::uint8_t> records(whole.begin() + 8, whole.end());
    const std::vector<std::uint8_t> tag(whole.begin(), whole.begin() + 8);
    // A test of 60 000 samples that alternate, each run its own: a record of 120 KB, longer than a piece.
    std::vector<std::uint8_t> alternating(60'000);
    for (std::size_t i = 0; i < alternating.size(); ++i)
        alternating[i] = static_cast<std::uint8_t>(i % 2 ? 0xFE : 0xFF);
    const std::vector<std::uint8_t> longRuns = EncodeTraceFile({TraceRecord{5, 5, 10, false, 5u, alternating}});

    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        int whole, damaged;
    } cases[] = {
        {"whole", whole, 3, 0},
        {"a damaged record", damaged, 2, 1},
        {"cut in its last record", cut, 2, 1},
        {"zeros between the records", Joined({tag, zeros, records, zeros, records}), 6, 4},
        {"a record longer than a piece", Joined({longRuns, records}), 4, 0},
        {"the longest records, one after the other", Joined({tag, LongestRecord(0), LongestRecord(1)}), 2, 0},
        {"only the tag", tag, 0, 0},
        {"no trace file", std::vector<std::uint8_t>(64, 0x41), 0, 0},
        {"nothing", {}, 0, 0},
    };
    for (const auto& c : cases) {
        const PackedTraceFile expected = ReadPackedTraces(c.bytes);
        ASSERT_EQ(static_cast<int>(expected.traces.size()), c.whole) << c.name;
        ASSERT_EQ(expected.damaged, c.damaged) << c.name;
        // Pieces that cut the markers and the headers everywhere, and pieces larger than the file.
        for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{37}, std::size_t{4093},
                                        std::size_t{65536}, std::size_t{1} << 20}) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
            const Scanned read = ScanInPieces(c.bytes, piece);
            EXPECT_EQ(read.traces, expected.traces);
            EXPECT_EQ(read.scan.whole, c.whole);
            EXPECT_EQ(read.scan.damaged, expected.damaged);
            EXPECT_EQ(read.scan.problem, expected.problem);
        }
    }
}

// The bound a session's trace file is held to: a file of the longest record a reader takes, for each test,
// reaches it and no more.
TEST(TraceFile, TheLargestFileOfItsTestsIsReadWhole) {
    std::vector<std::uint8_t> bytes = {'Z', 'V', 'T', 'R', 'A', 'C', 'E', '1'};
    for (std::int32_t test = 0; test < 3; ++test) {
        const std::vector<std::uint8_t> record = LongestRecord(test);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    EXPECT_EQ(bytes.size(), LargestTraceFile(3));
    const PackedTraceFile read = ReadPackedTraces(bytes);
    EXPECT_EQ(read.damaged, 0);
    ASSERT_EQ(read.traces.size(), 3u);
    for (const PackedTrace& trace : read.traces) EXPECT_EQ(Unpack(trace).samples.size(), 60'000u);
    EXPECT_EQ(LargestTraceFile(0), 8u) << "the tag alone";
}

TEST(TraceFile, LivesBesideItsDataFile) {
    EXPECT_EQ(TraceFilePathOf("/data/2_Bo Lind/Bo_Lind_2026-12-16_17-47.vrn"),
              "/data/2_Bo Lind/Bo_Lind_2026-12-16_17-47.vrntrace");
    EXPECT_EQ(TraceFilePathOf("session"), "session.vrntrace");
    EXPECT_EQ(TraceFilePathOf("a/S.VRN"), "a/S.vrntrace");
    EXPECT_EQ(TraceFilePathOf("a/s.bak"), "a/s.bak.vrntrace") << "never the trace file of a/s.vrn";
}

}  // namespace
}  // namespace zvarne::files

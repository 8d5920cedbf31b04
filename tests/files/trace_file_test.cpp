// Trace files: the samples of each test come back as written, and a damaged
// or missing part costs only the tests it held.
#include "files/trace_file.h"

#include <gtest/gtest.h>

#include <vector>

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

TEST(TraceFile, LivesBesideItsDataFile) {
    EXPECT_EQ(TraceFilePathOf("/data/2_Bo Lind/Bo_Lind_2026-12-16_17-47.vrn"),
              "/data/2_Bo Lind/Bo_Lind_2026-12-16_17-47.vrntrace");
    EXPECT_EQ(TraceFilePathOf("session"), "session.vrntrace");
    EXPECT_EQ(TraceFilePathOf("a/S.VRN"), "a/S.vrntrace");
    EXPECT_EQ(TraceFilePathOf("a/s.bak"), "a/s.bak.vrntrace") << "never the trace file of a/s.vrn";
}

}  // namespace
}  // namespace zvarne::files

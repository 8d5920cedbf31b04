#pragma once
// Trace files (".vrntrace"): the raw samples of each test of a session, kept
// beside its data file under the same name. The data file stays as it is;
// a session without a trace file is whole without it. In this order: the tag
// "ZVTRACE1", then one record per test, each found by its own marker and
// checked by its own CRC-32, so that a damaged test costs only itself. A
// record's samples are stored as runs (a byte and how often it repeats):
// the trainer repeats itself for most of every test. docs/trace-file.md
// describes the bytes.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/session_store.h"

namespace zvarne::files {

inline constexpr const char* kTraceFileExtension = "vrntrace";

// A check of the result a trace was kept with (the test's record as the data
// file holds it): a trace is shown and judged only with that very result, so
// a trace file older or newer than its data file never speaks for other tests.
[[nodiscard]] std::uint32_t ResultCheck(const engine::TestRecord& result);

struct TraceRecord {
    std::int32_t serie = 0;    // counted from 0
    std::int32_t test = 0;     // counted from 0
    std::int32_t onset = -1;   // index of the onset among the test's samples, dropped ones too; -1: none
    bool cut = false;          // the test was longer than its samples
    std::uint32_t result = 0;  // ResultCheck of the test's result
    std::vector<std::uint8_t> samples;
    std::int32_t dropped = 0;  // samples before the first one kept (a cut test); onset counts them too

    bool operator==(const TraceRecord&) const = default;
};

[[nodiscard]] std::vector<std::uint8_t> EncodeTraceFile(const std::vector<TraceRecord>& traces);

// A test's trace as a file holds it, checked but not unpacked: a session's
// traces stay small in memory (a full session's 72 MB of samples take about
// 1 MB) and a test's samples are unpacked when someone looks at them.
struct PackedTrace {
    std::int32_t serie = 0;
    std::int32_t test = 0;
    std::int32_t onset = -1;
    bool cut = false;
    std::uint32_t result = 0;  // ResultCheck of the test's result
    std::uint32_t sampleCount = 0;
    std::vector<std::uint8_t> runs;
    std::int32_t dropped = 0;

    bool operator==(const PackedTrace&) const = default;
};
[[nodiscard]] PackedTrace Pack(const TraceRecord& trace);
[[nodiscard]] PackedTrace Pack(std::int32_t serie, std::int32_t test, std::int32_t onset, bool cut,
                               std::uint32_t result, std::span<const std::uint8_t> samples, std::int32_t dropped = 0);
[[nodiscard]] TraceRecord Unpack(const PackedTrace& trace);

struct PackedTraceFile {
    std::vector<PackedTrace> traces;  // those that were whole, in file order
    int damaged = 0;                  // records passed over
    std::string problem;              // empty unless the bytes are no trace file at all
};
[[nodiscard]] PackedTraceFile ReadPackedTraces(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::vector<std::uint8_t> EncodeTraceFile(const std::vector<PackedTrace>& traces);

// A trace file read piece by piece, as it is opened beside a data file:
// `bytes` puts up to `room` of the file's next bytes into `into` and returns
// how many, 0 once there are no more. Every whole record goes to `take`, in
// file order. Records are found by their markers, so no more than one record
// and a piece of the file are held at a time (some 420 KB): a file of
// gigabytes costs the time to read it, never its size in memory.
using TraceFileBytes = std::function<std::size_t(std::uint8_t* into, std::size_t room)>;
struct TraceFileScan {
    int whole = 0;        // records handed over
    int damaged = 0;      // records passed over
    std::string problem;  // empty unless the bytes are no trace file at all
};
TraceFileScan ScanTraceFile(const TraceFileBytes& bytes, const std::function<void(PackedTrace&&)>& take);

// The most bytes the trace file of a session of `tests` tests can take: its
// tag and one record for each test, of 60 000 samples in the longest runs a
// reader takes. A file beside the session's data file that is larger was not
// written for it.
[[nodiscard]] std::uint64_t LargestTraceFile(std::uint64_t tests);

struct TraceFileContents {
    std::vector<TraceRecord> traces;  // those that were whole, in file order
    int damaged = 0;                  // records passed over
    std::string problem;              // empty unless the bytes are no trace file at all
};
// Every whole trace of the file, unpacked.
[[nodiscard]] TraceFileContents DecodeTraceFile(std::span<const std::uint8_t> bytes);

// The trace file beside a data file: "a/b.vrn" -> "a/b.vrntrace"; a name
// without the data files' extension keeps its own: "a/b.bak" -> "a/b.bak.vrntrace".
[[nodiscard]] std::string TraceFilePathOf(const std::string& dataFilePath);

}  // namespace zvarne::files

#include "files/trace_file.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <filesystem>
#include <optional>

#include "files/byte_stream.h"
#include "files/crc32.h"

namespace zvarne::files {
namespace {

constexpr char kTag[8] = {'Z', 'V', 'T', 'R', 'A', 'C', 'E', '1'};
constexpr std::uint8_t kMarker[4] = {'T', 'E', 'S', 'T'};
// After the marker: serie u16, test u16, onset i32, flags u8, samples u32, dropped u32, runs bytes u32,
// result u32, CRC u32.
constexpr std::size_t kHeaderSize = 2 + 2 + 4 + 1 + 4 + 4 + 4 + 4 + 4;
constexpr std::uint32_t kMaxSamples = 60'000;  // what a test's trace holds at most
constexpr std::uint8_t kCutFlag = 1;

// Runs: the byte, then how often it repeats less one, in 7-bit groups (low first).
void PutRuns(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> samples) {
    std::size_t i = 0;
    while (i < samples.size()) {
        const std::uint8_t b = samples[i];
        std::size_t run = 1;
        while (i + run < samples.size() && samples[i + run] == b) ++run;
        out.push_back(b);
        std::uint32_t more = static_cast<std::uint32_t>(run - 1);
        while (more >= 0x80) {
            out.push_back(static_cast<std::uint8_t>(more | 0x80));
            more >>= 7;
        }
        out.push_back(static_cast<std::uint8_t>(more));
        i += run;
    }
}

// The number of samples the runs hold; none when they are no runs.
std::optional<std::uint32_t> CountRuns(std::span<const std::uint8_t> runs) {
    std::uint64_t count = 0;
    std::size_t at = 0;
    while (at < runs.size()) {
        ++at;  // the byte
        std::uint32_t more = 0;
        for (int shift = 0;; shift += 7) {
            if (at >= runs.size() || shift > 28) return std::nullopt;
            const std::uint8_t group = runs[at++];
            more |= static_cast<std::uint32_t>(group & 0x7F) << shift;
            if ((group & 0x80) == 0) break;
        }
        count += static_cast<std::uint64_t>(more) + 1;
        if (count > kMaxSamples) return std::nullopt;
    }
    return static_cast<std::uint32_t>(count);
}

void GetRuns(std::span<const std::uint8_t> runs, std::vector<std::uint8_t>& samples) {
    std::size_t at = 0;
    while (at < runs.size()) {
        const std::uint8_t b = runs[at++];
        std::uint32_t more = 0;
        for (int shift = 0;; shift += 7) {
            const std::uint8_t group = runs[at++];
            more |= static_cast<std::uint32_t>(group & 0x7F) << shift;
            if ((group & 0x80) == 0) break;
        }
        samples.insert(samples.end(), static_cast<std::size_t>(more) + 1, b);
    }
}

}  // namespace

std::uint32_t ResultCheck(const engine::TestRecord& result) {
    ByteWriter bytes;
    bytes.block(result);
    return Crc32(bytes.data());
}

PackedTrace Pack(std::int32_t serie, std::int32_t test, std::int32_t onset, bool cut, std::uint32_t result,
                 std::span<const std::uint8_t> samples, std::int32_t dropped) {
    PackedTrace packed{serie, test, onset, cut, result, static_cast<std::uint32_t>(samples.size()), {}, dropped};
    PutRuns(packed.runs, samples);
    return packed;
}

PackedTrace Pack(const TraceRecord& trace) {
    return Pack(trace.serie, trace.test, trace.onset, trace.cut, trace.result, trace.samples, trace.dropped);
}

TraceRecord Unpack(const PackedTrace& trace) {
    TraceRecord record{trace.serie, trace.test, trace.onset, trace.cut, trace.result, {}, trace.dropped};
    record.samples.reserve(trace.sampleCount);
    GetRuns(trace.runs, record.samples);  // checked when read or packed
    return record;
}

std::vector<std::uint8_t> EncodeTraceFile(const std::vector<PackedTrace>& traces) {
    std::vector<std::uint8_t> out(kTag, kTag + sizeof kTag);
    for (const PackedTrace& t : traces) {
        ByteWriter header;
        header.u16(static_cast<std::uint16_t>(t.serie));
        header.u16(static_cast<std::uint16_t>(t.test));
        header.i32(t.onset);
        header.u8(t.cut ? kCutFlag : 0);
        header.u32(t.sampleCount);
        header.u32(static_cast<std::uint32_t>(t.dropped));
        header.u32(static_cast<std::uint32_t>(t.runs.size()));
        header.u32(t.result);
        // The check covers the header's fields and the runs.
        header.u32(Crc32(t.runs, Crc32(header.data())));
        out.insert(out.end(), kMarker, kMarker + sizeof kMarker);
        out.insert(out.end(), header.data().begin(), header.data().end());
        out.insert(out.end(), t.runs.begin(), t.runs.end());
    }
    return out;
}

std::vector<std::uint8_t> EncodeTraceFile(const std::vector<TraceRecord>& traces) {
    std::vector<PackedTrace> packed;
    packed.reserve(traces.size());
    for (const TraceRecord& t : traces) packed.push_back(Pack(t));
    return EncodeTraceFile(packed);
}

PackedTraceFile ReadPackedTraces(std::span<const std::uint8_t> bytes) {
    PackedTraceFile contents;
    if (bytes.size() < sizeof kTag || std::memcmp(bytes.data(), kTag, sizeof kTag) != 0) {
        contents.problem = "no trace file (its first bytes are not those of one)";
        return contents;
    }
    std::size_t at = sizeof kTag;
    const auto nextMarker = [&bytes](std::size_t from) {
        const auto it = std::search(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end(), kMarker,
                                    kMarker + sizeof kMarker);
        return static_cast<std::size_t>(it - bytes.begin());
    };
    while (at < bytes.size()) {
        if (bytes.size() - at >= sizeof kMarker + kHeaderSize &&
            std::memcmp(bytes.data() + at, kMarker, sizeof kMarker) == 0) {
            ByteReader header(bytes.subspan(at + sizeof kMarker, kHeaderSize));
            PackedTrace trace;
            std::uint16_t serie = 0, test = 0;
            std::uint8_t flags = 0;
            std::uint32_t runsSize = 0, check = 0;
            std::uint32_t dropped = 0;
            bool whole = header.u16(serie) && header.u16(test) && header.i32(trace.onset) && header.u8(flags) &&
                         header.u32(trace.sampleCount) && header.u32(dropped) && header.u32(runsSize) &&
                         header.u32(trace.result) && header.u32(check);
            const std::size_t runsAt = at + sizeof kMarker + kHeaderSize;
            // Only a cut test dropped samples; the onset lies among all of them.
            const bool cut = (flags & kCutFlag) != 0;
            whole = whole && trace.sampleCount <= kMaxSamples && runsSize <= bytes.size() - runsAt &&
                    dropped <= static_cast<std::uint32_t>(INT32_MAX) && (cut || dropped == 0) && trace.onset >= -1 &&
                    std::int64_t{trace.onset} < std::int64_t{dropped} + trace.sampleCount;
            if (whole) {
                const auto runs = bytes.subspan(runsAt, runsSize);
                whole = Crc32(runs, Crc32(bytes.subspan(at + sizeof kMarker, kHeaderSize - 4))) == check &&
                        CountRuns(runs) == trace.sampleCount;
                if (whole) {
                    trace.serie = serie;
                    trace.test = test;
                    trace.cut = cut;
                    trace.dropped = static_cast<std::int32_t>(dropped);
                    trace.runs.assign(runs.begin(), runs.end());
                    contents.traces.push_back(std::move(trace));
                    at = runsAt + runsSize;
                    continue;
                }
            }
        }
        // A damaged record: the next marker after it starts the next one.
        ++contents.damaged;
        at = nextMarker(at + 1);
    }
    return contents;
}

TraceFileContents DecodeTraceFile(std::span<const std::uint8_t> bytes) {
    PackedTraceFile packed = ReadPackedTraces(bytes);
    TraceFileContents contents;
    contents.damaged = packed.damaged;
    contents.problem = std::move(packed.problem);
    contents.traces.reserve(packed.traces.size());
    for (const PackedTrace& t : packed.traces) contents.traces.push_back(Unpack(t));
    return contents;
}

std::string TraceFilePathOf(const std::string& dataFilePath) {
    std::filesystem::path path(dataFilePath);
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Only a data file's own extension gives way: "s.bak" keeps its own, so that it never shares one with "s.vrn".
    if (extension == ".vrn") return path.replace_extension(kTraceFileExtension).string();
    return dataFilePath + "." + kTraceFileExtension;
}

}  // namespace zvarne::files

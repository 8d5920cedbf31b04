#include "files/trace_file.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>

#include "files/byte_stream.h"
#include "files/crc32.h"
#include "files/data_file.h"

namespace zvarne::files {
namespace {

constexpr char kTag[8] = {'Z', 'V', 'T', 'R', 'A', 'C', 'E', '1'};
constexpr std::uint8_t kMarker[4] = {'T', 'E', 'S', 'T'};
// After the marker: serie u16, test u16, onset i32, flags u8, samples u32, dropped u32, runs bytes u32,
// result u32, CRC u32.
constexpr std::size_t kHeaderSize = 2 + 2 + 4 + 1 + 4 + 4 + 4 + 4 + 4;
constexpr std::size_t kRecordHeadSize = sizeof kMarker + kHeaderSize;
constexpr std::uint32_t kMaxSamples = 60'000;  // what a test's trace holds at most
constexpr std::uint8_t kCutFlag = 1;
// A run holds a sample at least, in its byte and at most five groups (CountRuns takes no more).
constexpr std::uint64_t kLongestRun = 1 + 5;
constexpr std::size_t kLargestRecord = kRecordHeadSize + kLongestRun * kMaxSamples;
constexpr std::size_t kNoMarker = static_cast<std::size_t>(-1);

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

// Where the first whole marker in `bytes` begins; kNoMarker when none does.
std::size_t findMarker(std::span<const std::uint8_t> bytes) {
    const std::uint8_t* at = bytes.data();
    const std::uint8_t* const end = at + bytes.size();
    while (end - at >= static_cast<std::ptrdiff_t>(sizeof kMarker)) {
        // Only where a whole marker still fits.
        const void* first = std::memchr(at, kMarker[0], static_cast<std::size_t>(end - at) - (sizeof kMarker - 1));
        if (first == nullptr) break;
        at = static_cast<const std::uint8_t*>(first);
        if (std::memcmp(at, kMarker, sizeof kMarker) == 0) return static_cast<std::size_t>(at - bytes.data());
        ++at;
    }
    return kNoMarker;
}

// The bytes a reader looks at when it holds them all already (a journal's frame, a test's input).
class WholeBytes {
public:
    explicit WholeBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    // True when `count` bytes lie ahead.
    bool fill(std::size_t count) const { return bytes_.size() - at_ >= count; }
    [[nodiscard]] std::span<const std::uint8_t> ahead() const { return bytes_.subspan(at_); }
    void skip(std::size_t count) { at_ += count; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// The bytes of a file read piece by piece: a window that holds the largest
// record there can be and a piece more, into which the next pieces are read
// as the reader needs them.
class FileWindow {
public:
    explicit FileWindow(const TraceFileBytes& more) : more_(more), buffer_(new std::uint8_t[kCapacity]) {}
    // Reads on until `count` bytes lie ahead (at most kLargestRecord); false when the file ends first.
    bool fill(std::size_t count) {
        while (end_ - begin_ < count && !ended_) {
            if (kCapacity - end_ < kPiece) {  // the bytes ahead move to the front, leaving a piece's room at least
                std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
                end_ -= begin_;
                begin_ = 0;
            }
            const std::size_t got = more_(buffer_.get() + end_, kCapacity - end_);
            if (got == 0) ended_ = true;
            end_ += got;
        }
        return end_ - begin_ >= count;
    }
    // Valid until the next fill.
    [[nodiscard]] std::span<const std::uint8_t> ahead() const { return {buffer_.get() + begin_, end_ - begin_}; }
    void skip(std::size_t count) { begin_ += count; }

private:
    static constexpr std::size_t kPiece = 64 * 1024;
    static constexpr std::size_t kCapacity = kLargestRecord + kPiece;

    const TraceFileBytes& more_;
    std::unique_ptr<std::uint8_t[]> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
};

// The record where the reader is, checked, into `trace`; returns its size, 0 when it is not whole there.
template <typename Bytes>
std::size_t readRecord(Bytes& bytes, PackedTrace& trace) {
    if (!bytes.fill(kRecordHeadSize)) return 0;
    const std::span<const std::uint8_t> head = bytes.ahead().first(kRecordHeadSize);
    if (std::memcmp(head.data(), kMarker, sizeof kMarker) != 0) return 0;
    ByteReader header(head.subspan(sizeof kMarker));
    std::uint16_t serie = 0, test = 0;
    std::uint8_t flags = 0;
    std::uint32_t runsSize = 0, check = 0;
    std::uint32_t dropped = 0;
    if (!(header.u16(serie) && header.u16(test) && header.i32(trace.onset) && header.u8(flags) &&
          header.u32(trace.sampleCount) && header.u32(dropped) && header.u32(runsSize) && header.u32(trace.result) &&
          header.u32(check)))
        return 0;
    // Only a cut test dropped samples; the onset lies among all of them. Runs longer than their samples can
    // take are damaged before they are read.
    const bool cut = (flags & kCutFlag) != 0;
    if (trace.sampleCount > kMaxSamples || runsSize > kLongestRun * trace.sampleCount ||
        dropped > static_cast<std::uint32_t>(INT32_MAX) || (!cut && dropped != 0) || trace.onset < -1 ||
        std::int64_t{trace.onset} >= std::int64_t{dropped} + trace.sampleCount)
        return 0;
    const std::size_t size = kRecordHeadSize + runsSize;
    if (!bytes.fill(size)) return 0;  // the file ends inside the runs
    const std::span<const std::uint8_t> record = bytes.ahead().first(size);
    const std::span<const std::uint8_t> runs = record.subspan(kRecordHeadSize);
    if (Crc32(runs, Crc32(record.subspan(sizeof kMarker, kHeaderSize - 4))) != check ||
        CountRuns(runs) != trace.sampleCount)
        return 0;
    trace.serie = serie;
    trace.test = test;
    trace.cut = cut;
    trace.dropped = static_cast<std::int32_t>(dropped);
    trace.runs.assign(runs.begin(), runs.end());
    return size;
}

// Every whole record to `take`; a damaged one is passed over to the next marker after its first byte.
template <typename Bytes, typename Take>
TraceFileScan scan(Bytes& bytes, Take&& take) {
    TraceFileScan result;
    if (!bytes.fill(sizeof kTag) || std::memcmp(bytes.ahead().data(), kTag, sizeof kTag) != 0) {
        result.problem = "no trace file (its first bytes are not those of one)";
        return result;
    }
    bytes.skip(sizeof kTag);
    while (bytes.fill(1)) {
        PackedTrace trace;
        if (const std::size_t size = readRecord(bytes, trace)) {
            take(std::move(trace));
            ++result.whole;
            bytes.skip(size);
            continue;
        }
        ++result.damaged;
        bytes.skip(1);
        for (;;) {
            const std::span<const std::uint8_t> ahead = bytes.ahead();
            if (const std::size_t found = findMarker(ahead); found != kNoMarker) {
                bytes.skip(found);
                break;
            }
            // A marker may begin in the last bytes ahead and end in the next piece.
            const std::size_t keep = std::min(ahead.size(), sizeof kMarker - 1);
            bytes.skip(ahead.size() - keep);
            if (!bytes.fill(keep + 1)) {
                bytes.skip(keep);
                break;
            }
        }
    }
    return result;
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
    WholeBytes whole(bytes);
    TraceFileScan read = scan(whole, [&contents](PackedTrace&& trace) { contents.traces.push_back(std::move(trace)); });
    contents.damaged = read.damaged;
    contents.problem = std::move(read.problem);
    return contents;
}

TraceFileScan ScanTraceFile(const TraceFileBytes& bytes, const std::function<void(PackedTrace&&)>& take) {
    FileWindow window(bytes);
    return scan(window, take);
}

std::uint64_t LargestTraceFile(std::uint64_t tests) {
    constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
    if (tests > (kMost - sizeof kTag) / kLargestRecord) return kMost;
    return sizeof kTag + tests * kLargestRecord;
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
    return CompanionPathOf(dataFilePath, kTraceFileExtension);
}

}  // namespace zvarne::files

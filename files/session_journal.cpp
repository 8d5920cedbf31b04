#include "files/session_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "files/atomic_file.h"
#include "files/byte_stream.h"
#include "files/crc32.h"
#include "files/serie_start_file.h"

namespace zvarne::files {
namespace {

constexpr char kJournalTag[8] = {'Z', 'V', 'J', 'O', 'U', 'R', 'N', '2'};
// Frames without markers: read up to the first damaged one.
constexpr char kFirstJournalTag[8] = {'Z', 'V', 'J', 'O', 'U', 'R', 'N', '1'};
// Opens every frame. 0xF7 and 0xFE never occur in UTF-8 text, and as a number
// the four bytes are far from any time, value or count a record holds.
constexpr std::uint8_t kFrameMarker[4] = {0xF7, 0x5A, 0xC9, 0xFE};
// The marker, the payload's length, the payload's CRC and a CRC of these twelve
// bytes: a damaged length is caught before it is followed.
constexpr std::size_t kFrameHeaderSize = 16;
constexpr std::size_t kFirstFrameHeaderSize = 8;  // length and CRC
constexpr std::uint8_t kSessionFrame = 'S';
constexpr std::uint8_t kTestsFrame = 'T';
constexpr std::uint8_t kOriginFrame = 'O';  // follows the session frame it belongs to
constexpr std::uint8_t kTraceFrame = 'R';   // one test's trace, after the test
constexpr std::uint8_t kStartsFrame = 'P';  // the series' starts, right after the session frame
constexpr std::uint32_t kMaxOriginText = 64 * 1024;
constexpr std::size_t kMaxJournalSize = 256 * 1024 * 1024;

std::uint32_t crc32(const std::uint8_t* data, std::size_t size) { return Crc32({data, size}); }

std::uint32_t crc32(std::span<const std::uint8_t> bytes) { return Crc32(bytes); }

std::vector<std::uint8_t> frameOf(const std::vector<std::uint8_t>& payload) {
    ByteWriter out;
    out.reserve(kFrameHeaderSize + payload.size());
    out.bytes(kFrameMarker, sizeof kFrameMarker);
    out.u32(static_cast<std::uint32_t>(payload.size()));
    out.u32(crc32(payload.data(), payload.size()));
    out.u32(crc32(out.data().data(), out.data().size()));
    out.bytes(payload.data(), payload.size());
    return out.take();
}

std::vector<std::uint8_t> sessionPayload(const std::vector<std::uint8_t>& encoded) {
    ByteWriter out;
    out.u8(kSessionFrame);
    out.bytes(encoded.data(), encoded.size());
    return out.take();
}

std::vector<std::uint8_t> startsPayload(const SessionData& session, const std::vector<std::uint8_t>& encoded) {
    ByteWriter out;
    out.u8(kStartsFrame);
    const std::vector<std::uint8_t> starts = EncodeSerieStarts(session, Crc32(encoded));
    out.bytes(starts.data(), starts.size());
    return out.take();
}

void text(ByteWriter& out, const std::string& value) {
    out.u32(static_cast<std::uint32_t>(value.size()));
    out.bytes(value.data(), value.size());
}

bool text(ByteReader& in, std::string& value) {
    std::uint32_t size = 0;
    if (!in.u32(size) || size > kMaxOriginText || size > in.remaining()) return false;
    value.resize(size);
    return in.bytes(value.data(), size);
}

std::vector<std::uint8_t> originPayload(const SessionOrigin& origin) {
    ByteWriter out;
    out.u8(kOriginFrame);
    text(out, origin.dataFilePath);
    text(out, origin.identity);
    return out.take();
}

std::vector<std::uint8_t> tracePayload(const PackedTrace& trace) {
    ByteWriter out;
    out.u8(kTraceFrame);
    const std::vector<std::uint8_t> encoded = EncodeTraceFile(std::vector<PackedTrace>{trace});
    out.bytes(encoded.data(), encoded.size());
    return out.take();
}

bool startsWith(std::span<const std::uint8_t> bytes, const void* prefix, std::size_t size) {
    return bytes.size() >= size && std::memcmp(bytes.data(), prefix, size) == 0;
}

// The session the frames build, one frame after the other.
class SessionBuilder {
public:
    // False when the payload is of no use: undecodable, or tests the session read so far has no place for.
    bool apply(std::span<const std::uint8_t> payload);
    // The traces read, each given to the test it was kept for.
    std::vector<PackedTrace> traces() const;
    std::optional<SessionData> session;
    SessionOrigin origin;

private:
    bool applyTests(std::span<const std::uint8_t> payload);
    bool applyOrigin(std::span<const std::uint8_t> payload);
    bool applyTrace(std::span<const std::uint8_t> payload);
    bool applyStarts(std::span<const std::uint8_t> payload);

    std::uint32_t sessionCheck_ = 0;  // of the data file bytes of the session frame read last

    std::vector<PackedTrace> traces_;
    // Per trace, the tests of its serie passed over when it was read: those before its own test.
    std::vector<std::int32_t> shifts_;

    // Per serie, the tests of frames passed over: the tests after them move up
    // into their place, so that the serie holds no tests that were never measured.
    std::vector<std::int32_t> missing_;
};

bool SessionBuilder::apply(std::span<const std::uint8_t> payload) {
    if (payload.empty()) return false;
    if (payload[0] == kOriginFrame) return applyOrigin(payload);
    if (payload[0] == kTraceFrame) return applyTrace(payload);
    if (payload[0] == kStartsFrame) return applyStarts(payload);
    if (payload[0] != kSessionFrame) return applyTests(payload);
    auto decoded = DecodeDataFile({payload.begin() + 1, payload.end()});
    if (!decoded) return false;
    session = std::move(*decoded);
    sessionCheck_ = Crc32(payload.subspan(1));
    origin = {};      // until the origin frame after it says otherwise
    traces_.clear();  // the session's own traces follow it
    shifts_.clear();
    missing_.assign(session->series.size(), 0);
    return true;
}

bool SessionBuilder::applyOrigin(std::span<const std::uint8_t> payload) {
    ByteReader in(payload);
    std::uint8_t kind = 0;
    SessionOrigin read;
    if (!session || !in.u8(kind) || !text(in, read.dataFilePath) || !text(in, read.identity) || in.remaining() != 0)
        return false;
    origin = std::move(read);
    return true;
}

bool SessionBuilder::applyStarts(std::span<const std::uint8_t> payload) {
    // Tests frames of a serie whose session frame was passed over may have added series since: those are not known.
    return session && ApplySerieStarts(payload.subspan(1), sessionCheck_, *session);
}

bool SessionBuilder::applyTests(std::span<const std::uint8_t> payload) {
    ByteReader tests(payload);
    std::uint8_t kind = 0;
    std::int32_t serie = 0;
    std::int32_t first = 0;
    std::int32_t count = 0;
    if (!session || !tests.u8(kind) || kind != kTestsFrame || !tests.i32(serie) || !tests.i32(first) ||
        !tests.i32(count) || serie < 0 || serie >= engine::kMaxSeries || first < 0 || count < 0 ||
        std::int64_t{first} + count > engine::kMaxTests ||
        tests.remaining() != static_cast<std::size_t>(count) * sizeof(engine::TestRecord))
        return false;
    // The frame that started this serie was passed over: the serie's tests still count, without its assignment.
    if (serie > session->currentSerie()) {
        session->series.resize(static_cast<std::size_t>(serie) + 1);
        missing_.resize(session->series.size(), 0);
    }
    std::vector<engine::TestRecord>& kept = session->series[static_cast<std::size_t>(serie)].tests;
    std::int32_t& missing = missing_[static_cast<std::size_t>(serie)];
    std::int32_t at = first - std::min(missing, first);
    if (static_cast<std::size_t>(at) > kept.size()) {
        missing += at - static_cast<std::int32_t>(kept.size());
        at = static_cast<std::int32_t>(kept.size());
    }
    const auto end = static_cast<std::size_t>(at + count);
    if (kept.size() < end) kept.resize(end);
    for (std::int32_t i = 0; i < count; ++i) tests.block(kept[static_cast<std::size_t>(at + i)]);
    return true;
}

bool SessionBuilder::applyTrace(std::span<const std::uint8_t> payload) {
    if (!session) return false;
    PackedTraceFile one = ReadPackedTraces(payload.subspan(1));
    if (one.traces.size() != 1 || one.damaged != 0) return false;
    // A trace follows its test's frame: a frame passed over after that one moves later tests, not its test.
    const auto serie = static_cast<std::size_t>(one.traces.front().serie);
    shifts_.push_back(serie < missing_.size() ? missing_[serie] : 0);
    traces_.push_back(std::move(one.traces.front()));
    return true;
}

std::vector<PackedTrace> SessionBuilder::traces() const {
    std::vector<PackedTrace> given;
    if (!session) return given;
    for (std::size_t i = 0; i < traces_.size(); ++i) {
        const PackedTrace& trace = traces_[i];
        const auto serie = static_cast<std::size_t>(trace.serie);
        if (serie >= session->series.size()) continue;
        const std::vector<engine::TestRecord>& tests = session->series[serie].tests;
        // Tests of a frame passed over moved the later ones up: the trace goes with its own result.
        // Where its test moved to first: a test passed over before it moved it up.
        for (const std::int32_t at : {trace.test - shifts_[i], trace.test}) {
            if (at < 0 || static_cast<std::size_t>(at) >= tests.size() ||
                ResultCheck(tests[static_cast<std::size_t>(at)]) != trace.result)
                continue;
            given.push_back(trace);
            given.back().test = at;
            break;
        }
    }
    return given;
}

// The payload of the frame at `at`, when its marker, header and payload check out.
std::optional<std::span<const std::uint8_t>> frameAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    ByteReader header(bytes.subspan(at));
    std::uint8_t marker[sizeof kFrameMarker];
    std::uint32_t length = 0;
    std::uint32_t check = 0;
    std::uint32_t headerCheck = 0;
    if (!header.bytes(marker, sizeof marker) || std::memcmp(marker, kFrameMarker, sizeof marker) != 0 ||
        !header.u32(length) || !header.u32(check) || !header.u32(headerCheck) ||
        crc32(bytes.subspan(at, kFrameHeaderSize - 4)) != headerCheck || length == 0 || length > header.remaining())
        return std::nullopt;
    const std::span<const std::uint8_t> payload = bytes.subspan(at + kFrameHeaderSize, length);
    if (crc32(payload) != check) return std::nullopt;
    return payload;
}

// Where the next marker from `from` on begins; the end of `bytes` when there is none.
std::size_t nextMarker(std::span<const std::uint8_t> bytes, std::size_t from) {
    const auto found = std::search(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end(),
                                   std::begin(kFrameMarker), std::end(kFrameMarker));
    return static_cast<std::size_t>(found - bytes.begin());
}

// Every frame that checks out, each damaged stretch passed over up to the next
// marker at which a frame checks out. A damaged length is never followed, so
// it cannot hide the frames after it. Returns the frames passed over since the
// last whole session read: those before it lost nothing.
std::size_t readFrames(std::span<const std::uint8_t> bytes, SessionBuilder& builder) {
    std::size_t skipped = 0;
    std::size_t at = sizeof kJournalTag;
    while (at < bytes.size()) {
        if (const auto payload = frameAt(bytes, at)) {
            if (!builder.apply(*payload)) {
                ++skipped;
            } else if ((*payload)[0] == kSessionFrame) {
                skipped = 0;  // the whole session as it was then: what was passed over before is in it
            }
            at += kFrameHeaderSize + payload->size();
            continue;
        }
        ++skipped;
        at = nextMarker(bytes, at + 1);
    }
    return skipped;
}

// The first version: without markers nothing after a damaged frame can be
// found, so the frames end there and the damaged one counts as passed over.
std::size_t readFirstVersionFrames(std::span<const std::uint8_t> bytes, SessionBuilder& builder) {
    std::size_t at = sizeof kFirstJournalTag;
    while (at < bytes.size()) {
        ByteReader header(bytes.subspan(at));
        std::uint32_t length = 0;
        std::uint32_t check = 0;
        if (!header.u32(length) || !header.u32(check) || length == 0 || length > header.remaining()) break;
        const std::span<const std::uint8_t> payload = bytes.subspan(at + kFirstFrameHeaderSize, length);
        if (crc32(payload) != check || !builder.apply(payload)) break;
        at += kFirstFrameHeaderSize + payload.size();
    }
    return at < bytes.size() ? 1 : 0;
}

}  // namespace

SessionJournal::~SessionJournal() { close(); }

void SessionJournal::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool SessionJournal::append(const std::vector<std::uint8_t>& frame) {
    std::size_t written = 0;
    while (written < frame.size()) {
        const ssize_t n = ::write(fd_, frame.data() + written, frame.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return ::fdatasync(fd_) == 0;
}

bool SessionJournal::writeSession(const SessionData& session, const SessionOrigin& origin,
                                  std::span<const PackedTrace> traces) {
    const std::vector<std::uint8_t> encoded = EncodeDataFile(session);
    std::vector<std::uint8_t> frame = frameOf(sessionPayload(encoded));
    const auto add = [&frame](const std::vector<std::uint8_t>& payload) {
        const std::vector<std::uint8_t> more = frameOf(payload);
        frame.insert(frame.end(), more.begin(), more.end());
    };
    if (KnowsSerieStarts(session)) add(startsPayload(session, encoded));
    if (!origin.empty()) add(originPayload(origin));  // one write: the session never without its origin
    for (const PackedTrace& trace : traces) add(tracePayload(trace));
    if (isOpen()) return append(frame);

    // A fresh journal replaces an older one whole: a crash in between leaves one of the two.
    ByteWriter start;
    start.bytes(kJournalTag, sizeof kJournalTag);
    start.bytes(frame.data(), frame.size());
    if (!WriteFileAtomically(path_, start.data())) return false;
    fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    return fd_ >= 0;
}

bool SessionJournal::appendTests(std::int32_t serie, std::int32_t firstIndex,
                                 std::span<const engine::TestRecord> tests) {
    if (!isOpen() || tests.empty()) return isOpen();
    ByteWriter payload;
    payload.u8(kTestsFrame);
    payload.i32(serie);
    payload.i32(firstIndex);
    payload.i32(static_cast<std::int32_t>(tests.size()));
    for (const engine::TestRecord& test : tests) payload.block(test);
    return append(frameOf(payload.data()));
}

bool SessionJournal::appendTraces(std::span<const PackedTrace> traces) {
    if (!isOpen() || traces.empty()) return isOpen();
    std::vector<std::uint8_t> frames;
    for (const PackedTrace& trace : traces) {
        const std::vector<std::uint8_t> frame = frameOf(tracePayload(trace));
        frames.insert(frames.end(), frame.begin(), frame.end());
    }
    return append(frames);
}

void SessionJournal::remove() {
    close();
    std::remove(path_.c_str());
    // The removal reaches the disk too, or a power cut could bring a saved session's journal back.
    const std::string folder = std::filesystem::path(path_).parent_path().string();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::optional<std::string> SessionJournal::keepAside(const std::string& suffix) {
    close();
    const std::string aside = path_ + "." + suffix;
    if (std::rename(path_.c_str(), aside.c_str()) != 0) return std::nullopt;
    return aside;
}

RecoveredJournal RecoverJournal(const std::string& path) {
    const FileRead file = ReadWholeFile(path, kMaxJournalSize);
    if (!file.ok()) {
        RecoveredJournal nothing;
        const bool missing = file.problem == ReadProblem::Missing;
        nothing.problem = missing ? JournalProblem::Missing : JournalProblem::Unreadable;
        nothing.why = missing ? kNoUnfinishedSession : "the journal cannot be read";
        return nothing;
    }
    return RecoverJournalBytes(file.bytes);
}

RecoveredJournal RecoverJournalBytes(std::span<const std::uint8_t> bytes) {
    RecoveredJournal result;
    SessionBuilder builder;
    if (startsWith(bytes, kJournalTag, sizeof kJournalTag)) {
        result.skippedFrames = readFrames(bytes, builder);
    } else if (startsWith(bytes, kFirstJournalTag, sizeof kFirstJournalTag)) {
        result.skippedFrames = readFirstVersionFrames(bytes, builder);
    } else {
        result.problem = JournalProblem::Unreadable;
        result.why = "it is not a Zvarne journal";
        return result;
    }
    result.traces = builder.traces();
    result.session = std::move(builder.session);
    result.origin = std::move(builder.origin);
    if (result.session) return result;
    // Frames that were there but could not be read are a loss, not an empty journal.
    result.problem = result.skippedFrames == 0 ? JournalProblem::NoSession : JournalProblem::Unreadable;
    result.why = result.skippedFrames == 0 ? "the journal holds no session" : "no session in the journal can be read";
    return result;
}

}  // namespace zvarne::files

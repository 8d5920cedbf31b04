#include "files/session_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "files/atomic_file.h"
#include "files/byte_stream.h"

namespace zvarne::files {
namespace {

constexpr char kJournalTag[8] = {'Z', 'V', 'J', 'O', 'U', 'R', 'N', '1'};
constexpr std::uint8_t kSessionFrame = 'S';
constexpr std::uint8_t kTestsFrame = 'T';
constexpr std::size_t kMaxJournalSize = 256 * 1024 * 1024;

std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::vector<std::uint8_t> frameOf(const std::vector<std::uint8_t>& payload) {
    ByteWriter out;
    out.u32(static_cast<std::uint32_t>(payload.size()));
    out.u32(crc32(payload.data(), payload.size()));
    out.bytes(payload.data(), payload.size());
    return out.take();
}

std::vector<std::uint8_t> sessionPayload(const SessionData& session) {
    ByteWriter out;
    out.u8(kSessionFrame);
    const std::vector<std::uint8_t> encoded = EncodeDataFile(session);
    out.bytes(encoded.data(), encoded.size());
    return out.take();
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

bool SessionJournal::writeSession(const SessionData& session) {
    const std::vector<std::uint8_t> frame = frameOf(sessionPayload(session));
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

std::optional<SessionData> RecoverJournal(const std::string& path, std::string& problem) {
    const FileRead file = ReadWholeFile(path, kMaxJournalSize);
    if (!file.ok()) {
        problem = file.problem == ReadProblem::Missing ? kNoUnfinishedSession : "the journal cannot be read";
        return std::nullopt;
    }
    return RecoverJournalBytes(file.bytes, problem);
}

std::optional<SessionData> RecoverJournalBytes(const std::vector<std::uint8_t>& bytes, std::string& problem) {
    ByteReader in(bytes);
    char tag[sizeof kJournalTag];
    if (!in.bytes(tag, sizeof tag) || std::memcmp(tag, kJournalTag, sizeof tag) != 0) {
        problem = "it is not a Zvarne journal";
        return std::nullopt;
    }
    std::optional<SessionData> session;
    // Frames up to the first one that is cut short or fails its check: the crash came there.
    for (;;) {
        std::uint32_t length = 0;
        std::uint32_t check = 0;
        if (!in.u32(length) || !in.u32(check) || length == 0 || length > in.remaining()) break;
        std::vector<std::uint8_t> payload(length);
        in.bytes(payload.data(), length);
        if (crc32(payload.data(), payload.size()) != check) break;
        if (payload[0] == kSessionFrame) {
            std::string why;
            auto decoded = DecodeDataFile({payload.begin() + 1, payload.end()}, why);
            if (!decoded) break;
            session = std::move(decoded);
            continue;
        }
        ByteReader tests(payload);
        std::uint8_t kind = 0;
        std::int32_t serie = 0;
        std::int32_t first = 0;
        std::int32_t count = 0;
        if (!session || !tests.u8(kind) || kind != kTestsFrame || !tests.i32(serie) || !tests.i32(first) ||
            !tests.i32(count) || serie < 0 || serie > session->currentSerie() || first < 0 || count < 0 ||
            std::int64_t{first} + count > engine::kMaxTests ||
            tests.remaining() != static_cast<std::size_t>(count) * 20)
            break;
        std::vector<engine::TestRecord>& kept = session->series[static_cast<std::size_t>(serie)].tests;
        if (kept.size() < static_cast<std::size_t>(first + count)) kept.resize(static_cast<std::size_t>(first + count));
        for (std::int32_t i = 0; i < count; ++i) tests.block(kept[static_cast<std::size_t>(first + i)]);
    }
    if (!session) {
        problem = "the journal holds no session";
        return std::nullopt;
    }
    return session;
}

}  // namespace zvarne::files

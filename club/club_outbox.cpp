#include "club/club_outbox.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "files/atomic_file.h"
#include "files/byte_stream.h"
#include "files/data_file.h"

namespace zvarne::club {
namespace {

constexpr char kMagic[8] = {'Z', 'V', 'O', 'U', 'T', 'B', 'X', '1'};
constexpr const char* kExtension = ".vrnsend";
constexpr std::size_t kMaxTextBytes = 64 * 1024;
constexpr std::size_t kMaxItemBytes = files::kMaxDataFileSize + 4 * kMaxTextBytes + 64;

void PutText(files::ByteWriter& out, const std::string& text) {
    out.u32(static_cast<std::uint32_t>(text.size()));
    out.bytes(text.data(), text.size());
}

bool GetText(files::ByteReader& in, std::string& text) {
    std::uint32_t size = 0;
    if (!in.u32(size) || size > kMaxTextBytes || size > in.remaining()) return false;
    text.resize(size);
    return in.bytes(text.data(), size);
}

// The file name orders the saves by time; the identity keeps two saves in one millisecond apart.
std::string ItemName(const ClubSession& session) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%016lld", static_cast<long long>(session.savedAtMs));
    std::string safe;
    for (const char c : session.identity)
        safe += (std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-') ? c : '_';
    return std::string(stamp) + "-" + safe.substr(0, 64) + kExtension;
}

}  // namespace

std::vector<std::uint8_t> EncodeOutboxItem(const ClubSession& session) {
    files::ByteWriter out;
    out.reserve(session.data.size() + 256);
    out.bytes(kMagic, sizeof kMagic);
    PutText(out, session.identity);
    PutText(out, session.station);
    out.u32(static_cast<std::uint32_t>(session.subjectId));
    out.u32(static_cast<std::uint32_t>(static_cast<std::uint64_t>(session.subjectId) >> 32));
    PutText(out, session.subjectName);
    out.u32(static_cast<std::uint32_t>(session.savedAtMs));
    out.u32(static_cast<std::uint32_t>(static_cast<std::uint64_t>(session.savedAtMs) >> 32));
    out.u32(static_cast<std::uint32_t>(session.data.size()));
    out.bytes(session.data.data(), session.data.size());
    return out.take();
}

std::optional<ClubSession> DecodeOutboxItem(const std::vector<std::uint8_t>& bytes) {
    files::ByteReader in(bytes);
    char magic[sizeof kMagic];
    if (!in.bytes(magic, sizeof magic) || !std::equal(magic, magic + sizeof magic, kMagic)) return std::nullopt;
    ClubSession session;
    std::uint32_t low = 0, high = 0, size = 0;
    if (!GetText(in, session.identity) || !GetText(in, session.station) || !in.u32(low) || !in.u32(high))
        return std::nullopt;
    session.subjectId = static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32) | low);
    if (!GetText(in, session.subjectName) || !in.u32(low) || !in.u32(high) || !in.u32(size)) return std::nullopt;
    session.savedAtMs = static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32) | low);
    if (size != in.remaining() || session.identity.empty()) return std::nullopt;
    session.data.resize(size);
    if (!in.bytes(session.data.data(), size)) return std::nullopt;
    return session;
}

bool ClubOutbox::add(const ClubSession& session, std::string& why) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) {
        why = "cannot make the outbox folder " + folder_ + ": " + error.message();
        return false;
    }
    return files::WriteFileAtomically(folder_ + "/" + ItemName(session), EncodeOutboxItem(session), &why);
}

std::optional<std::string> ClubOutbox::keep(const files::SessionData& session, const std::string& identity,
                                            const std::string& station, std::int64_t subjectId) {
    if (identity.empty())
        return "the session has no entry in this station's history and cannot be sent to the club database";
    ClubSession send;
    send.identity = identity;
    send.station = station;
    send.subjectId = subjectId;
    send.subjectName = session.subject.name;
    send.savedAtMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    send.data = files::EncodeDataFile(session);
    std::string why;
    if (!add(send, why)) return "the session could not be kept for the club database: " + why;
    return std::nullopt;
}

std::vector<std::string> ClubOutbox::waiting() const {
    std::vector<std::string> files;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
        const std::filesystem::path& path = it->path();
        if (path.extension() == kExtension && it->is_regular_file(error)) files.push_back(path.string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

ClubOutbox::Sent ClubOutbox::send(ClubDatabase& database) {
    Sent result;
    const std::vector<std::string> files = waiting();
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string& file = files[i];
        const files::FileRead read = files::ReadWholeFile(file, kMaxItemBytes);
        const std::optional<ClubSession> session = read.ok() ? DecodeOutboxItem(read.bytes) : std::nullopt;
        if (!session) {
            // Kept for a person to look at, never sent half.
            result.problems.push_back(file + " is no whole waiting session and stays where it is");
            ++result.waiting;
            continue;
        }
        const ClubDatabase::SendResult sent = database.sendSession(*session);
        if (sent == ClubDatabase::SendResult::Unreachable) {
            result.unreachable = true;
            result.waiting += static_cast<int>(files.size() - i);
            return result;
        }
        if (sent == ClubDatabase::SendResult::Refused) {
            result.problems.push_back(database.lastError());
            ++result.waiting;
            continue;
        }
        std::error_code error;
        std::filesystem::remove(file, error);  // a kill before this only sends it again, to no effect
        ++result.sent;
    }
    return result;
}

}  // namespace zvarne::club

/*
 * Turns saved sessions into checksummed item files and moves them through a folder to the club's
 * server. A save enters directly through add, or through prepare, which writes it under a pending
 * name and returns a copy object: confirm renames the item into the waiting set, destruction
 * without confirm deletes it. settle compares unfinished pending items with their data files and
 * promotes or removes them; send decodes each waiting item, passes it to the database and deletes
 * it once accepted. The shared state is the folder itself, with a lock file that copies hold
 * shared and settle takes alone.
 */
#include "club/club_outbox.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

#include "files/atomic_file.h"
#include "files/byte_stream.h"
#include "files/crc32.h"
#include "files/data_file.h"
#include "files/serie_start_file.h"
#include "files/trace_file.h"

namespace zvarne::club {
namespace {

namespace fs = std::filesystem;

// Items of versions 1 (without a check), 2 (without the series' starts) and 3 (without the traces) are still
// read and sent.
constexpr char kMagicV1[8] = {'Z', 'V', 'O', 'U', 'T', 'B', 'X', '1'};
constexpr char kMagicV2[8] = {'Z', 'V', 'O', 'U', 'T', 'B', 'X', '2'};
constexpr char kMagicV3[8] = {'Z', 'V', 'O', 'U', 'T', 'B', 'X', '3'};
// EncodeOutboxItem writes this one; the older three are for reading. A change to the field layout
// needs a new value here and a branch in DecodeOutboxItem, since items written earlier may still
// be waiting.
constexpr char kMagic[8] = {'Z', 'V', 'O', 'U', 'T', 'B', 'X', '4'};
constexpr const char* kExtension = ".vrnsend";
// Appended after kExtension, so a pending file's last extension is this one and a listing of
// kExtension passes it by.
constexpr const char* kPendingExtension = ".pending";
// Saves hold it shared from their pending item to its confirmation; settling holds it alone.
constexpr const char* kLockName = "pending.lock";
constexpr int kLockTries = 50;  // of kLockPauseMs each: 5 s at most
constexpr int kLockPauseMs = 100;
constexpr std::size_t kMaxTextBytes = 64 * 1024;
// The trace file of a session with every test it can hold.
const std::size_t kMaxTraceBytes =
    static_cast<std::size_t>(files::LargestTraceFile(std::uint64_t{engine::kMaxSeries} * engine::kMaxTests));
// Passed to ReadWholeFile as the limit for an item, so it has to grow with any field added to the
// format.
const std::size_t kMaxItemBytes = files::kMaxDataFileSize + kMaxTraceBytes + 5 * kMaxTextBytes + 64;

// A 32-bit length, then the bytes without a terminator: "abc" takes 4 + 3 = 7 bytes.
void PutText(files::ByteWriter& out, const std::string& text) {
    out.u32(static_cast<std::uint32_t>(text.size()));
    out.bytes(text.data(), text.size());
}

bool GetText(files::ByteReader& in, std::string& text) {
    std::uint32_t size = 0;
    // The length is checked against the limit and the bytes left before the resize, so a wrong one
    // cannot cause a huge allocation.
    if (!in.u32(size) || size > kMaxTextBytes || size > in.remaining()) return false;
    text.resize(size);
    return in.bytes(text.data(), size);
}

// A count of 0 is valid and means the starts are not known; a start outside 0 to kLatestSerieStart
// fails the whole item.
bool GetStarts(files::ByteReader& in, std::vector<std::int64_t>& starts) {
    std::uint32_t count = 0;
    if (!in.u32(count) || count > engine::kMaxSeries) return false;
    starts.resize(count);
    for (std::int64_t& start : starts)
        if (!in.i64(start) || start < 0 || start > files::kLatestSerieStart) return false;
    return true;
}

// The file name orders the saves by time; the identity keeps two saves in one millisecond apart.
std::string ItemName(const ClubSession& session) {
    char stamp[32];
    // Padding with zeros makes sorting by name the same as sorting by time: 1700000000000 becomes
    // 0001700000000000.
    std::snprintf(stamp, sizeof stamp, "%016lld", static_cast<long long>(session.savedAtMs));
    std::string safe;
    // Anything but letters, digits and '-' becomes '_', so "a/b:1" gives "a_b_1" and a slash
    // cannot lead out of the folder. The cast is needed because isalnum is undefined for negative
    // char values.
    for (const char c : session.identity)
        safe += (std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-') ? c : '_';
    return std::string(stamp) + "-" + safe.substr(0, 64) + kExtension;
}

// After a rename the folder's entry must reach the disk, or a crash can undo it.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: a folder that cannot be opened leaves the rename in place, just not forced to
    // disk.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The outbox's lock, taken as asked; -1 when it is not (held the other way, or no file for it).
int TakeLock(const std::string& folder, int operation) {
    // The file's content is never used. The lock belongs to this open descriptor, so closing it,
    // or the end of the process, releases it; O_CLOEXEC keeps a program started with exec from
    // inheriting it.
    const int fd = ::open((folder + "/" + kLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    int result = 0;
    do {
        result = ::flock(fd, operation);
    } while (result != 0 && errno == EINTR);
    // After a -1 the callers look at errno: EWOULDBLOCK means somebody else holds the lock, other
    // values are real failures.
    if (result != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The files of one kind in the folder, oldest first.
ClubOutbox::Listing ListFiles(const std::string& folder, const std::string& extension) {
    ClubOutbox::Listing listing;
    std::error_code error;
    // When exists itself fails, the code goes on to the iterator, whose error then becomes the
    // listing's problem.
    if (!fs::exists(folder, error) && !error) return listing;  // nothing was ever kept here
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        std::error_code typeError;  // an entry gone meanwhile is simply not listed
        if (path.extension() == extension && it->is_regular_file(typeError)) listing.files.push_back(path.string());
    }
    // A listing broken off halfway is emptied, so a caller gets either the whole folder or a
    // problem.
    if (error) {
        listing.problem = "the club outbox " + folder + " cannot be read: " + error.message();
        listing.files.clear();
    }
    // The paths share one folder, so the time stamp at the start of each file name decides the
    // order.
    std::sort(listing.files.begin(), listing.files.end());
    return listing;
}

// A save on its way to its data file: the item under a name no push reads,
// the outbox's lock held shared so that no settling takes it for one a kill left.
class PendingSend final : public files::SessionCopy {
public:
    // Takes over the lock descriptor, which is closed in confirm or in the destructor.
    PendingSend(int lockFd, std::string pendingPath, std::string itemPath)
        : lockFd_(lockFd), pendingPath_(std::move(pendingPath)), itemPath_(std::move(itemPath)) {}
    ~PendingSend() override {
        // An unconfirmed copy means the data file was not completed, so its item goes. The lock is
        // released after the removal, so settling cannot meet the file in between.
        if (!confirmed_) {
            std::error_code ignored;  // settled by the next push should it stay
            fs::remove(pendingPath_, ignored);
        }
        if (lockFd_ >= 0) ::close(lockFd_);
    }
    PendingSend(const PendingSend&) = delete;
    PendingSend& operator=(const PendingSend&) = delete;

    // To be called once the data file is whole. Nothing returned means success; a text is a
    // message for the user, not a reason to undo the save.
    std::optional<std::string> confirm() override {
        // Set before the rename: should that fail, the destructor must leave the pending file for
        // settle instead of deleting a session that was saved.
        confirmed_ = true;
        std::error_code error;
        fs::rename(pendingPath_, itemPath_, error);
        if (lockFd_ >= 0) ::close(lockFd_);
        // Keeps the destructor from closing the number again, which could by then belong to
        // another file.
        lockFd_ = -1;
        if (error)
            return "the session could not be made ready for the club database (" + error.message() +
                   "): " + pendingPath_ + " is sent by the next club push";
        SyncFolder(fs::path(itemPath_).parent_path().string());
        return std::nullopt;
    }

private:
    int lockFd_;
    std::string pendingPath_;
    std::string itemPath_;
    bool confirmed_ = false;
};

}  // namespace

ClubSession MakeClubSession(const files::SessionData& session, std::vector<std::uint8_t> traces,
                            const std::string& identity, const std::string& station, std::int64_t subjectId) {
    ClubSession send;
    send.identity = identity;
    send.station = station;
    send.subjectId = subjectId;
    send.subjectName = session.subject.name;
    send.savedAtMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    send.data = files::EncodeDataFile(session);
    // Without known starts the list stays empty, which the decoder accepts for any number of
    // series.
    if (files::KnowsSerieStarts(session))
        for (const files::SerieData& serie : session.series) send.serieStarts.push_back(serie.startTime);
    send.traces = std::move(traces);
    return send;
}

// The order of fields must match DecodeOutboxItem step by step, as nothing in the bytes names
// them.
std::vector<std::uint8_t> EncodeOutboxItem(const OutboxItem& item) {
    const ClubSession& session = item.session;
    files::ByteWriter out;
    out.reserve(session.data.size() + session.traces.size() + 512);
    out.bytes(kMagic, sizeof kMagic);
    PutText(out, session.identity);
    PutText(out, session.station);
    out.i64(session.subjectId);
    PutText(out, session.subjectName);
    out.i64(session.savedAtMs);
    PutText(out, item.dataFilePath);
    out.u32(static_cast<std::uint32_t>(session.serieStarts.size()));
    for (const std::int64_t start : session.serieStarts) out.i64(start);
    out.u32(static_cast<std::uint32_t>(session.data.size()));
    out.bytes(session.data.data(), session.data.size());
    out.u32(static_cast<std::uint32_t>(session.traces.size()));
    out.bytes(session.traces.data(), session.traces.size());
    // Must come last: it covers everything written so far, the magic included.
    out.u32(files::Crc32(out.data()));
    return out.take();
}

Result<OutboxItem> DecodeOutboxItem(const std::vector<std::uint8_t>& bytes) {
    files::ByteReader in(bytes);
    char magic[sizeof kMagic];
    if (!in.bytes(magic, sizeof magic)) return Fail("it is too short");
    // Each flag includes the newer versions: version 4 sets all three, version 3 the last two,
    // version 2 just checked, version 1 none.
    const bool withTraces = std::equal(magic, magic + sizeof magic, kMagic);
    const bool withStarts = withTraces || std::equal(magic, magic + sizeof magic, kMagicV3);
    const bool checked = withStarts || std::equal(magic, magic + sizeof magic, kMagicV2);
    if (!checked && !std::equal(magic, magic + sizeof magic, kMagicV1)) return Fail("it is no outbox item");
    const std::span<const std::uint8_t> all(bytes);
    std::size_t end = bytes.size();
    if (checked) {
        // The check first: nothing of a damaged item is believed.
        if (bytes.size() < sizeof magic + 4) return Fail("it is too short");
        end -= 4;
        files::ByteReader tail(all.subspan(end));
        std::uint32_t crc = 0;
        if (!tail.u32(crc) || crc != files::Crc32(all.first(end)))
            return Fail("it is damaged (its check does not match)");
    }
    // A second reader starts over and ends before the check, so that remaining() below counts real
    // content alone.
    files::ByteReader body(all.first(end));
    (void)body.bytes(magic, sizeof magic);
    OutboxItem item;
    ClubSession& session = item.session;
    std::uint32_t size = 0;
    // Read in writing order, with the fields an older version lacks skipped. Before version 4 the
    // data file is the last field and must fill the rest exactly; from version 4 the traces follow
    // it.
    if (!GetText(body, session.identity) || !GetText(body, session.station) || !body.i64(session.subjectId) ||
        !GetText(body, session.subjectName) || !body.i64(session.savedAtMs) ||
        (checked && !GetText(body, item.dataFilePath)) || (withStarts && !GetStarts(body, session.serieStarts)) ||
        !body.u32(size) || size > body.remaining() || (!withTraces && size != body.remaining()))
        return Fail("its fields are cut or out of range");
    if (session.identity.empty()) return Fail("it names no session");
    session.data.resize(size);
    if (!body.bytes(session.data.data(), size)) return Fail("its data file is cut");
    if (withTraces) {
        std::uint32_t traceSize = 0;
        // The traces are the last field, so a length other than the bytes left means a cut item or
        // extra bytes.
        if (!body.u32(traceSize) || traceSize != body.remaining() || traceSize > kMaxTraceBytes)
            return Fail("its traces are cut or out of range");
        session.traces.resize(traceSize);
        if (!body.bytes(session.traces.data(), traceSize)) return Fail("its traces are cut");
    }
    // The data file inside must be the one the item speaks of.
    const auto data = files::DecodeDataFile(session.data);
    if (!data) return Fail("the data file inside is damaged: " + data.error());
    if (data->subject.name != session.subjectName)
        return Fail("its data file measured " + data->subject.name + ", not " + session.subjectName);
    if (!session.serieStarts.empty() && session.serieStarts.size() != data->series.size())
        return Fail("it gives " + std::to_string(session.serieStarts.size()) + " series' starts for " +
                    std::to_string(data->series.size()) + " series");
    return item;
}

Status ClubOutbox::add(const ClubSession& session) {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) return Fail("cannot make the outbox folder " + folder_ + ": " + error.message());
    return files::WriteFileAtomically(folder_ + "/" + ItemName(session), EncodeOutboxItem({session, {}}));
}

Result<std::unique_ptr<files::SessionCopy>> ClubOutbox::prepare(const ClubSession& session,
                                                                const std::string& dataFilePath) {
    // Checked before anything is written, because DecodeOutboxItem rejects an item without an
    // identity.
    if (session.identity.empty()) return Fail("the session has no identity and cannot be sent to the club database");
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) return Fail("cannot make the outbox folder " + folder_ + ": " + error.message());
    // Settling holds the lock alone for a moment; one held far longer (a push stopped with Ctrl+Z) must
    // not freeze a save: the save then goes on without its copy, and says so.
    int lock = -1;
    for (int tries = 0; tries < kLockTries && lock < 0; ++tries) {
        lock = TakeLock(folder_, LOCK_SH | LOCK_NB);
        // Waiting helps only against a held lock; any other error ends the tries at once.
        if (lock < 0 && errno != EWOULDBLOCK) break;
        if (lock < 0) std::this_thread::sleep_for(std::chrono::milliseconds(kLockPauseMs));
    }
    if (lock < 0)
        return Fail(
            "cannot lock the club outbox " + folder_ + ": " +
            (errno == EWOULDBLOCK ? std::string("another program holds it") : std::string(std::strerror(errno))));
    const std::string item = folder_ + "/" + ItemName(session);
    const std::string pending = item + kPendingExtension;
    std::error_code absolute;
    // Stored as an absolute path because settle may run later from another working directory.
    const std::string file = dataFilePath.empty() ? std::string() : fs::absolute(dataFilePath, absolute).string();
    // No PendingSend exists yet, so a failed write has to close the lock by hand.
    if (const Status written = files::WriteFileAtomically(pending, EncodeOutboxItem({session, file})); !written) {
        ::close(lock);
        return Fail(written.error());
    }
    return std::unique_ptr<files::SessionCopy>(std::make_unique<PendingSend>(lock, pending, item));
}

ClubOutbox::Listing ClubOutbox::list() const { return ListFiles(folder_, kExtension); }

std::vector<std::string> ClubOutbox::settle() {
    std::vector<std::string> problems;
    const Listing pending = ListFiles(folder_, kPendingExtension);
    if (!pending.problem.empty()) problems.push_back(pending.problem);
    // With nothing pending, the usual end of a save, the lock is not touched.
    if (pending.files.empty()) return problems;
    const int lock = TakeLock(folder_, LOCK_EX | LOCK_NB);
    if (lock < 0) {
        // A save under way: its own confirmation settles it. Anything else is said.
        if (errno != EWOULDBLOCK)
            problems.push_back("cannot lock the club outbox " + folder_ + ": " + std::strerror(errno) +
                               "; what a kill left pending there waits");
        return problems;
    }
    // Listed again under the lock, since a save may have confirmed or dropped its item after the
    // first listing.
    for (const std::string& file : ListFiles(folder_, kPendingExtension).files) {
        const files::FileRead read = files::ReadWholeFile(file, kMaxItemBytes);
        if (read.problem == files::ReadProblem::Missing) continue;  // settled by another
        const Result<OutboxItem> item = read.ok() ? DecodeOutboxItem(read.bytes) : Fail("it cannot be read");
        if (!item) {
            problems.push_back(file + " is no whole waiting session (" + item.error() + ") and stays where it is");
            continue;
        }
        const files::FileRead saved = item->dataFilePath.empty()
                                          ? files::FileRead{{}, files::ReadProblem::Missing}
                                          : files::ReadWholeFile(item->dataFilePath, files::kMaxDataFileSize);
        std::error_code error;
        if (saved.ok() && saved.bytes == item->session.data) {
            // Cuts the 8 characters of ".pending", so "x.vrnsend.pending" becomes "x.vrnsend", the
            // name prepare planned for it.
            fs::rename(file, file.substr(0, file.size() - std::strlen(kPendingExtension)), error);
            if (error) problems.push_back(file + " cannot join the waiting sessions: " + error.message());
        } else {
            fs::remove(file, error);  // never saved: the journal still holds the session
            if (error) problems.push_back(file + " cannot be removed from the club outbox: " + error.message());
        }
    }
    SyncFolder(folder_);
    ::close(lock);
    return problems;
}

ClubOutbox::Sent ClubOutbox::send(ClubDatabase& database) {
    Sent result;
    const Listing listing = list();
    if (!listing.problem.empty()) {
        result.problems.push_back(listing.problem);
        return result;
    }
    const std::vector<std::string>& files = listing.files;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string& file = files[i];
        const files::FileRead read = files::ReadWholeFile(file, kMaxItemBytes);
        // No lock is held while sending, so a file may vanish between the listing and the read;
        // that counts neither as sent nor as waiting.
        if (read.problem == files::ReadProblem::Missing) continue;  // another push sent it meanwhile
        const Result<OutboxItem> item = read.ok() ? DecodeOutboxItem(read.bytes) : Fail("it cannot be read");
        if (!item) {
            // Kept for a person to look at, never sent half.
            result.problems.push_back(file + " is no whole waiting session (" + item.error() +
                                      ") and stays where it is");
            ++result.waiting;
            continue;
        }
        const Result<ClubDatabase::Sent> sent = database.sendSession(item->session);
        // The rest would fail the same way, so the loop ends here. A refusal with the server still
        // reachable concerns this one item, and the next is tried.
        if (!sent && database.unreachable()) {
            result.unreachable = true;
            result.notConnected = sent.error();
            // Counts this item and those after it: with 5 files and a failure at index 2, that
            // adds 3 to the damaged or refused ones already counted.
            result.waiting += static_cast<int>(files.size() - i);
            return result;
        }
        if (!sent) {
            result.problems.push_back(sent.error());
            ++result.waiting;
            continue;
        }
        ++result.sent;
        std::error_code error;
        // A kill before this only sends it again, to no effect.
        if (!fs::remove(file, error) && error && error != std::errc::no_such_file_or_directory) {
            // Such an item counts as both sent and waiting, because its file is still in the
            // folder for the next push.
            result.problems.push_back("the club database has " + file + ", but it cannot be removed from the outbox (" +
                                      error.message() + ") and will be sent again");
            ++result.waiting;
        }
    }
    return result;
}

}  // namespace zvarne::club

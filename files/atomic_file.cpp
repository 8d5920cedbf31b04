#include "files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

namespace zvarne::files {
namespace {

namespace fs = std::filesystem;

// The temporary files of unfinished writes, where a signal handler can find
// them: fixed slots, so that reading them needs no lock and no allocation.
constexpr std::size_t kSlots = 16;
constexpr std::size_t kLongestPath = 4096;
enum SlotState : int { kFree, kFilling, kInUse };
struct UnfinishedSlot {
    std::atomic<int> state{kFree};
    char path[kLongestPath];
};
std::array<UnfinishedSlot, kSlots> unfinished;

int rememberUnfinished(const std::string& path) {
    if (path.size() >= kLongestPath) return -1;
    for (std::size_t i = 0; i < kSlots; ++i) {
        int expected = kFree;
        if (!unfinished[i].state.compare_exchange_strong(expected, kFilling)) continue;
        std::memcpy(unfinished[i].path, path.c_str(), path.size() + 1);
        unfinished[i].state.store(kInUse);
        return static_cast<int>(i);
    }
    return -1;
}

void forgetUnfinished(int slot) {
    if (slot >= 0) unfinished[static_cast<std::size_t>(slot)].state.store(kFree);
}

// The file a path finally names, following symbolic links (also dangling ones).
std::string linkTarget(const std::string& path) {
    fs::path target = path;
    std::error_code error;
    for (int hop = 0; hop < 40 && fs::is_symlink(target, error); ++hop) {
        const fs::path next = fs::read_symlink(target, error);
        if (error) break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target.string();
}

// Letters and digits nobody can guess, so nothing can be planted under the name beforehand.
std::string unpredictableSuffix() {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
    std::string suffix(12, ' ');
    for (char& c : suffix) c = kAlphabet[pick(source)];
    return suffix;
}

// After a rename the folder's entry must reach the disk too, or a crash can bring the old file back.
void syncFolderOf(const std::string& path) {
    const std::string folder = fs::path(path).parent_path().string();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

extern "C" void removeUnfinishedAndEnd(int signal) {
    RemoveUnfinishedFiles();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

AtomicFile::AtomicFile(std::string path, Existing existing) : path_(std::move(path)), existing_(existing) {}

AtomicFile::~AtomicFile() { discard(); }

bool AtomicFile::fail(std::string why) {
    if (failure_.empty()) failure_ = std::move(why);
    return false;
}

bool AtomicFile::open() {
    if (unfinished_) return failure_.empty();
    if (path_.empty()) return fail("no file name");
    struct stat existing {};
    if (existing_ == Existing::Keep && ::lstat(path_.c_str(), &existing) == 0) return fail("the file exists");
    target_ = linkTarget(path_);
    replacesExisting_ = ::stat(target_.c_str(), &existing) == 0;
    if (replacesExisting_) {
        if (!S_ISREG(existing.st_mode)) return fail("it is not a regular file");
        if ((existing.st_mode & 0222) == 0 || ::access(target_.c_str(), W_OK) != 0)
            return fail("the file is write-protected");
        existingMode_ = existing.st_mode & 07777;
        existingOwner_ = existing.st_uid;
        existingGroup_ = existing.st_gid;
    } else if (errno != ENOENT) {
        return fail(std::strerror(errno));
    }
    // Created exclusively: an existing file or a link planted under the name is never opened.
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        temporary_ = target_ + ".tmp-" + unpredictableSuffix();
        fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST) return fail(std::strerror(errno));
    }
    if (fd_ < 0) return fail(std::strerror(EEXIST));
    unfinished_ = true;
    slot_ = rememberUnfinished(temporary_);
    return true;
}

bool AtomicFile::append(const void* bytes, std::size_t count) {
    if (fd_ < 0) return fail(unfinished_ ? "the file is closed" : "the file is not open");
    if (!failure_.empty()) return false;
    const auto* data = static_cast<const std::uint8_t*>(bytes);
    std::size_t written = 0;
    while (written < count) {
        const ssize_t n = ::write(fd_, data + written, count - written);
        if (n < 0 && errno == EINTR) continue;  // a Ctrl-C must not cost bytes
        if (n <= 0) return fail(std::strerror(n < 0 ? errno : EIO));
        written += static_cast<std::size_t>(n);
        size_ += static_cast<std::size_t>(n);  // also what a failing write still took
    }
    return true;
}

bool AtomicFile::flush() {
    if (fd_ < 0) return fail("the file is not open");
    if (!failure_.empty()) return false;
    return ::fdatasync(fd_) == 0 || fail(std::strerror(errno));
}

bool AtomicFile::commit() {
    if (fd_ < 0) return fail("the file is not open");
    if (!failure_.empty()) return false;
    if (replacesExisting_) {
        // The replacement keeps the permissions (and, where allowed, the owner) of the file it replaces.
        if (::fchown(fd_, existingOwner_, existingGroup_) != 0 && errno != EPERM) return fail(std::strerror(errno));
        if (::fchmod(fd_, existingMode_) != 0) return fail(std::strerror(errno));
    }
    if (::fsync(fd_) != 0) return fail(std::strerror(errno));
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return fail(std::strerror(errno));
    if (!putInPlace()) return fail(std::strerror(errno));
    unfinished_ = false;
    forgetUnfinished(slot_);
    slot_ = -1;
    syncFolderOf(target_);
    return true;
}

bool AtomicFile::putInPlace() const {
    if (existing_ == Existing::Replace) return std::rename(temporary_.c_str(), target_.c_str()) == 0;
    // Never over a file that appeared meanwhile: the system refuses the rename then.
    if (::renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without that rename: a new link fails as well when the name is taken.
    if (::link(temporary_.c_str(), target_.c_str()) != 0) return false;
    ::unlink(temporary_.c_str());
    return true;
}

std::optional<std::string> AtomicFile::keepUnfinished() {
    if (!unfinished_) return std::nullopt;
    if (fd_ >= 0) {
        ::fsync(fd_);
        ::close(fd_);
        fd_ = -1;
    }
    unfinished_ = false;
    forgetUnfinished(slot_);
    slot_ = -1;
    return temporary_;
}

void AtomicFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (unfinished_) ::unlink(temporary_.c_str());
    unfinished_ = false;
    forgetUnfinished(slot_);
    slot_ = -1;
}

Status WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes, Existing existing) {
    AtomicFile file(path, existing);
    if (file.open() && file.append(bytes.data(), bytes.size()) && file.commit()) return {};
    return Fail(file.failure());
}

void RemoveUnfinishedFiles() noexcept {
    for (UnfinishedSlot& slot : unfinished) {
        if (slot.state.load() == kInUse) ::unlink(slot.path);
    }
}

void RemoveUnfinishedFilesOnSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, removeUnfinishedAndEnd);
}

FileReader::FileReader(const std::string& path, std::uint64_t maxBytes) : maxBytes_(maxBytes) {
    // Looked at before it is opened: opening a FIFO waits for a writer, and
    // opening a device can have effects of its own.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        problem_ = errno == ENOENT ? ReadProblem::Missing : ReadProblem::CannotOpen;
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        problem_ = ReadProblem::NotARegularFile;
        return;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        problem_ = ReadProblem::TooLarge;
        return;
    }
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) {
        problem_ = errno == ENOENT ? ReadProblem::Missing : ReadProblem::CannotOpen;
        return;
    }
    // The path may have been swapped since the look.
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) problem_ = ReadProblem::NotARegularFile;
}

FileReader::~FileReader() {
    if (fd_ >= 0) ::close(fd_);
}

std::size_t FileReader::read(std::uint8_t* into, std::size_t room) {
    if (problem_ != ReadProblem::None || room == 0) return 0;
    for (;;) {
        const ssize_t n = ::read(fd_, into, room);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            problem_ = ReadProblem::ReadFailed;
            return 0;
        }
        readSoFar_ += static_cast<std::uint64_t>(n);
        if (readSoFar_ > maxBytes_) {  // it grew meanwhile
            problem_ = ReadProblem::TooLarge;
            return 0;
        }
        return static_cast<std::size_t>(n);
    }
}

FileRead ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    FileRead result;
    FileReader file(path, maxBytes);
    std::uint8_t chunk[65536];
    for (;;) {
        const std::size_t n = file.read(chunk, sizeof chunk);
        if (n == 0) break;
        result.bytes.insert(result.bytes.end(), chunk, chunk + n);
    }
    result.problem = file.problem();
    if (!result.ok()) result.bytes.clear();
    return result;
}

}  // namespace zvarne::files

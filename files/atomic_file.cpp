#include "files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace zvarne::files {
namespace {

namespace fs = std::filesystem;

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

bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// After a rename the folder's entry must reach the disk too, or a crash can bring the old file back.
void syncFolderOf(const std::string& path) {
    const std::string folder = fs::path(path).parent_path().string();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string* reason) {
    const auto fail = [reason](std::string why) {
        if (reason) *reason = std::move(why);
        return false;
    };
    const std::string target = linkTarget(path);
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists) {
        if (!S_ISREG(existing.st_mode)) return fail("it is not a regular file");
        if ((existing.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)
            return fail("the file is write-protected");
    } else if (errno != ENOENT) {
        return fail(std::strerror(errno));
    }

    const std::string temporary = target + ".tmp-" + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return fail(std::strerror(errno));
    bool complete = writeAll(fd, bytes);
    if (exists) {
        // The replacement keeps the permissions (and, where allowed, the owner) of the file it replaces.
        if (::fchown(fd, existing.st_uid, existing.st_gid) != 0 && errno != EPERM) complete = false;
        complete = complete && ::fchmod(fd, existing.st_mode & 07777) == 0;
    }
    complete = complete && ::fsync(fd) == 0;
    const int writeError = errno;
    if (::close(fd) != 0 || !complete || std::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = complete ? errno : writeError;
        std::remove(temporary.c_str());
        return fail(std::strerror(error));
    }
    syncFolderOf(target);
    return true;
}

FileRead ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    FileRead result;
    // Looked at before it is opened: opening a FIFO waits for a writer, and
    // opening a device can have effects of its own.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        result.problem = errno == ENOENT ? ReadProblem::Missing : ReadProblem::CannotOpen;
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.problem = ReadProblem::NotARegularFile;
        return result;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        result.problem = ReadProblem::TooLarge;
        return result;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result.problem = errno == ENOENT ? ReadProblem::Missing : ReadProblem::CannotOpen;
        return result;
    }
    // The path may have been swapped since the look.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        result.problem = ReadProblem::NotARegularFile;
        return result;
    }
    std::uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.problem = ReadProblem::ReadFailed;
            break;
        }
        if (n == 0) break;
        if (result.bytes.size() + static_cast<std::size_t>(n) > maxBytes) {  // it grew meanwhile
            result.problem = ReadProblem::TooLarge;
            break;
        }
        result.bytes.insert(result.bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    if (!result.ok()) result.bytes.clear();
    return result;
}

}  // namespace zvarne::files

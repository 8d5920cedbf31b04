#include "cli/streamed_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace zvarne::cli {

StreamedFile::StreamedFile(std::string path)
    : path_(std::move(path)), temporary_(path_ + ".tmp-" + std::to_string(::getpid())) {}

StreamedFile::~StreamedFile() { discard(); }

bool StreamedFile::open() {
    if (fd_ >= 0) return true;
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    return fd_ >= 0;
}

bool StreamedFile::append(const std::uint8_t* bytes, std::size_t count) {
    if (fd_ < 0 || failed_) return false;
    std::size_t written = 0;
    while (written < count) {
        const ssize_t n = ::write(fd_, bytes + written, count - written);
        if (n < 0 && errno == EINTR) continue;  // a Ctrl-C must not cost samples
        if (n <= 0) {
            failed_ = true;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    size_ += count;
    return true;
}

bool StreamedFile::commit() {
    if (fd_ < 0 || failed_) return false;
    const bool flushed = ::fsync(fd_) == 0;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (!flushed || !closed || std::rename(temporary_.c_str(), path_.c_str()) != 0) {
        std::remove(temporary_.c_str());
        return false;
    }
    return true;
}

void StreamedFile::discard() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    std::remove(temporary_.c_str());
}

}  // namespace zvarne::cli

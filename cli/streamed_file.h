#pragma once
// A file written piece by piece that appears under its name only when
// complete: the pieces go to a temporary file beside the target, which
// commit() flushes to disk and renames over the target. Destroyed without a
// commit, or after a failed write, it removes the temporary file and leaves
// the target as it was.

#include <cstddef>
#include <cstdint>
#include <string>

namespace zvarne::cli {

class StreamedFile {
public:
    explicit StreamedFile(std::string path);
    ~StreamedFile();
    StreamedFile(const StreamedFile&) = delete;
    StreamedFile& operator=(const StreamedFile&) = delete;

    // Creates the temporary file; false when the target's folder cannot take it.
    [[nodiscard]] bool open();
    // False on a write error; the file is then unusable and commit() fails.
    [[nodiscard]] bool append(const std::uint8_t* bytes, std::size_t count);
    // Flushes to disk and puts the file in place of the target.
    [[nodiscard]] bool commit();

    [[nodiscard]] std::size_t size() const noexcept { return size_; }

private:
    void discard();

    std::string path_;
    std::string temporary_;
    int fd_ = -1;
    bool failed_ = false;
    std::size_t size_ = 0;
};

}  // namespace zvarne::cli

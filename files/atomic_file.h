#pragma once
// Whole-file reads that never block or swallow more than a format can hold,
// and writes that never leave a half-written file behind: the bytes go to a
// temporary file beside the target, which then replaces it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace zvarne::files {

enum class ReadProblem {
    None,
    Missing,          // no such file
    CannotOpen,       // it exists but cannot be opened (permissions, ...)
    NotARegularFile,  // a folder, FIFO or device: refused without waiting on it
    TooLarge,         // larger than its format allows: refused before reading
    ReadFailed,
};

struct FileRead {
    std::vector<std::uint8_t> bytes;
    ReadProblem problem = ReadProblem::None;

    [[nodiscard]] bool ok() const noexcept { return problem == ReadProblem::None; }
};

[[nodiscard]] FileRead ReadWholeFile(const std::string& path, std::size_t maxBytes);

// A file read piece by piece, for a reader that need not hold it whole. It is
// opened as ReadWholeFile opens it: looked at first, refused when it is no
// regular file or larger than `maxBytes`, and it fails with TooLarge when it
// grows past them while it is read.
class FileReader {
public:
    FileReader(const std::string& path, std::uint64_t maxBytes);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // None while all is well: why it could not be opened, or why reading it stopped.
    [[nodiscard]] ReadProblem problem() const noexcept { return problem_; }
    // Up to `room` of its next bytes into `into`; 0 at its end and after a problem.
    [[nodiscard]] std::size_t read(std::uint8_t* into, std::size_t room);

private:
    int fd_ = -1;
    ReadProblem problem_ = ReadProblem::None;
    std::uint64_t maxBytes_ = 0;
    std::uint64_t readSoFar_ = 0;
};

// A file written piece by piece that appears under its name only when
// complete. open() refuses a target that may not be replaced: one that is not
// a regular file, or is write-protected (no write permission for anyone, or
// none for us). A symbolic link is written through to its target, whose
// permissions are kept. The pieces go to a temporary file created afresh
// under an unpredictable name in the target's folder (never through a link
// planted there); commit() flushes it to disk and renames it over the target.
// Destroyed without a commit, or after a failure, it removes the temporary
// file unless keepUnfinished() kept it, and the target stays as it was. While
// it exists, a SIGINT, SIGTERM or SIGHUP that ends the program removes it too
// (see RemoveUnfinishedFilesOnSignals).
// What becomes of a file already at the target: replaced, or kept (the write
// then fails, also when the file appears while the write is under way).
enum class Existing { Replace, Keep };

class AtomicFile {
public:
    explicit AtomicFile(std::string path, Existing existing = Existing::Replace);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    [[nodiscard]] bool open();
    // False once a write failed; the file then takes nothing more and commit() fails.
    [[nodiscard]] bool append(const void* bytes, std::size_t count);
    [[nodiscard]] bool append(std::string_view text) { return append(text.data(), text.size()); }
    // Flushes what was written to the disk, without putting it in place.
    [[nodiscard]] bool flush();
    [[nodiscard]] bool commit();

    // Why the last open, append or commit failed, in the system's words.
    [[nodiscard]] const std::string& failure() const { return failure_; }
    // The bytes written to the file so far.
    [[nodiscard]] std::size_t size() const noexcept { return size_; }
    // After a failure: leaves what was written in the temporary file, no
    // longer removed, and returns its name (nothing when there is none).
    std::optional<std::string> keepUnfinished();

private:
    bool fail(std::string why);
    bool putInPlace() const;
    void discard();

    std::string path_;
    Existing existing_;
    std::string target_;  // the path with its symbolic links followed
    std::string temporary_;
    int fd_ = -1;
    bool unfinished_ = false;  // the temporary file is there and ours
    int slot_ = -1;            // in the list of files a signal removes
    bool replacesExisting_ = false;
    unsigned existingMode_ = 0;
    unsigned existingOwner_ = 0;
    unsigned existingGroup_ = 0;
    std::size_t size_ = 0;
    std::string failure_;
};

// Writes `bytes` through an AtomicFile. On failure an older file stays whole,
// and the failure says why, in the system's words.
[[nodiscard]] Status WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                         Existing existing = Existing::Replace);

// Makes SIGINT, SIGTERM and SIGHUP remove the temporary files of unfinished
// AtomicFiles before they end the program as they would have. For programs
// that do not catch these signals themselves.
void RemoveUnfinishedFilesOnSignals();
// Removes them now; safe to call from a signal handler.
void RemoveUnfinishedFiles() noexcept;

}  // namespace zvarne::files

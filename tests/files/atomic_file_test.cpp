/*
 * Checks how files are replaced as a whole and read up to a size limit. WriteFileAtomically() does
 * a replacement in one call, while AtomicFile takes it in steps: open(), any number of append()
 * calls, then commit(), which puts the collected pieces in the target's place. Until then they lie
 * in a temporary file in the same folder, which goes away with the object unless it is kept on
 * purpose. The tests therefore look at two things after each step: the content of the target and
 * the list of entries in the folder.
 */
#include "files/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/file_size_limit.h"
#include "tests/support/temporary_folder.h"

namespace zvarne::files {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class AtomicFiles : public testing::TemporaryFolder {
protected:
    void TearDown() override {
        // Gives the owner all rights to the folder again before it is emptied, in case a test has
        // taken some away; the base class does the removal, so it runs last.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        TemporaryFolder::TearDown();
    }
    // Reads at most 1 MiB. A refused read yields no bytes, just like an empty file, so compare the
    // result with non-empty content only.
    Bytes contentOf(const char* name) const { return ReadWholeFile(path(name), 1 << 20).bytes; }
};

TEST_F(AtomicFiles, WriteProtectedTargetIsRefusedAndKept) {
    ASSERT_TRUE(WriteFileAtomically(path("kept.vrnprt"), {1, 2, 3}));
    fs::permissions(path("kept.vrnprt"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // A rename needs write permission on the folder, not on the file it replaces, so it would
    // succeed here. The writer has to look at the target's own mode to refuse.
    EXPECT_FALSE(WriteFileAtomically(path("kept.vrnprt"), {9})) << "even for a user whom permissions do not stop";
    EXPECT_EQ(contentOf("kept.vrnprt"), (Bytes{1, 2, 3}));
    EXPECT_EQ(entries(), std::vector<std::string>{"kept.vrnprt"}) << "no temporary file is left behind";
}

TEST_F(AtomicFiles, LinkIsWrittenThroughToItsTarget) {
    ASSERT_TRUE(WriteFileAtomically(path("target"), {1}));
    // Both link targets are relative, so they must be resolved against the folder of the link and
    // not the working directory. Renaming onto the link's own path would turn the link into a
    // plain file and leave the target at its old content.
    fs::create_symlink("target", path("link"));
    fs::create_symlink("missing", path("dangling"));
    ASSERT_TRUE(WriteFileAtomically(path("link"), {2, 2}));
    // The target does not exist yet: writing through the link has to create it.
    ASSERT_TRUE(WriteFileAtomically(path("dangling"), {3}));
    EXPECT_TRUE(fs::is_symlink(path("link")));
    EXPECT_TRUE(fs::is_symlink(path("dangling")));
    EXPECT_EQ(contentOf("target"), (Bytes{2, 2}));
    EXPECT_EQ(contentOf("missing"), (Bytes{3}));
}

TEST_F(AtomicFiles, ReplacementKeepsThePermissionsOfTheFileItReplaces) {
    ASSERT_TRUE(WriteFileAtomically(path("private"), {1}));
    // The replacement is a new file with a mode of its own, so 0600 has to be carried over;
    // otherwise a private file could become readable to others by being saved.
    fs::permissions(path("private"), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(WriteFileAtomically(path("private"), {2}));
    EXPECT_EQ(fs::status(path("private")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(contentOf("private"), (Bytes{2}));
}

TEST_F(AtomicFiles, OnlyARegularFileIsReplaced) {
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    fs::create_directory(path("folder"));
    // The refusal must come before any open for writing, which would wait without end on a FIFO
    // that nobody reads.
    EXPECT_FALSE(WriteFileAtomically(path("fifo"), {1}));
    EXPECT_FALSE(WriteFileAtomically(path("folder"), {1}));
    EXPECT_EQ(fs::status(path("fifo")).type(), fs::file_type::fifo);
    EXPECT_EQ(entries(), (std::vector<std::string>{"fifo", "folder"}));
}

// Reads without a size limit and apart from ReadWholeFile(), so the checks on AtomicFile do not
// depend on it. A missing file gives an empty string.
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(AtomicFiles, StreamedTargetChangesOnlyAtTheCommit) {
    std::ofstream(path("take.bin")) << "old";
    AtomicFile file(path("take.bin"));
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.append("ab"));
    ASSERT_TRUE(file.append("cd"));
    EXPECT_EQ(contents(path("take.bin")), "old");
    EXPECT_EQ(entries().size(), 2u) << "the pieces go to a file beside the target";
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(contents(path("take.bin")), "abcd");
    // The size counts both pieces, 2 + 2 bytes, and can still be asked after the commit.
    EXPECT_EQ(file.size(), 4u);
    EXPECT_EQ(entries(), std::vector<std::string>{"take.bin"});
}

TEST_F(AtomicFiles, WithoutACommitNothingOfItRemains) {
    // The first round leaves the folder empty, which is what lets the second round expect the old
    // target as its only entry.
    for (const bool targetExisted : {false, true}) {
        if (targetExisted) std::ofstream(path("take.bin")) << "old";
        {
            // The inner block ends the object's life without a commit, so its destructor has to do
            // the cleaning up.
            AtomicFile file(path("take.bin"));
            ASSERT_TRUE(file.open());
            ASSERT_TRUE(file.append("abcd"));
        }
        EXPECT_EQ(entries(), targetExisted ? std::vector<std::string>{"take.bin"} : std::vector<std::string>{});
        if (targetExisted) {
            EXPECT_EQ(contents(path("take.bin")), "old");
        }
    }
}

TEST_F(AtomicFiles, MissingFolderFailsAtOpenAndSaysWhy) {
    AtomicFile file(path("no/take.bin"));
    EXPECT_FALSE(file.open());
    EXPECT_EQ(file.failure(), std::strerror(ENOENT));
    // After a failed open() the later calls must fail quietly rather than write to a file that was
    // never opened.
    EXPECT_FALSE(file.append("ab"));
    EXPECT_FALSE(file.commit());
    EXPECT_TRUE(entries().empty());
}

// A link planted under the temporary name an older writer used (the target's
// name and the process id) leads nowhere: the name is not guessable and the
// file is created afresh, never opened through a link.
TEST_F(AtomicFiles, APlantedLinkIsNeverWrittenThrough) {
    std::ofstream(path("victim")) << "keep";
    fs::create_symlink("victim", path("take.bin.tmp-" + std::to_string(::getpid())));
    AtomicFile file(path("take.bin"));
    ASSERT_TRUE(file.open()) << file.failure();
    ASSERT_TRUE(file.append("new"));
    ASSERT_TRUE(file.commit()) << file.failure();
    EXPECT_EQ(contents(path("victim")), "keep");
    EXPECT_EQ(contents(path("take.bin")), "new");
}

TEST_F(AtomicFiles, TwoWritersOfOneTargetNeverShareATemporaryFile) {
    // Both writers are in one process, so a temporary name made from the target and the process id
    // would be the same for both. With a shared file the shorter "2nd" could end up mixed with
    // "first".
    AtomicFile first(path("take.bin"));
    AtomicFile second(path("take.bin"));
    ASSERT_TRUE(first.open());
    ASSERT_TRUE(second.open());
    ASSERT_TRUE(first.append("first"));
    ASSERT_TRUE(second.append("2nd"));
    ASSERT_TRUE(first.commit()) << first.failure();
    EXPECT_EQ(contents(path("take.bin")), "first");
    // The first commit does not invalidate the second writer: whichever commits last determines
    // the content.
    ASSERT_TRUE(second.commit()) << second.failure();
    EXPECT_EQ(contents(path("take.bin")), "2nd");
}

TEST_F(AtomicFiles, WhatAFullDiskLeftCanBeKept) {
    AtomicFile file(path("take.bin"));
    ASSERT_TRUE(file.open());
    {
        // The limit stops the file at 1000 bytes, so of the 1500 the first 1000 are written and
        // the rest fails with EFBIG. The block lifts the limit again before the remaining steps.
        testing::FileSizeLimit fullDisk(1000);
        EXPECT_FALSE(file.append(std::string(1500, 'x')));
    }
    EXPECT_EQ(file.failure(), std::strerror(EFBIG));
    EXPECT_EQ(file.size(), 1000u) << "what the disk took";
    // A failed append() bars the commit for good, so a truncated file cannot take the target's
    // place.
    EXPECT_FALSE(file.commit());
    const auto kept = file.keepUnfinished();
    ASSERT_TRUE(kept);
    EXPECT_EQ(fs::file_size(*kept), 1000u);
    EXPECT_FALSE(fs::exists(path("take.bin")));
    // The kept file is the same data under the returned path, with no second copy beside it.
    EXPECT_EQ(entries(), std::vector<std::string>{fs::path(*kept).filename().string()});
}

// A program that ends on a signal while it writes leaves no half file: the
// temporary file goes, and the program still ends as the signal says.
TEST_F(AtomicFiles, ASignalThatEndsTheProgramRemovesTheUnfinishedFile) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // The signal has to end a process, so a child takes it. The handlers are installed in the
        // child only and leave the test program as it was.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            RemoveUnfinishedFilesOnSignals();
            AtomicFile file(path("out.xml"));
            // _exit() skips the destructors and exit handlers the child inherited. Its codes 1 and
            // 2 appear in the status printed below and tell a failed setup from a signal that did
            // not end the program.
            if (!file.open() || !file.append("half")) ::_exit(1);
            std::raise(signal);
            ::_exit(2);  // not reached: the signal ends the program
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // True only if the signal itself ended the child. A handler that cleaned up and then
        // called exit() would fail here, and the parent could not see why the program ended.
        ASSERT_TRUE(WIFSIGNALED(status)) << "signal " << signal << ", status " << status;
        EXPECT_EQ(WTERMSIG(status), signal);
        // The message is built only if the check fails, so front() is never called on an empty
        // list.
        EXPECT_TRUE(entries().empty()) << "signal " << signal << " left " << entries().front();
    }
}

struct ReadCase {
    const char* name;
    std::size_t size;
    ReadProblem expected;
};

class ReadLimits : public AtomicFiles, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadLimits, FileIsReadOnlyUpToItsFormatsSize) {
    ASSERT_TRUE(WriteFileAtomically(path("file"), Bytes(GetParam().size, 7)));
    // The limit is inclusive: 71 bytes pass, 72 are too many, and an empty file is no problem.
    const FileRead read = ReadWholeFile(path("file"), 71);
    EXPECT_EQ(read.problem, GetParam().expected);
    // A file that is too large gives no bytes at all, not its first 71.
    EXPECT_EQ(read.bytes.size(), read.ok() ? GetParam().size : 0u);
}

INSTANTIATE_TEST_SUITE_P(Files, ReadLimits,
                         ::testing::Values(ReadCase{"Empty", 0, ReadProblem::None},
                                           ReadCase{"AtTheLimit", 71, ReadProblem::None},
                                           ReadCase{"OneByteTooMany", 72, ReadProblem::TooLarge}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(AtomicFiles, ReadTellsAMissingFileFromOneThatIsNoFile) {
    fs::create_directory(path("folder"));
    EXPECT_EQ(ReadWholeFile(path("none"), 10).problem, ReadProblem::Missing);
    EXPECT_EQ(ReadWholeFile(path("folder"), 10).problem, ReadProblem::NotARegularFile);
}

}  // namespace
}  // namespace zvarne::files

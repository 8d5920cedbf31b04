#include "files/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/temporary_folder.h"

namespace zvarne::files {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class AtomicFiles : public testing::TemporaryFolder {
protected:
    void TearDown() override {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        TemporaryFolder::TearDown();
    }
    Bytes contentOf(const char* name) const { return ReadWholeFile(path(name), 1 << 20).bytes; }
};

TEST_F(AtomicFiles, WriteProtectedTargetIsRefusedAndKept) {
    ASSERT_TRUE(WriteFileAtomically(path("kept.vrnprt"), {1, 2, 3}));
    fs::permissions(path("kept.vrnprt"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(WriteFileAtomically(path("kept.vrnprt"), {9})) << "even for a user whom permissions do not stop";
    EXPECT_EQ(contentOf("kept.vrnprt"), (Bytes{1, 2, 3}));
    EXPECT_EQ(entries(), std::vector<std::string>{"kept.vrnprt"}) << "no temporary file is left behind";
}

TEST_F(AtomicFiles, LinkIsWrittenThroughToItsTarget) {
    ASSERT_TRUE(WriteFileAtomically(path("target"), {1}));
    fs::create_symlink("target", path("link"));
    fs::create_symlink("missing", path("dangling"));
    ASSERT_TRUE(WriteFileAtomically(path("link"), {2, 2}));
    ASSERT_TRUE(WriteFileAtomically(path("dangling"), {3}));
    EXPECT_TRUE(fs::is_symlink(path("link")));
    EXPECT_TRUE(fs::is_symlink(path("dangling")));
    EXPECT_EQ(contentOf("target"), (Bytes{2, 2}));
    EXPECT_EQ(contentOf("missing"), (Bytes{3}));
}

TEST_F(AtomicFiles, ReplacementKeepsThePermissionsOfTheFileItReplaces) {
    ASSERT_TRUE(WriteFileAtomically(path("private"), {1}));
    fs::permissions(path("private"), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(WriteFileAtomically(path("private"), {2}));
    EXPECT_EQ(fs::status(path("private")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(contentOf("private"), (Bytes{2}));
}

TEST_F(AtomicFiles, OnlyARegularFileIsReplaced) {
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    fs::create_directory(path("folder"));
    EXPECT_FALSE(WriteFileAtomically(path("fifo"), {1}));
    EXPECT_FALSE(WriteFileAtomically(path("folder"), {1}));
    EXPECT_EQ(fs::status(path("fifo")).type(), fs::file_type::fifo);
    EXPECT_EQ(entries(), (std::vector<std::string>{"fifo", "folder"}));
}

struct ReadCase {
    const char* name;
    std::size_t size;
    ReadProblem expected;
};

class ReadLimits : public AtomicFiles, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadLimits, FileIsReadOnlyUpToItsFormatsSize) {
    ASSERT_TRUE(WriteFileAtomically(path("file"), Bytes(GetParam().size, 7)));
    const FileRead read = ReadWholeFile(path("file"), 71);
    EXPECT_EQ(read.problem, GetParam().expected);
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

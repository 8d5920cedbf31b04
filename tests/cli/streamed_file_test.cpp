#include "cli/streamed_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/temporary_folder.h"

namespace zvarne::cli {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool append(StreamedFile& file, const std::string& text) {
    return file.append(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

class StreamedFileTest : public testing::TemporaryFolder {};

TEST_F(StreamedFileTest, TargetChangesOnlyAtTheCommit) {
    const fs::path target = folder / "take.bin";
    std::ofstream(target) << "old";
    StreamedFile file(target.string());
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(append(file, "ab"));
    ASSERT_TRUE(append(file, "cd"));
    EXPECT_EQ(contents(target), "old");
    EXPECT_EQ(entries().size(), 2u) << "the pieces go to a file beside the target";
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(contents(target), "abcd");
    EXPECT_EQ(file.size(), 4u);
    EXPECT_EQ(entries(), std::vector<std::string>{"take.bin"});
}

TEST_F(StreamedFileTest, WithoutACommitNothingOfItRemains) {
    for (const bool targetExisted : {false, true}) {
        const fs::path target = folder / "take.bin";
        if (targetExisted) std::ofstream(target) << "old";
        {
            StreamedFile file(target.string());
            ASSERT_TRUE(file.open());
            ASSERT_TRUE(append(file, "abcd"));
        }
        if (targetExisted) {
            EXPECT_EQ(contents(target), "old");
            EXPECT_EQ(entries(), std::vector<std::string>{"take.bin"});
        } else {
            EXPECT_TRUE(entries().empty());
        }
    }
}

TEST_F(StreamedFileTest, MissingFolderFailsAtOpen) {
    StreamedFile file((folder / "no" / "take.bin").string());
    EXPECT_FALSE(file.open());
    EXPECT_FALSE(append(file, "ab"));
    EXPECT_FALSE(file.commit());
    EXPECT_TRUE(entries().empty());
}

}  // namespace
}  // namespace zvarne::cli

#include <gtest/gtest.h>

#include <sstream>

#include "cli/data_commands.h"
#include "files/data_file.h"
#include "tests/support/temporary_folder.h"

namespace zvarne::cli {
namespace {

// What a data file says reaches the terminal as text to read: a name cannot
// retitle the window, and an assignment cannot fake a line or shift a column.
using DumpCommand = testing::TemporaryFolder;

TEST_F(DumpCommand, ShowsTheFilesTextsWithoutObeyingThem) {
    files::SessionData session;
    session.setupName = "Custom";
    session.subject.name = "Eve\x1b]0;owned\x07";
    session.series.push_back({"a|b\nserie 9", {{250, 410, 7, 1, 0}}});
    ASSERT_TRUE(files::WriteDataFile(path("s.vrn"), session).ok());
    std::ostringstream out, err;
    ASSERT_EQ(RunDumpCommand({path("s.vrn")}, out, err), 0) << err.str();
    const std::string dump = out.str();
    EXPECT_NE(dump.find("subject: Eve\\e]0;owned\\x07 (sex"), std::string::npos) << dump;
    EXPECT_NE(dump.find("|a\\|b\\nserie 9|"), std::string::npos) << dump;
    EXPECT_EQ(dump.find('\x1b'), std::string::npos);
    EXPECT_EQ(dump.find("\nserie 9"), std::string::npos) << "no line of its own";
}

}  // namespace
}  // namespace zvarne::cli

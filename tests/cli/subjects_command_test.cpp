#include "cli/subjects_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "subjects/subject_database.h"
#include "tests/support/damaged_subject_database.h"
#include "tests/support/temporary_folder.h"

namespace zvarne::cli {
namespace {

namespace fs = std::filesystem;

struct Listing {
    int status;
    std::string out;
    std::string err;
};

class SubjectsCommand : public testing::TemporaryFolder {
protected:
    Listing subjects(std::vector<std::string> arguments) {
        arguments.push_back("--data-dir");
        arguments.push_back(folder.string());
        std::ostringstream out, err;
        const int status = RunSubjectsCommand(arguments, out, err);
        return {status, out.str(), err.str()};
    }
    std::string add(const std::string& name) {
        const Listing added = subjects({"add", "--name", name});
        EXPECT_EQ(added.status, 0) << added.err;
        return added.out.substr(0, added.out.size() - 1);
    }
};

// A name cannot retitle the terminal, fake a line or break the ID<TAB>NAME layout; the database keeps it as typed.
TEST_F(SubjectsCommand, ListingShowsControlCharactersInsteadOfObeyingThem) {
    const std::string hostile = "Eve\x1b]0;owned\x07\tfake\n99\tMallory";
    const std::string id = add(hostile);
    const Listing listed = subjects({"list"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    EXPECT_EQ(listed.out, id + "\tEve\\e]0;owned\\x07\\tfake\\n99\\tMallory\t0\t0\t0\n");

    subjects::SubjectDatabase database;
    ASSERT_TRUE(database.open((folder / subjects::kDatabaseFileName).string()));
    EXPECT_EQ(database.find(std::stoll(id))->record.name, hostile);
}

// A database with damaged pages fails part way through a listing: nothing of it is shown as if it were all.
TEST_F(SubjectsCommand, ADamagedDatabaseIsNeverListedInPart) {
    ASSERT_TRUE(testing::MakeDamagedSubjectDatabase((folder / subjects::kDatabaseFileName).string()));
    const Listing listed = subjects({"list"});
    EXPECT_EQ(listed.status, 2);
    EXPECT_EQ(listed.out, "") << "no partial list";
    EXPECT_NE(listed.err.find("cannot read the subject database: "), std::string::npos) << listed.err;
    EXPECT_NE(listed.err.find("malformed"), std::string::npos) << "the database's own message: " << listed.err;
}

}  // namespace
}  // namespace zvarne::cli

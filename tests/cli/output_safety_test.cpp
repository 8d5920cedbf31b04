// What zvarne-cli may write: never its input, never the data folder's own
// files, never an empty or doubtful argument's guess; and a run never sets an
// unfinished session aside unseen.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "cli/data_commands.h"
#include "cli/report_file_commands.h"
#include "cli/run_command.h"
#include "cli/stats_command.h"
#include "cli/subjects_command.h"
#include "cli/trainer_commands.h"
#include "command_outcome.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temporary_folder.h"

namespace zvarne::cli {
namespace {

namespace fs = std::filesystem;

using PlainCommand = std::function<int(const std::vector<std::string>&, std::ostream&, std::ostream&)>;

Outcome runPlain(const PlainCommand& command, const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const int status = command(arguments, out, err);
    return {status, out.str(), err.str()};
}

Outcome runSession(const std::vector<std::string>& arguments) { return RunCommand(RunSessionCommand, arguments); }

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class CliOutputs : public testing::TemporaryFolder {
protected:
    void SetUp() override {
        TemporaryFolder::SetUp();
        fs::copy_file(fs::path(ZVARNE_TEST_DATA) / "worked_example.vrn", data());
    }
    std::string data() const { return path("s.vrn"); }
    std::string dataFolder() const { return path("DATA"); }

    // Refused with status 2 in one line that names `reason`, and the data file is as it was.
    void expectRefused(const Outcome& o, const std::string& reason, const std::string& what) {
        EXPECT_EQ(o.status, 2) << what << "\n" << o.err;
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << what << ": one line\n" << o.err;
        EXPECT_NE(o.err.find(reason), std::string::npos) << what << "\n" << o.err;
        EXPECT_EQ(contents(data()), contents(fs::path(ZVARNE_TEST_DATA) / "worked_example.vrn")) << what;
    }
};

TEST_F(CliOutputs, AnOutputThatIsTheInputOrTheProgramsOwnFileIsRefused) {
    fs::create_directories(dataFolder());
    std::ofstream(path("DATA/session.journal")) << "unsaved";
    fs::create_symlink("s.vrn", path("link.vrn"));
    fs::create_directories(path("other"));
    std::ofstream(path("other/session.journal.lock")) << "";  // a folder some other run measures with
    const std::string dataDir = dataFolder();
    struct Case {
        const char* what;
        std::function<Outcome()> command;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"export over its input",
         [&] {
             return runPlain(RunExportCommand, {data(), "-o", data()});
         },
         "input file"},
        {"export over a link to its input",
         [&] {
             return runPlain(RunExportCommand, {data(), "-o", path("link.vrn")});
         },
         "input file"},
        {"csv over its input",
         [&] {
             return runPlain(RunExportCommand, {"--csv", data(), "-o", data()});
         },
         "input file"},
        {"stats over its input",
         [&] {
             return runPlain(RunStatsCommand, {data(), "-o", data()});
         },
         "input file"},
        {"run saving over the journal",
         [&] {
             return runSession(
                 {"--simulate=virtual", "--count", "1", "--save", dataDir + "/session.journal", "--data-dir", dataDir});
         },
         "journal"},
        {"run saving over the journal's lock",
         [&] {
             return runSession({"--simulate=virtual", "--count", "1", "--save", dataDir + "/session.journal.lock",
                                "--data-dir", dataDir});
         },
         "journal"},
        {"run saving over the journal named from inside the data folder",
         [&] {
             const fs::path before = fs::current_path();
             fs::current_path(dataDir);
             const Outcome o =
                 runSession({"--simulate=virtual", "--count", "1", "--save", "session.journal", "--data-dir", "."});
             fs::current_path(before);
             return o;
         },
         "journal"},
        {"csv over the journal's lock of another data folder",
         [&] {
             return runPlain(RunExportCommand, {"--csv", data(), "-o", path("other/session.journal.lock")});
         },
         "journal"},
        {"run saving over the subject database",
         [&] {
             return runSession(
                 {"--simulate=virtual", "--count", "1", "--save", dataDir + "/subjects.sqlite", "--data-dir", dataDir});
         },
         "subject database"},
    };
    for (const Case& c : cases) {
        expectRefused(c.command(), c.reason, c.what);
        EXPECT_EQ(contents(path("DATA/session.journal")), "unsaved") << c.what;
    }
}

TEST_F(CliOutputs, DoubtfulArgumentsAreRefusedAtOnce) {
    struct Case {
        PlainCommand command;
        std::vector<std::string> arguments;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {RunSubjectsCommand, {"list", "--data-dir", ""}, "--data-dir needs a value"},  // "" would be the root
        {RunExportCommand, {data(), "-o", ""}, "-o needs a value"},
        {RunExportCommand, {data(), "-o", path("a.xml"), "-o", path("b.xml")}, "-o is given twice"},
        {RunStatsCommand, {data(), ""}, "an empty argument"},
        {RunSubjectsCommand, {"list", "--name", "x", "--data-dir", dataFolder()}, "--name does not go with"},
        {RunSubjectsCommand, {"remove", "1", "--age", "3", "--data-dir", dataFolder()}, "--age does not go with"},
        {RunExportCommand, {"--csv", data(), "--serie", "1", "-o", path("t.csv")}, "no --report or --serie"},
        {RunRecoverCommand, {"--data-dir", dataFolder(), "-o", "-"}, "not standard output"},  // a binary file
    };
    for (const Case& c : cases) {
        const Outcome o = runPlain(c.command, c.arguments);
        expectRefused(o, c.reason, c.reason);
        EXPECT_EQ(o.out, "");
    }
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"--simulate=virtual", "--count", "1", "--save", ""},
             {"--simulate=virtual", "--count", "1", "--data-dir", dataFolder()},  // without --save it means nothing
             {"--count", "1", "--seed", "3"},                                     // the attached trainer has no seed
             {"--simulate=virtual", "--count", "1", "--save", path("no/such/folder/s.vrn")},
         }) {
        const Outcome o = runSession(arguments);
        EXPECT_EQ(o.status, 2) << o.err;
        EXPECT_EQ(o.out, "") << "refused before the session starts";
    }
    EXPECT_FALSE(fs::exists(dataFolder()));
}

TEST_F(CliOutputs, DashWritesTextsToStandardOutput) {
    const Outcome csv = runPlain(RunExportCommand, {"--csv", data(), "-o", "-"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out.rfind("subject,start_utc,", 0), 0u);
    const Outcome sheet = runPlain(RunExportCommand, {data(), "-o", "-"});
    ASSERT_EQ(sheet.status, 0) << sheet.err;
    EXPECT_EQ(sheet.out.rfind("<?xml", 0), 0u);
    const Outcome stats = runPlain(RunStatsCommand, {data(), "-o", "-"});
    ASSERT_EQ(stats.status, 0) << stats.err;
    EXPECT_EQ(stats.out, runPlain(RunStatsCommand, {data()}).out);
    EXPECT_EQ(entries(), std::vector<std::string>{"s.vrn"}) << "no file named '-'";
}

TEST_F(CliOutputs, StatisticsGoToAFileWhenAsked) {
    const Outcome o = runPlain(RunStatsCommand, {data(), "-o", path("s.json")});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(contents(path("s.json")), runPlain(RunStatsCommand, {data()}).out);
}

class RunJournal : public CliOutputs {
protected:
    std::string journal() const { return path("DATA/session.journal"); }
    Outcome runSaving(std::vector<std::string> extra = {}) {
        std::vector<std::string> arguments{"--simulate=virtual", "--count",    "2",         "--save",
                                           path("new.vrn"),      "--data-dir", dataFolder()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return runSession(arguments);
    }
};

TEST_F(RunJournal, AnEarlierUnsavedSessionStopsTheRunUntilItIsRecoveredOrSetAside) {
    fs::create_directories(dataFolder());
    std::ofstream(journal()) << "a crashed run's tests";
    const Outcome refused = runSaving();
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "") << "nothing measured";
    EXPECT_NE(refused.err.find("zvarne-cli recover"), std::string::npos) << refused.err;
    EXPECT_EQ(contents(journal()), "a crashed run's tests");
    EXPECT_FALSE(fs::exists(path("new.vrn")));

    const Outcome discarded = runSaving({"--discard-journal"});
    ASSERT_EQ(discarded.status, 0) << discarded.err;
    std::vector<std::string> aside;
    for (const auto& entry : fs::directory_iterator(dataFolder())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("session.journal.declined-", 0) == 0) aside.push_back(entry.path().string());
    }
    ASSERT_EQ(aside.size(), 1u) << "kept aside, not removed";
    EXPECT_EQ(contents(aside[0]), "a crashed run's tests");
    EXPECT_NE(discarded.err.find(aside[0]), std::string::npos) << "and says where: " << discarded.err;
    EXPECT_TRUE(fs::exists(path("new.vrn")));
}

TEST_F(RunJournal, AJournalThatCannotBeWrittenStopsTheRunBeforeItStarts) {
    fs::create_directories(dataFolder());
    Outcome refused;
    {
        testing::FileSizeLimit fullDisk(1000);  // the journal's first block does not fit
        refused = runSaving();
    }
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("--no-journal"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("File too large"), std::string::npos) << "the system's reason: " << refused.err;
    EXPECT_FALSE(fs::exists(path("new.vrn")));

    const Outcome unjournaled = runSaving({"--no-journal"});
    ASSERT_EQ(unjournaled.status, 0) << unjournaled.err;
    EXPECT_TRUE(fs::exists(path("new.vrn")));
    EXPECT_FALSE(fs::exists(journal()));
}

// A capture whose disk fills keeps what reached it, under the name the message gives.
TEST_F(CliOutputs, RecordKeepsWhatItCapturedWhenTheDiskFills) {
    Outcome o;
    {
        testing::FileSizeLimit fullDisk(500);
        o = RunCommand(RunRecordCommand, {"--simulate", "--seconds", "3", path("take.bin")});
    }
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("File too large"), std::string::npos) << "the system's reason: " << o.err;
    const auto quoteEnd = o.err.rfind('\'');
    const auto quoteStart = o.err.rfind('\'', quoteEnd - 1);
    ASSERT_NE(quoteStart, std::string::npos) << o.err;
    const std::string kept = o.err.substr(quoteStart + 1, quoteEnd - quoteStart - 1);
    ASSERT_TRUE(fs::exists(kept)) << o.err;
    EXPECT_EQ(fs::file_size(kept), 500u);
    EXPECT_NE(o.err.find("the 500 samples"), std::string::npos) << o.err;
    EXPECT_FALSE(fs::exists(path("take.bin")));
}

TEST_F(CliOutputs, RecordNeverWritesOverWhatIsNotARegularFile) {
    fs::create_directory(path("folder"));
    std::ofstream(path("protected.bin")) << "kept";
    fs::permissions(path("protected.bin"), fs::perms::owner_read);
    for (const std::string& target : {path("folder"), path("protected.bin"), std::string("/dev/null")}) {
        const Outcome o = RunCommand(RunRecordCommand, {"--simulate", "--seconds", "1", target});
        EXPECT_EQ(o.status, 2) << target;
        EXPECT_EQ(o.out, "") << target;
        EXPECT_NE(o.err.find("cannot write '" + target + "': "), std::string::npos) << o.err;
    }
    EXPECT_EQ(contents(path("protected.bin")), "kept");
    EXPECT_EQ(entries(), (std::vector<std::string>{"folder", "protected.bin", "s.vrn"}));
}

}  // namespace
}  // namespace zvarne::cli

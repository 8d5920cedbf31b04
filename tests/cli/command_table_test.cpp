// --help, each command's own usage line and the dispatcher all read the one
// command table: a command's synopsis is written once and cannot drift.
#include "cli/command_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>

#include "cli/exit_status.h"
#include "cli/usage.h"

namespace zvarne::cli {
namespace {

TEST(CommandTable, HelpShowsEveryFormOfEveryCommand) {
    std::ostringstream help;
    PrintUsage(help);
    std::size_t forms = 0;
    for (const CliCommand& command : Commands()) {
        SCOPED_TRACE(command.name);
        ASSERT_FALSE(command.forms.empty());
        for (const CommandForm& form : command.forms) {
            ++forms;
            const std::string synopsis = form.synopsis;
            const std::string name = command.name;
            EXPECT_TRUE(synopsis == name || synopsis.rfind(name + " ", 0) == 0) << "a form begins with its name";
            EXPECT_NE(help.str().find("\n  " + std::string(form.synopsis) + "\n"), std::string::npos) << form.synopsis;
        }
    }
    EXPECT_GE(forms, Commands().size());
}

TEST(CommandTable, EveryCommandRefusesAnUnknownOptionWithItsOwnUsageFromTheTable) {
    const std::atomic<bool> interrupted{false};
    for (const CliCommand& command : Commands()) {
        SCOPED_TRACE(command.name);
        std::istringstream in;
        std::ostringstream out, err;
        // Subcommands take their action first; every command reads its options before doing anything.
        const std::string name = command.name;
        std::vector<std::string> arguments{"--no-such-option"};
        if (name == "subjects") arguments.insert(arguments.begin(), "list");
        if (name == "club") arguments.insert(arguments.begin(), "status");
        const int status = command.run({arguments, in, out, err, interrupted, {}});
        EXPECT_EQ(status, kBadUsage);
        const std::string usage = UsageOf(name);
        EXPECT_EQ(usage.rfind("usage: zvarne-cli " + name, 0), 0u);
        for (const CommandForm& form : command.forms)
            EXPECT_NE(usage.find(form.synopsis), std::string::npos) << form.synopsis;
        const std::string said = err.str();
        ASSERT_GE(said.size(), usage.size() + 1) << said;
        EXPECT_EQ(said.substr(said.size() - usage.size() - 1), usage + "\n") << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "one line: " << said;
        EXPECT_TRUE(out.str().empty());
    }
}

// The options a command accepts are the ones its forms show: none taken that
// --help does not name, none named that the command would refuse.
TEST(CommandTable, EveryCommandAcceptsExactlyTheOptionsItsFormsName) {
    // An option stands at the start of a word: "[--foil|--epee]", "--simulate[=virtual]", never "bounce-and-lunge".
    const std::regex option(R"((?:^|[\s\[|(])(-{1,2}[a-z][a-z0-9-]*)(\[=([a-z]+)\])?)");
    for (const CliCommand& command : Commands()) {
        SCOPED_TRACE(command.name);
        std::set<std::string> named;
        for (const CommandForm& form : command.forms) {
            const std::string synopsis = form.synopsis;
            for (auto it = std::sregex_iterator(synopsis.begin(), synopsis.end(), option); it != std::sregex_iterator();
                 ++it) {
                named.insert((*it)[1].str());
                if ((*it)[3].matched) named.insert((*it)[1].str() + "=" + (*it)[3].str());
            }
        }
        std::set<std::string> accepted;
        for (const OptionSpec& spec : command.options) accepted.insert(spec.name);
        EXPECT_EQ(accepted, named);
    }
}

TEST(CommandTable, FindsCommandsByTheirWholeNameOnly) {
    ASSERT_NE(FindCommand("reevaluate"), nullptr);
    EXPECT_STREQ(FindCommand("reevaluate")->name, "reevaluate");
    EXPECT_EQ(FindCommand("reeval"), nullptr);
    EXPECT_EQ(FindCommand(""), nullptr);
    EXPECT_EQ(UsageOf("nothing"), "usage: zvarne-cli COMMAND [ARGS]");
}

}  // namespace
}  // namespace zvarne::cli

/*
 * Prints the help page from the forms in the command table, followed by the options listed here,
 * with one helper wrapping and indenting the descriptions of both.
 */
#include "cli/usage.h"

#include <sstream>
#include <string>

#include "cli/command_table.h"

namespace zvarne::cli {
namespace {

constexpr CommandForm kOptions[] = {
    {"-h, --help", "print this help and exit"},
    {"--version", "print the version and exit"},
};

constexpr std::size_t kDescriptionIndent = 20;  // the page maker takes 20 and more for a description
constexpr std::size_t kWidth = 79;

void printWrapped(std::ostream& out, const char* text) {
    std::istringstream words(text);
    std::string word, line;
    const std::string indent(kDescriptionIndent, ' ');
    while (words >> word) {
        // The 1 counts the space before the word. With 50 characters on the line, a word of 8
        // still fits (20 + 50 + 1 + 8 = 79) and one of 9 starts a new line. An empty line takes a
        // word of any length, so a very long one overruns the width instead of being split.
        if (!line.empty() && indent.size() + line.size() + 1 + word.size() > kWidth) {
            out << indent << line << '\n';
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    // The loop prints a line only when the next word overflows it, so the last one is still held
    // here.
    if (!line.empty()) out << indent << line << '\n';
}

}  // namespace

void PrintUsage(std::ostream& out) {
    out << "Usage: zvarne-cli COMMAND [ARGS]\n"
           "The fencing reaction trainer's engine from the command line: run series on the trainer,\n"
           "replay recorded samples, read, export and print data files, keep the subject database.\n"
           "\nCommands:\n";
    for (const CliCommand& command : Commands()) {
        for (const CommandForm& form : command.forms) {
            out << "  " << form.synopsis << '\n';
            printWrapped(out, form.description);
        }
    }
    out << "\nOptions:\n";
    for (const CommandForm& option : kOptions) {
        out << "  " << option.synopsis << '\n';
        printWrapped(out, option.description);
    }
}

}  // namespace zvarne::cli

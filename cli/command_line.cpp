/*
 * Splits a command's arguments into positional words and options checked against the accepted
 * list, then answers questions about them. Parsing stops at the first mistake with one line on err
 * and no result. The object keeps a pointer to err for later refusals, so that stream must outlive
 * it.
 */
#include "cli/command_line.h"

#include <algorithm>

#include "control/parse_integer.h"
#include "text/terminal_text.h"

namespace zvarne::cli {

std::optional<CommandLine> CommandLine::parse(const std::string& command, const std::string& usage,
                                              const std::vector<std::string>& arguments,
                                              std::span<const OptionSpec> accepted, std::ostream& err) {
    CommandLine line(command, err);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument.empty()) {
            err << "zvarne-cli " << command << ": an empty argument; " << usage << '\n';
            return std::nullopt;
        }
        // A lone "-" counts as a word. Reading argument[0] is fine because empty arguments were
        // turned away above.
        if (argument == "-" || argument[0] != '-') {
            line.positional_.push_back(argument);
            continue;
        }
        const auto spec = std::find_if(accepted.begin(), accepted.end(),
                                       [&](const OptionSpec& option) { return argument == option.name; });
        if (spec == accepted.end()) {
            err << "zvarne-cli " << command << ": unknown option '" << argument << "'; " << usage << '\n';
            return std::nullopt;
        }
        if (line.given_.count(argument) > 0) {
            err << "zvarne-cli " << command << ": " << argument << " is given twice; " << usage << '\n';
            return std::nullopt;
        }
        if (!spec->takesValue) {
            // A flag is stored with an empty value. Options that take a value never have an empty
            // one, so "" from value() means a flag that was given.
            line.given_[argument] = "";
        } else if (i + 1 < arguments.size() && !arguments[i + 1].empty()) {
            // The increment consumes the value, which is taken as it stands, even with a leading
            // dash: -5 after such an option is its value, not an unknown option.
            line.given_[argument] = arguments[++i];
        } else {
            // An empty value would quietly mean something else: "" as a folder is the root.
            err << "zvarne-cli " << command << ": " << argument << " needs a value; " << usage << '\n';
            return std::nullopt;
        }
    }
    return line;
}

std::optional<std::string> CommandLine::value(const std::string& name) const {
    const auto it = given_.find(name);
    if (it == given_.end()) return std::nullopt;
    return it->second;
}

bool CommandLine::readInteger(const std::string& name, std::int32_t low, std::int32_t high,
                              std::optional<std::int32_t>& value) const {
    const auto text = this->value(name);
    // An option that was not given is no mistake: the result is true and `value` stays untouched.
    if (!text) return true;
    const auto number = control::ParseInteger(*text);
    // Both bounds are allowed: with 1 to 20, 1 and 20 pass, 0 and 21 are refused.
    if (!number || *number < low || *number > high) {
        refuse(name + " needs a whole number from " + std::to_string(low) + " to " + std::to_string(high));
        return false;
    }
    value = number;
    return true;
}

// For options with a default: the caller puts it in `value` beforehand, and it survives both a
// missing option and a refused one.
bool CommandLine::readInteger(const std::string& name, std::int32_t low, std::int32_t high, std::int32_t& value) const {
    std::optional<std::int32_t> read;
    if (!readInteger(name, low, high, read)) return false;
    if (read) value = *read;
    return true;
}

// Returns kBadUsage every time, so a caller can write the line and leave in one return statement.
int CommandLine::refuse(const std::string& text) const {
    *err_ << "zvarne-cli " << command_ << ": " << text::TerminalText(text::OneLine(text)) << '\n';
    return kBadUsage;
}

// Reports only the first option found, in the order of the list, and returns true when the command
// must stop.
bool CommandLine::refuseAny(std::initializer_list<const char*> options, const std::string& what) const {
    for (const char* option : options) {
        if (!has(option)) continue;
        refuse(std::string(option) + " does not go with " + what);
        return true;
    }
    return false;
}

}  // namespace zvarne::cli

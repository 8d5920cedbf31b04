#pragma once
// The one parser of zvarne-cli's arguments: flags ("--foil"), options with a
// value ("--seconds N") and positional arguments ("-" included). A command
// names what it accepts; anything else (an unknown option, one given twice, an
// empty value or argument) is refused with one line and the command's usage,
// on one line.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "cli/exit_status.h"

namespace zvarne::cli {

struct OptionSpec {
    const char* name;  // with its dashes: "--seconds", "--simulate=virtual", "-o"
    bool takesValue;
};

class CommandLine {
public:
    // Nothing, after one line on err, when an argument is not one the command accepts.
    static std::optional<CommandLine> parse(const std::string& command, const std::string& usage,
                                            const std::vector<std::string>& arguments,
                                            std::span<const OptionSpec> accepted, std::ostream& err);

    [[nodiscard]] bool has(const std::string& name) const { return given_.count(name) > 0; }
    [[nodiscard]] std::optional<std::string> value(const std::string& name) const;
    [[nodiscard]] const std::vector<std::string>& positional() const { return positional_; }

    // Reads the option's whole number into `value` (left as it is when the option
    // is absent); false, after one line on err, when it is not a number from low to high.
    [[nodiscard]] bool readInteger(const std::string& name, std::int32_t low, std::int32_t high,
                                   std::int32_t& value) const;
    [[nodiscard]] bool readInteger(const std::string& name, std::int32_t low, std::int32_t high,
                                   std::optional<std::int32_t>& value) const;

    // One line "zvarne-cli COMMAND: TEXT" on err (line breaks in TEXT joined);
    // returns the status for bad usage.
    int refuse(const std::string& text) const;
    // Refuses the first of `options` that was given, saying it does not go with `what`.
    [[nodiscard]] bool refuseAny(std::initializer_list<const char*> options, const std::string& what) const;

private:
    CommandLine(std::string command, std::ostream& err) : command_(std::move(command)), err_(&err) {}

    std::string command_;
    std::ostream* err_;
    std::map<std::string, std::string> given_;  // name -> value ("" for a flag)
    std::vector<std::string> positional_;
};

}  // namespace zvarne::cli

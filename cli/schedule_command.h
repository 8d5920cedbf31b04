#pragma once
// `zvarne-cli schedule`: the schedules the application would generate, from
// the same start state (configuration file or defaults, random source seeded
// with 0), for K consecutive starts.

#include <iosfwd>
#include <string>
#include <vector>

namespace zvarne::cli {

int RunScheduleCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace zvarne::cli

#pragma once
// `zvarne-cli trace` and `reevaluate`: the samples kept with each test.

#include <iosfwd>
#include <string>
#include <vector>

namespace zvarne::cli {

// Prints one test's trace as CSV (or writes it to -o). Status 2, after one
// line, when the file, its serie or test, or the test's trace is not there.
int RunTraceCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
// Judges every kept trace again and prints each result that differs from the
// stored one, then "N tests re-evaluated, M differ". Status 0 when none
// differ, 1 when some do, 2 when the file cannot be read or has no traces.
// With -o the re-judged session is written as a new data file, its traces beside it.
int RunReevaluateCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace zvarne::cli

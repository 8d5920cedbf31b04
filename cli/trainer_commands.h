#pragma once
// `zvarne-cli devices`, `record` and `monitor`: the trainer's bridge, its raw
// stream and its sensors from the command line. Each takes --simulate to use
// the simulated trainer instead of the attached one.

#include <atomic>
#include <iosfwd>
#include <string>
#include <vector>

#include "cli/exit_status.h"

namespace zvarne::cli {

int RunDevicesCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
// The longest capture `record` accepts, in seconds: 24 hours.
inline constexpr int kLongestRecordSeconds = 86400;

// Writes the samples to FILE as they arrive; FILE appears only once the capture ends.
// When `interrupted` is set the capture ends early: FILE holds every sample
// received so far and the status is kInterrupted.
int RunRecordCommand(const std::vector<std::string>& arguments, const std::atomic<bool>& interrupted, std::ostream& out,
                     std::ostream& err);
// Runs until `interrupted` is set or the optional --seconds have passed.
int RunMonitorCommand(const std::vector<std::string>& arguments, const std::atomic<bool>& interrupted,
                      std::ostream& out, std::ostream& err);

}  // namespace zvarne::cli

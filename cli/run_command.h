#pragma once
// `zvarne-cli run`: a session of K series through the same serie run
// controller as the window, on the trainer or the simulated trainer, then
// the response lists and the serie report as the results list holds them.

#include <atomic>
#include <iosfwd>
#include <string>
#include <vector>

namespace zvarne::cli {

// When `interrupted` is set, stops the running serie as the Stop command does,
// starts no other, prints what was finished and returns kInterrupted
// (trainer_commands.h).
int RunSessionCommand(const std::vector<std::string>& arguments, const std::atomic<bool>& interrupted,
                      std::ostream& out, std::ostream& err);

}  // namespace zvarne::cli

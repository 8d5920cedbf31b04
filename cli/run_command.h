#pragma once
// `zvarne-cli run`: a session of K series through the same serie run
// controller as the window, on the trainer or the simulated trainer, then
// the response lists and the serie report as the results list holds them.

#include <iosfwd>
#include <string>
#include <vector>

namespace zvarne::cli {

int RunSessionCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace zvarne::cli

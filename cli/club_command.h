#pragma once
// zvarne-cli club: the club database on a PostgreSQL server shared by every
// station (init, status, push, sessions, ranking, import, and the web view's users).

#include <atomic>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace zvarne::cli {

// A wait on the server ends at once when `interrupted` is set.
int RunClubCommand(const std::vector<std::string>& arguments, const std::atomic<bool>& interrupted, std::istream& in,
                   std::ostream& out, std::ostream& err);

}  // namespace zvarne::cli

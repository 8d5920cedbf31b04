#pragma once
// zvarne-cli club: the club database on a PostgreSQL server shared by every
// station (init, status, push, sessions, ranking).

#include <ostream>
#include <string>
#include <vector>

namespace zvarne::cli {

int RunClubCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace zvarne::cli

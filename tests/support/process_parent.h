#pragma once
// The parent of a process, read from /proc: the club tests stop a PostgreSQL
// server's main process (the parent of a connection's backend).

#include <sys/types.h>

#include <fstream>
#include <sstream>
#include <string>

namespace zvarne::testing {

// 0 when the process is gone or its status cannot be read.
inline pid_t ParentOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto name = line.rfind(')');  // the command's name may hold anything
    if (name == std::string::npos) return 0;
    std::istringstream rest(line.substr(name + 1));
    char state = 0;
    pid_t parent = 0;
    rest >> state >> parent;
    return parent;
}

}  // namespace zvarne::testing

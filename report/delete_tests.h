#pragma once
// Removes the tests shown in the selected rows of a response list.

#include <vector>

#include "engine/session_store.h"

namespace zvarne::report {

// Rows are those of the list when the command was given; rows that show no
// test (the blank and the total row) are ignored. Later tests move up, all
// five fields each. Returns how many tests were removed.
int DeleteTestsOfRows(engine::SessionStore& store, int serie, const std::vector<int>& selectedRows);

}  // namespace zvarne::report

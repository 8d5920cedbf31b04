#pragma once
// Changes to the measured session itself, made the one way both front ends
// share: the session becomes unsaved and its journal is written afresh.

#include <vector>

#include "control/session/session_state.h"

namespace zvarne::control {

// Removes the tests shown in the selected rows of the shown serie's response
// list (see report::DeleteTestsOfRows). Returns how many were removed.
int DeleteSelectedTests(SessionState& session, const std::vector<int>& selectedRows);

}  // namespace zvarne::control

#pragma once
// The display tick's part in keeping the results: the tests finished since the
// last tick go into the journal, and their traces into the session and, after
// them, into the journal.

#include "control/session/session_state.h"
#include "engine/trace_capture.h"

namespace zvarne::control {

void CollectFinishedTests(engine::TraceCapture& capture, SessionState& session);

}  // namespace zvarne::control

#pragma once
// The display tick's part in keeping the results: the tests finished since the
// last tick go into the journal, and their traces into the session and, after
// them, into the journal.

#include "control/zvarne_context.h"

namespace zvarne::control {

void CollectFinishedTests(ZvarneContext& context);

}  // namespace zvarne::control

#pragma once
// At start-up: the results of a run that ended without saving them (a crash,
// a kill, a power cut) are offered back from their journal.

#include "control/prompt.h"
#include "control/zvarne_context.h"

namespace zvarne::control {

// The window title's name for a recovered session until it is saved.
inline constexpr const char* kRecoveredTitle = "recovered";

// Asks whether to recover the journal's session. Yes: it becomes the session,
// unsaved, titled "recovered", and its journal goes on. No: the journal is
// kept aside under another name, never deleted. True when recovered.
bool OfferRecovery(ZvarneContext& context, Prompt& prompt);

}  // namespace zvarne::control

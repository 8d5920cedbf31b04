#pragma once
// At start-up: the results of a run that ended without saving them (a crash,
// a kill, a power cut) are offered back from their journal.

#include "control/prompt.h"
#include "control/session/session_state.h"
#include "files/session_journal.h"
#include "setup/protocol.h"

namespace zvarne::control {

// The window title's name for a recovered session until it is saved.
inline constexpr const char* kRecoveredTitle = "recovered";

// Asks whether to recover the journal's session. Yes: it becomes the session,
// unsaved, titled "recovered", and its journal goes on. No: the journal is
// kept aside under another name, never deleted. True when recovered.
bool OfferRecovery(SessionState& session, setup::Protocol& protocol, Prompt& prompt);

// The journal's session becomes the session in `session`, unsaved, with its
// subject, the file it came from and its entry in the history; the session's
// journal (when it has one) goes on from it. Both front ends recover this way.
void RecoverSession(SessionState& session, setup::Protocol& protocol, const files::RecoveredJournal& recovered);
// Reads the journal at `journalPath` and, when it holds a session, recovers it
// into `session` as above. What the journal gave (the problem when nothing).
files::RecoveredJournal RecoverSession(SessionState& session, setup::Protocol& protocol,
                                       const std::string& journalPath);

// How many tests the recovered session holds.
[[nodiscard]] std::size_t TestsIn(const files::SessionData& session);

}  // namespace zvarne::control

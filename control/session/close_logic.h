#pragma once
// Whether the main window may close: never while a serie session is open,
// and not before unsaved results were offered for saving.

#include <functional>

#include "control/prompt.h"
#include "engine/session_store.h"

namespace zvarne::control {

// Returns true when the window may close: never while a serie session is
// open, and with unsaved results only once offerToSave ("Data not saved.
// Save?") says they were saved or let go. Without an offer (empty) nothing
// can keep them, so nothing is asked.
[[nodiscard]] bool ConfirmMainWindowClose(const engine::SessionStore& store, Prompt& prompt,
                                          const std::function<bool()>& offerToSave);

}  // namespace zvarne::control

#pragma once
// Whether the main window may close: never while a serie session is open,
// and not before unsaved results were offered for saving.

#include <functional>

#include "control/prompt.h"
#include "engine/session_store.h"

namespace zvarne::control {

// Returns true when the window may close. runSave is the Save command; its
// outcome does not change the answer. Without one (empty) unsaved results are
// not offered for saving: Yes could not keep them.
[[nodiscard]] bool ConfirmMainWindowClose(const engine::SessionStore& store, Prompt& prompt,
                                          const std::function<void()>& runSave);

}  // namespace zvarne::control

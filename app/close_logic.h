#pragma once
// Whether the main window may close: never while a serie session is open,
// and not before unsaved results were offered for saving.

#include <functional>

#include "engine/session_store.h"
#include "ui/prompt.h"

namespace zvarne::app {

// Returns true when the window may close. runSave is the Save command; its
// outcome does not change the answer.
[[nodiscard]] bool ConfirmMainWindowClose(const engine::SessionStore& store, ui::Prompt& prompt,
                                          const std::function<void()>& runSave);

}  // namespace zvarne::app

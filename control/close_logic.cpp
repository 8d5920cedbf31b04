#include "control/close_logic.h"

#include "control/texts.h"

namespace zvarne::control {

bool ConfirmMainWindowClose(const engine::SessionStore& store, Prompt& prompt, const std::function<void()>& runSave) {
    if (store.sessionActive) {
        prompt.message(kTestInProgress);
        return false;
    }
    if (!store.saved && runSave && prompt.askYesNo(kDataNotSaved)) runSave();
    return true;
}

}  // namespace zvarne::control

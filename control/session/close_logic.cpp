#include "control/session/close_logic.h"

#include "control/texts.h"

namespace zvarne::control {

bool ConfirmMainWindowClose(const engine::SessionStore& store, Prompt& prompt,
                            const std::function<bool()>& offerToSave) {
    if (store.sessionActive) {
        prompt.message(kTestInProgress);
        return false;
    }
    return store.saved || !offerToSave || offerToSave();
}

}  // namespace zvarne::control

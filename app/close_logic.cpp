#include "close_logic.h"

#include "resources/texts.h"

namespace zvarne::app {

bool ConfirmMainWindowClose(const engine::SessionStore& store, ui::Prompt& prompt,
                            const std::function<void()>& runSave) {
    if (store.sessionActive) {
        prompt.message(resources::kTestInProgress);
        return false;
    }
    if (!store.saved && prompt.askYesNo(resources::kDataNotSaved) && runSave) runSave();
    return true;
}

}  // namespace zvarne::app

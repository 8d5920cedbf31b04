#pragma once
// The scripted prompt of the windowed front end: it also plays the user's part
// in modal dialogs.

#include <functional>

#include "tests/support/scripted_prompt.h"
#include "ui/dialog_prompt.h"

namespace zvarne::testing {

class ScriptedDialogPrompt final : public ScriptedPromptOf<ui::DialogPrompt> {
public:
    // Plays the user's part in a modal dialog; returns true for OK. Cancel when unset.
    std::function<bool(QDialog&)> onModal;

    bool runModal(QDialog& dialog) override { return onModal ? onModal(dialog) : false; }

    std::vector<std::string> opened;  // files handed to the desktop's programs
    bool desktopProgramFound = true;
    bool openInDesktopProgram(const std::string& path) override {
        opened.push_back(path);
        return desktopProgramFound;
    }
};

}  // namespace zvarne::testing

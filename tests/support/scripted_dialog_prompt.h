#pragma once
// The scripted prompt of the windowed front end: it also plays the user's part
// in modal dialogs.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/scripted_prompt.h"
#include "ui/dialog_prompt.h"
#include "ui/spreadsheet_program.h"

namespace zvarne::testing {

class ScriptedDialogPrompt final : public ScriptedPromptOf<ui::DialogPrompt> {
public:
    // Plays the user's part in a modal dialog; returns true for OK. Cancel when unset.
    std::function<bool(QDialog&)> onModal;

    bool runModal(QDialog& dialog) override { return onModal ? onModal(dialog) : false; }

    // The command lines that would have opened spreadsheets: found as the window finds them, in the
    // desktop the environment names (see desktop_folder.h), and not started.
    std::vector<std::vector<std::string>> spreadsheetCommands;
    bool openInSpreadsheetProgram(const std::string& path) override {
        auto command = ui::SpreadsheetProgramCommand(ui::DesktopFoldersFromEnvironment(), path);
        if (command.empty()) return false;
        spreadsheetCommands.push_back(std::move(command));
        return true;
    }
};

}  // namespace zvarne::testing

#pragma once
// The prompt of the windowed front end: besides messages, questions and file
// choosers it runs the modal dialogs, so tests can play the user's part.

#include <string>

#include "control/prompt.h"

class QDialog;

namespace zvarne::ui {

class DialogPrompt : public control::Prompt {
public:
    // Runs a dialog modally; true when it closed with OK.
    virtual bool runModal(QDialog& dialog) = 0;
    // Opens a spreadsheet in the desktop's program for spreadsheets; false when there is none or it
    // does not start.
    virtual bool openInSpreadsheetProgram(const std::string& path) = 0;
};

}  // namespace zvarne::ui

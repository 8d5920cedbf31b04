#pragma once
// The one way the application talks to the user modally: messages with an OK
// button, Yes/No questions and file choosers. The window shows real boxes
// (and adds modal dialogs, ui/dialog_prompt.h); zvarne-cli writes to the
// terminal; tests hand in scripted answers.

#include <optional>
#include <string>

namespace zvarne::control {

struct FileDialogSpec {
    std::string filter;            // e.g. "Zvarne Protocol Files (*.vrnprt)"
    std::string defaultExtension;  // without the dot
    std::string initialFolder;
    std::string initialName;
    bool confirmOverwrite = false;
};

class Prompt {
public:
    virtual ~Prompt() = default;

    // A message with an OK button.
    virtual void message(const std::string& text) = 0;
    // The same for news that is no warning; shown as a message where nothing tells them apart.
    virtual void inform(const std::string& text) { message(text); }
    // A question with Yes and No buttons and a question icon; true for Yes.
    virtual bool askYesNo(const std::string& text) = 0;
    // The same question, where a box closed without an answer (Esc, its
    // close button) must not count as No: before results would be let go.
    enum class Reply { Yes, No, Closed };
    virtual Reply askYesNoOrClose(const std::string& text) { return askYesNo(text) ? Reply::Yes : Reply::No; }
    // The chosen path, or nothing when cancelled.
    virtual std::optional<std::string> chooseOpenFile(const FileDialogSpec& spec) = 0;
    virtual std::optional<std::string> chooseSaveFile(const FileDialogSpec& spec) = 0;
    // A text marked with ZVARNE_TRANSLATE_NOOP, in the user's language: the window translates it,
    // the terminal and the tests keep the English.
    [[nodiscard]] virtual std::string text(const char* /*context*/, const char* source) const { return source; }
};

}  // namespace zvarne::control

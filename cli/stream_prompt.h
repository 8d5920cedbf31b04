#pragma once
// A prompt for the command line: messages go to a stream as one line each
// (line breaks joined, control characters shown, not obeyed);
// there is nobody to answer questions or dialogs.

#include <ostream>

#include "cli/terminal_text.h"
#include "control/prompt.h"

namespace zvarne::cli {

class StreamPrompt final : public control::Prompt {
public:
    StreamPrompt(std::ostream& out, std::string prefix) : out_(out), prefix_(std::move(prefix)) {}

    void message(const std::string& text) override { out_ << prefix_ << TerminalText(OneLine(text)) << '\n'; }
    bool askYesNo(const std::string& text) override {
        message(text);
        return false;
    }
    std::optional<std::string> chooseOpenFile(const control::FileDialogSpec&) override { return std::nullopt; }
    std::optional<std::string> chooseSaveFile(const control::FileDialogSpec&) override { return std::nullopt; }

private:
    std::ostream& out_;
    std::string prefix_;
};

}  // namespace zvarne::cli

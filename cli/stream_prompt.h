#pragma once
// A prompt for the command line: messages go to a stream as one line each
// (line breaks joined, control characters shown, not obeyed);
// there is nobody to answer questions or dialogs.

#include <ostream>

#include "control/prompt.h"
#include "text/terminal_text.h"

namespace zvarne::cli {

class StreamPrompt final : public control::Prompt {
public:
    StreamPrompt(std::ostream& out, std::string prefix) : out_(out), prefix_(std::move(prefix)) {}

    void message(const std::string& text) override {
        out_ << prefix_ << text::TerminalText(text::OneLine(text)) << '\n';
    }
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

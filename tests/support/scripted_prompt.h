#pragma once
// A prompt that records what the application asked and answers from a script.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/prompt.h"

namespace zvarne::testing {

class ScriptedPrompt final : public ui::Prompt {
public:
    std::vector<std::string> messages;   // every message shown, in order
    std::vector<std::string> questions;  // every question asked, in order
    std::deque<bool> yesNoAnswers;       // answers to questions; No when empty
    std::deque<std::optional<std::string>> fileAnswers;  // chosen paths; cancel when empty
    std::vector<ui::FileDialogSpec> fileDialogs;
    // Plays the user's part in a modal dialog; returns true for OK. Cancel when unset.
    std::function<bool(QDialog&)> onModal;

    void message(const std::string& text) override { messages.push_back(text); }

    bool askYesNo(const std::string& text) override {
        questions.push_back(text);
        if (yesNoAnswers.empty()) return false;
        const bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }

    std::optional<std::string> chooseOpenFile(const ui::FileDialogSpec& spec) override { return nextFile(spec); }
    std::optional<std::string> chooseSaveFile(const ui::FileDialogSpec& spec) override { return nextFile(spec); }

    bool runModal(QDialog& dialog) override { return onModal ? onModal(dialog) : false; }

private:
    std::optional<std::string> nextFile(const ui::FileDialogSpec& spec) {
        fileDialogs.push_back(spec);
        if (fileAnswers.empty()) return std::nullopt;
        auto answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    }
};

}  // namespace zvarne::testing

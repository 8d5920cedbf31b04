#pragma once
// A prompt that records what the application asked and answers from a script.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "control/prompt.h"

namespace zvarne::testing {

template <typename Interface>
class ScriptedPromptOf : public Interface {
public:
    std::vector<std::string> messages;   // every message shown, in order
    std::vector<std::string> news;       // every message shown as news (inform), in order
    std::vector<std::string> questions;  // every question asked, in order
    std::deque<bool> yesNoAnswers;       // answers to questions; No when empty
    // Answers to questions that tell a closed box from No; taken before yesNoAnswers while there are any.
    std::deque<control::Prompt::Reply> replies;
    std::deque<std::optional<std::string>> fileAnswers;  // chosen paths; cancel when empty
    std::vector<control::FileDialogSpec> fileDialogs;

    void message(const std::string& text) override { messages.push_back(text); }
    void inform(const std::string& text) override { news.push_back(text); }

    bool askYesNo(const std::string& text) override {
        questions.push_back(text);
        if (yesNoAnswers.empty()) return false;
        const bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }

    control::Prompt::Reply askYesNoOrClose(const std::string& text) override {
        if (replies.empty()) return askYesNo(text) ? control::Prompt::Reply::Yes : control::Prompt::Reply::No;
        questions.push_back(text);
        const control::Prompt::Reply reply = replies.front();
        replies.pop_front();
        return reply;
    }

    std::optional<std::string> chooseOpenFile(const control::FileDialogSpec& spec) override { return nextFile(spec); }
    std::optional<std::string> chooseSaveFile(const control::FileDialogSpec& spec) override { return nextFile(spec); }

private:
    std::optional<std::string> nextFile(const control::FileDialogSpec& spec) {
        fileDialogs.push_back(spec);
        if (fileAnswers.empty()) return std::nullopt;
        auto answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    }
};

using ScriptedPrompt = ScriptedPromptOf<control::Prompt>;

}  // namespace zvarne::testing

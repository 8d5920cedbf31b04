#include "control/close_logic.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/scripted_prompt.h"

namespace zvarne::control {
namespace {

class CloseLogic : public ::testing::Test {
protected:
    bool close() {
        return ConfirmMainWindowClose(*store, prompt, [this] { ++saves; });
    }
    std::unique_ptr<engine::SessionStore> store = std::make_unique<engine::SessionStore>();
    testing::ScriptedPrompt prompt;
    int saves = 0;
};

TEST_F(CloseLogic, OpenSessionRefusesToClose) {
    store->sessionActive = true;
    store->saved = false;
    EXPECT_FALSE(close());
    EXPECT_EQ(prompt.messages, std::vector<std::string>{"Test in progress."});
    EXPECT_TRUE(prompt.questions.empty());
    EXPECT_EQ(saves, 0);
}

TEST_F(CloseLogic, SavedSessionClosesWithoutAsking) {
    EXPECT_TRUE(close());
    EXPECT_TRUE(prompt.questions.empty());
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(CloseLogic, UnsavedAnsweredNoClosesWithoutSaving) {
    store->saved = false;
    prompt.yesNoAnswers = {false};
    EXPECT_TRUE(close());
    EXPECT_EQ(prompt.questions, std::vector<std::string>{"Data not saved. Save?"});
    EXPECT_EQ(saves, 0);
}

TEST_F(CloseLogic, UnsavedWithoutASaveClosesWithoutAsking) {
    store->saved = false;
    EXPECT_TRUE(ConfirmMainWindowClose(*store, prompt, nullptr));
    EXPECT_TRUE(prompt.questions.empty()) << "Yes could not keep the results";
}

TEST_F(CloseLogic, UnsavedAnsweredYesSavesAndCloses) {
    store->saved = false;
    prompt.yesNoAnswers = {true};
    EXPECT_TRUE(close());  // even when the save itself is cancelled
    EXPECT_EQ(saves, 1);
}

}  // namespace
}  // namespace zvarne::control

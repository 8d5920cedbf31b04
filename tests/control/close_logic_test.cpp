#include "control/session/close_logic.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/scripted_prompt.h"

namespace zvarne::control {
namespace {

class CloseLogic : public ::testing::Test {
protected:
    bool close() {
        return ConfirmMainWindowClose(*store, prompt, [this] {
            ++offers;
            return kept;
        });
    }
    std::unique_ptr<engine::SessionStore> store = std::make_unique<engine::SessionStore>();
    testing::ScriptedPrompt prompt;
    int offers = 0;
    bool kept = true;  // what "Data not saved. Save?" ended with
};

TEST_F(CloseLogic, OpenSessionRefusesToClose) {
    store->sessionActive = true;
    store->saved = false;
    EXPECT_FALSE(close());
    EXPECT_EQ(prompt.messages, std::vector<std::string>{"Test in progress."});
    EXPECT_EQ(offers, 0);
}

TEST_F(CloseLogic, SavedSessionClosesWithoutAsking) {
    EXPECT_TRUE(close());
    EXPECT_EQ(offers, 0);
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(CloseLogic, UnsavedResultsCloseOnlyOnceKeptOrLetGo) {
    store->saved = false;
    kept = false;  // Yes, then the save was cancelled or failed
    EXPECT_FALSE(close()) << "the results stay, and so does the window";
    kept = true;
    EXPECT_TRUE(close());
    EXPECT_EQ(offers, 2);
}

TEST_F(CloseLogic, UnsavedWithoutASaveClosesWithoutAsking) {
    store->saved = false;
    EXPECT_TRUE(ConfirmMainWindowClose(*store, prompt, nullptr));
    EXPECT_TRUE(prompt.questions.empty()) << "Yes could not keep the results";
}

}  // namespace
}  // namespace zvarne::control

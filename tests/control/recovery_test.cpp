#include "control/recovery.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "control/serie_run_controller.h"
#include "files/config_file.h"
#include "files/session_journal.h"
#include "tests/support/scripted_prompt.h"
#include "tests/support/temporary_folder.h"

namespace zvarne::control {
namespace {

namespace fs = std::filesystem;

class ChoicesThatAcceptEverything final : public SerieChoices {
public:
    bool RunPerformDialog() override { return true; }
    bool RunInputDialog(std::string& text) override {
        text = "Serie";
        return true;
    }
};

// A run whose results were never saved: two series measured on the virtual
// clock with the journal on, and then the program is gone.
class UnsavedRun : public testing::TemporaryFolder {
protected:
    void SetUp() override {
        TemporaryFolder::SetUp();
        auto crashed = std::make_unique<ZvarneContext>();
        measure(*crashed);
        measuredTests = crashed->store.series[1].testCount.load();
    }
    std::string journalPath() const { return path("session.journal"); }

    void measure(ZvarneContext& run) {
        files::ApplyConfigDefaults(run.customSetup, run.store, run.protocol);
        engine::TrainerChoice virtualTrainer;
        virtualTrainer.simulated = true;
        virtualTrainer.clock = engine::SimulationClock::Virtual;
        run.useTrainer(virtualTrainer);
        run.journal.setPath(journalPath());
        ChoicesThatAcceptEverything choices;
        SeriePresentation nothing;
        testing::ScriptedPrompt silent;
        SerieRunController controller(run, choices, nothing, silent, [] { return std::int64_t{1700000000}; });
        controller.OnPerformNewSerie();
        run.store.stimuliToFollow = 4;
        for (int serie = 0; serie < 2; ++serie) {
            controller.OnStart();
            for (int i = 0; i < 20000 && controller.isRunning(); ++i) {
                controller.DisplayTick();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    }

    std::int32_t measuredTests = 0;
    std::unique_ptr<ZvarneContext> context = std::make_unique<ZvarneContext>();
    testing::ScriptedPrompt prompt;
};

TEST_F(UnsavedRun, EveryFinishedTestIsOfferedBackAtTheNextStart) {
    ASSERT_EQ(measuredTests, 4);
    context->journal.setPath(journalPath());
    prompt.yesNoAnswers = {true};
    ASSERT_TRUE(OfferRecovery(*context, prompt));
    ASSERT_EQ(prompt.questions.size(), 1u);
    EXPECT_NE(prompt.questions[0].find("2 series, 8 tests"), std::string::npos) << prompt.questions[0];
    EXPECT_EQ(context->store.currentSerie.load(), 1);
    EXPECT_EQ(context->store.series[1].testCount.load(), 4);
    EXPECT_FALSE(context->store.saved) << "recovered results are not saved yet";
    EXPECT_EQ(context->dataFileTitle, "recovered");
    std::string problem;
    EXPECT_TRUE(files::RecoverJournal(journalPath(), problem)) << "the journal goes on until a save";
}

TEST_F(UnsavedRun, DecliningKeepsTheJournalAside) {
    context->journal.setPath(journalPath());
    prompt.yesNoAnswers = {false};
    EXPECT_FALSE(OfferRecovery(*context, prompt));
    EXPECT_EQ(context->store.currentSerie.load(), -1);
    EXPECT_FALSE(fs::exists(journalPath()));
    ASSERT_EQ(prompt.messages.size(), 1u);
    const std::string aside = prompt.messages[0].substr(prompt.messages[0].find(journalPath()));
    std::string problem;
    EXPECT_TRUE(files::RecoverJournal(aside.substr(0, aside.size() - 1), problem)) << "nothing is deleted";
    prompt.questions.clear();
    EXPECT_FALSE(OfferRecovery(*context, prompt));
    EXPECT_TRUE(prompt.questions.empty()) << "asked once";
}

TEST_F(UnsavedRun, AnUnreadableJournalIsReportedAndKept) {
    std::ofstream(journalPath(), std::ios::trunc) << "not a journal";
    context->journal.setPath(journalPath());
    EXPECT_FALSE(OfferRecovery(*context, prompt));
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].rfind("A journal of unsaved results cannot be read", 0), 0u) << prompt.messages[0];
    EXPECT_FALSE(fs::exists(journalPath()));
    bool kept = false;
    for (const std::string& name : entries()) kept = kept || name.rfind("session.journal.unreadable-", 0) == 0;
    EXPECT_TRUE(kept);
}

// Two Zvarnes on one data folder: the second neither offers, moves nor removes
// the first one's live journal.
TEST_F(UnsavedRun, AnotherProgramsJournalIsLeftAlone) {
    UnsavedJournal first;
    first.setPath(journalPath());
    ASSERT_TRUE(first.isOwner());
    context->journal.setPath(journalPath());
    EXPECT_FALSE(context->journal.isOwner());
    EXPECT_FALSE(context->journal.isWorking());
    prompt.yesNoAnswers = {false};
    EXPECT_FALSE(OfferRecovery(*context, prompt));
    EXPECT_TRUE(prompt.questions.empty());
    context->journal.sessionChanged(context->store);
    context->journal.sessionKept();
    EXPECT_FALSE(context->journal.keepAside("x"));
    std::string problem;
    EXPECT_TRUE(files::RecoverJournal(journalPath(), problem)) << "the first program's journal is whole";
}

}  // namespace
}  // namespace zvarne::control

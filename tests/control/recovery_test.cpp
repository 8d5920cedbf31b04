#include "control/session/recovery.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "control/trainer/serie_run_controller.h"
#include "control/zvarne_context.h"
#include "engine/trace_judge.h"
#include "files/config_file.h"
#include "files/data_file.h"
#include "files/session_journal.h"
#include "files/trace_file.h"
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
        measuredTests = crashed->session.store.series[1].testCount.load();
    }
    std::string journalPath() const { return path("session.journal"); }

    void measure(ZvarneContext& run) {
        files::ApplyConfigDefaults(run.setup.customSetup, run.session.store, run.setup.protocol);
        engine::TrainerChoice virtualTrainer;
        virtualTrainer.simulated = true;
        virtualTrainer.clock = engine::SimulationClock::Virtual;
        run.trainer.useTrainer(virtualTrainer);
        run.session.journal.setPath(journalPath());
        run.session.store.subject.name = "Fencer A";
        ChoicesThatAcceptEverything choices;
        SeriePresentation nothing;
        testing::ScriptedPrompt silent;
        SerieRunController controller(run, choices, nothing, silent, [] { return std::int64_t{1700000000}; });
        controller.OnPerformNewSerie();
        run.session.store.stimuliToFollow = 4;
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
    context->session.journal.setPath(journalPath());
    prompt.yesNoAnswers = {true};
    ASSERT_TRUE(OfferRecovery(context->session, context->setup.protocol, prompt));
    ASSERT_EQ(prompt.questions.size(), 1u);
    EXPECT_NE(prompt.questions[0].find("2 series, 8 tests"), std::string::npos) << prompt.questions[0];
    EXPECT_EQ(context->session.store.currentSerie.load(), 1);
    EXPECT_EQ(context->session.store.series[1].testCount.load(), 4);
    EXPECT_EQ(context->session.store.shownSerie, 1) << "the last serie is shown, as after Open";
    EXPECT_FALSE(context->session.store.saved) << "recovered results are not saved yet";
    EXPECT_EQ(context->session.dataFileTitle, "recovered");
    EXPECT_EQ(context->session.subjects->currentSubjectName(), "Fencer A") << "the subject the journal names";
    EXPECT_TRUE(files::RecoverJournal(journalPath()).session) << "the journal goes on until a save";
}

// Each finished test's trace comes back with it, as the machine kept it: judged
// again it gives the recovered result.
TEST_F(UnsavedRun, EveryFinishedTestComesBackWithItsTrace) {
    context->session.journal.setPath(journalPath());
    prompt.yesNoAnswers = {true};
    ASSERT_TRUE(OfferRecovery(context->session, context->setup.protocol, prompt));
    const engine::SessionStore& store = context->session.store;
    ASSERT_EQ(context->session.traces.size(), 8u);
    engine::TraceJudge judge;
    for (std::int32_t serie = 0; serie < 2; ++serie) {
        for (std::int32_t test = 0; test < 4; ++test) {
            SCOPED_TRACE("serie " + std::to_string(serie) + " test " + std::to_string(test));
            const files::PackedTrace* trace = context->session.traces.find(serie, test);
            ASSERT_NE(trace, nullptr);
            const engine::TestRecord& stored =
                store.series[static_cast<std::size_t>(serie)].tests[static_cast<std::size_t>(test)];
            EXPECT_EQ(trace->result, files::ResultCheck(stored));
            const files::TraceRecord samples = files::Unpack(*trace);
            EXPECT_EQ(judge.judge(samples.samples, samples.onset, samples.cut, stored, files::HitPolarityOf(store)),
                      stored);
        }
    }
    EXPECT_EQ(files::RecoverJournal(journalPath()).traces, context->session.traces.all())
        << "the journal it goes on in holds them too";
}

// A session changed many times (tests removed again and again) rewrites its
// journal whole once it grows long, and loses nothing doing so.
TEST_F(UnsavedRun, ALongJournalIsWrittenAfreshWithNothingLost) {
    context->session.journal.setPath(journalPath());
    prompt.yesNoAnswers = {true};
    ASSERT_TRUE(OfferRecovery(context->session, context->setup.protocol, prompt));
    const std::uintmax_t whole = fs::file_size(journalPath());  // the recovered session, written afresh
    context->session.journal.setRewriteAbove(3 * whole);
    for (int change = 0; change < 40; ++change) {
        context->session.journal.sessionChanged(context->session.store);
        ASSERT_LE(fs::file_size(journalPath()), 4 * whole) << change;
    }
    const files::RecoveredJournal again = files::RecoverJournal(journalPath());
    ASSERT_TRUE(again.session);
    EXPECT_EQ(again.session->series, files::SessionOf(context->session.store).series);
    EXPECT_EQ(again.traces, context->session.traces.all());
    EXPECT_EQ(again.skippedFrames, 0u);
}

// A session opened from a file, continued and lost in a crash: recovered, it
// goes back to its file when saved and keeps its one entry in the history.
TEST_F(UnsavedRun, ARecoveredSessionKnowsTheFileItCameFrom) {
    files::SessionData session;
    session.setupName = "Custom";
    session.series.push_back({"Serie 1", {{250, 400, 5, 1, 0}}});
    const files::SessionOrigin origin{path("monday.vrn"), "00112233445566778899aabbccddeeff"};
    {
        files::SessionJournal journal(journalPath());
        ASSERT_TRUE(journal.writeSession(session, origin));
    }
    context->session.journal.setPath(journalPath());
    prompt.yesNoAnswers = {true};
    ASSERT_TRUE(OfferRecovery(context->session, context->setup.protocol, prompt));
    EXPECT_EQ(context->session.dataFilePath, origin.dataFilePath);
    EXPECT_EQ(context->session.sessionIdentity, origin.identity);
    EXPECT_EQ(context->session.dataFileTitle, "recovered");
    // The journal it goes on in still says so.
    EXPECT_EQ(files::RecoverJournal(journalPath()).origin, origin);
}

TEST_F(UnsavedRun, DecliningKeepsTheJournalAside) {
    context->session.journal.setPath(journalPath());
    prompt.yesNoAnswers = {false};
    EXPECT_FALSE(OfferRecovery(context->session, context->setup.protocol, prompt));
    EXPECT_EQ(context->session.store.currentSerie.load(), -1);
    EXPECT_FALSE(fs::exists(journalPath()));
    ASSERT_EQ(prompt.messages.size(), 1u);
    const std::string aside = prompt.messages[0].substr(prompt.messages[0].find(journalPath()));
    EXPECT_TRUE(files::RecoverJournal(aside.substr(0, aside.size() - 1)).session) << "nothing is deleted";
    prompt.questions.clear();
    EXPECT_FALSE(OfferRecovery(context->session, context->setup.protocol, prompt));
    EXPECT_TRUE(prompt.questions.empty()) << "asked once";
}

TEST_F(UnsavedRun, AnUnreadableJournalIsReportedAndKept) {
    std::ofstream(journalPath(), std::ios::trunc) << "not a journal";
    context->session.journal.setPath(journalPath());
    EXPECT_FALSE(OfferRecovery(context->session, context->setup.protocol, prompt));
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
    context->session.journal.setPath(journalPath());
    EXPECT_FALSE(context->session.journal.isOwner());
    EXPECT_FALSE(context->session.journal.isWorking());
    prompt.yesNoAnswers = {false};
    EXPECT_FALSE(OfferRecovery(context->session, context->setup.protocol, prompt));
    EXPECT_TRUE(prompt.questions.empty());
    context->session.journal.sessionChanged(context->session.store);
    context->session.journal.sessionKept();
    EXPECT_FALSE(context->session.journal.keepAside("x"));
    EXPECT_TRUE(files::RecoverJournal(journalPath()).session) << "the first program's journal is whole";
}

// A journal of three tests, one frame each, written as a serie writes it.
class JournalOfThreeTests : public testing::TemporaryFolder {
protected:
    void SetUp() override {
        TemporaryFolder::SetUp();
        files::SessionData session;
        session.setupName = "Custom";
        session.subject.name = "Fencer A";
        session.series.push_back({"Serie 1", {}});
        files::SessionJournal journal(path("session.journal"));
        ASSERT_TRUE(journal.writeSession(session));
        for (std::int32_t i = 0; i < 3; ++i) {
            frameAt.push_back(static_cast<std::size_t>(fs::file_size(path("session.journal"))));
            const engine::TestRecord one[] = {{200 + i, 300 + i, 5, 1, 0}};
            ASSERT_TRUE(journal.appendTests(0, i, one));
        }
    }

    std::vector<std::size_t> frameAt;  // where each test's frame begins
};

// A damaged part of the journal costs only its own tests: the rest is offered
// and the offer says what could not be read.
TEST_F(JournalOfThreeTests, TheOfferSaysHowManyPartsCouldNotBeRead) {
    const struct {
        const char* name;
        std::vector<std::size_t> damagedFrames;
        const char* question;
        std::vector<std::int32_t> reactionTimes;
    } cases[] = {
        {"whole", {}, "The last session was not saved (Fencer A, 1 series, 3 tests).\nRecover it?", {200, 201, 202}},
        {"one part damaged",
         {1},
         "The last session was not saved (Fencer A, 1 series, 2 tests).\n"
         "1 part of the journal could not be read and is left out.\nRecover it?",
         {200, 202}},
        {"two parts damaged",
         {0, 2},
         "The last session was not saved (Fencer A, 1 series, 1 tests).\n"
         "2 parts of the journal could not be read and are left out.\nRecover it?",
         {201}},
    };
    const std::string journal = path("session.journal");
    const std::string whole = path("whole.journal");
    fs::copy_file(journal, whole);
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        fs::copy_file(whole, journal, fs::copy_options::overwrite_existing);
        for (const std::size_t frame : damaged.damagedFrames) {
            std::fstream file(journal, std::ios::in | std::ios::out | std::ios::binary);
            file.seekp(static_cast<std::streamoff>(frameAt.at(frame) + 20));  // a byte of its payload
            file.put('\x7F');
        }
        auto recovering = std::make_unique<ZvarneContext>();
        recovering->session.journal.setPath(journal);
        testing::ScriptedPrompt answers;
        answers.yesNoAnswers = {true};
        ASSERT_TRUE(OfferRecovery(recovering->session, recovering->setup.protocol, answers));
        ASSERT_EQ(answers.questions.size(), 1u);
        EXPECT_EQ(answers.questions[0], damaged.question);
        EXPECT_TRUE(answers.messages.empty());
        std::vector<std::int32_t> reactionTimes;
        const engine::Serie& serie = recovering->session.store.series[0];
        for (std::int32_t i = 0; i < serie.testCount.load(); ++i)
            reactionTimes.push_back(serie.tests[static_cast<std::size_t>(i)].reactionTime);
        EXPECT_EQ(reactionTimes, damaged.reactionTimes);
    }
}

}  // namespace
}  // namespace zvarne::control

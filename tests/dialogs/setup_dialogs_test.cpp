#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "dialogs/custom_setup_dialog.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/input_dialog.h"
#include "dialogs/perform_dialog.h"
#include "files/protocol_file.h"
#include "tests/support/dialog_control.h"
#include "tests/support/scripted_prompt.h"

namespace zvarne::dialogs {
namespace {

using testing::control;

void type(QDialog& dialog, int id, const char* text) {
    control<QLineEdit>(dialog, id)->setText(QString::fromLatin1(text));
}

// ---- Custom setup -----------------------------------------------------------

engine::CustomSetup defaultSetup() {
    engine::CustomSetup setup;
    setup.stimulusCount = 10;
    setup.lowerLimitMs = 100;
    setup.upperLimitMs = 3000;
    setup.fixedTimeMs = 3000;
    return setup;
}

TEST(CustomDialog, ShowsTheSetupInItsControls) {
    engine::CustomSetup setup = defaultSetup();
    setup.timingMode = 1;
    setup.weapon = 1;
    setup.enabled[1] = 0;
    testing::ScriptedPrompt prompt;
    CCustomDlg dialog(setup, prompt);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Custom setup"));
    EXPECT_EQ(control<QLineEdit>(dialog, CCustomDlg::IdStimulusCount)->text(), QStringLiteral("10"));
    EXPECT_EQ(control<QLineEdit>(dialog, CCustomDlg::IdUpperLimit)->text(), QStringLiteral("3000"));
    EXPECT_TRUE(control<QRadioButton>(dialog, CCustomDlg::IdFixedTime)->isChecked());
    EXPECT_TRUE(control<QRadioButton>(dialog, CCustomDlg::IdFoil)->isChecked());
    EXPECT_TRUE(control<QCheckBox>(dialog, CCustomDlg::IdNoReaction)->isChecked());
    EXPECT_FALSE(control<QCheckBox>(dialog, CCustomDlg::IdLunge)->isChecked());
    EXPECT_EQ(control<QCheckBox>(dialog, CCustomDlg::IdBounceAndLunge)->text(), QStringLiteral("Bounce and Lunge"));
}

struct RefusalCase {
    const char* name;
    int field;
    const char* text;
    int refusedField;
    const char* message;
};

class CustomDialogRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(CustomDialogRefusals, StayOpenOnTheFieldAndChangeNothing) {
    engine::CustomSetup setup = defaultSetup();
    const engine::CustomSetup before = setup;
    testing::ScriptedPrompt prompt;
    CCustomDlg dialog(setup, prompt);
    control<QRadioButton>(dialog, CCustomDlg::IdFixedTime)
        ->setChecked(true);  // fixed time: the limits are checked all the same
    type(dialog, GetParam().field, GetParam().text);
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(prompt.messages, std::vector<std::string>{GetParam().message});
    EXPECT_EQ(dialog.focusWidget(), control<QLineEdit>(dialog, GetParam().refusedField));
    EXPECT_EQ(setup, before);
}

INSTANTIATE_TEST_SUITE_P(
    Setup, CustomDialogRefusals,
    ::testing::Values(RefusalCase{"CountOfLetters", CCustomDlg::IdStimulusCount, "ten", CCustomDlg::IdStimulusCount,
                                  "Please enter an integer."},
                      RefusalCase{"CountAbove1200", CCustomDlg::IdStimulusCount, "1500", CCustomDlg::IdStimulusCount,
                                  "Please enter an integer between 0 and 1200."},
                      RefusalCase{"NegativeCount", CCustomDlg::IdStimulusCount, "-3", CCustomDlg::IdStimulusCount,
                                  "Please enter an integer between 0 and 1200."},
                      RefusalCase{"LowerOf50", CCustomDlg::IdLowerLimit, "50", CCustomDlg::IdLowerLimit,
                                  "Please enter an integer between 100 and 60000."},
                      RefusalCase{"EmptyUpper", CCustomDlg::IdUpperLimit, "", CCustomDlg::IdUpperLimit,
                                  "Please enter an integer."},
                      RefusalCase{"UpperAbove60000", CCustomDlg::IdUpperLimit, "60001", CCustomDlg::IdUpperLimit,
                                  "Please enter an integer between 100 and 60000."},
                      RefusalCase{"UpperBelowLower", CCustomDlg::IdUpperLimit, "99", CCustomDlg::IdUpperLimit,
                                  "Please enter an integer between 100 and 60000."},
                      RefusalCase{"UpperBelowLowerInRange", CCustomDlg::IdLowerLimit, "3500", CCustomDlg::IdUpperLimit,
                                  "The upper limit must not be below the lower limit."},
                      RefusalCase{"FixedTimeOf99", CCustomDlg::IdFixedTimeMs, "99", CCustomDlg::IdFixedTimeMs,
                                  "Please enter an integer between 100 and 60000."}),
    [](const ::testing::TestParamInfo<RefusalCase>& param) { return std::string(param.param.name); });

TEST(CustomDialog, FirstBadFieldInOrderIsTheOneRefused) {
    engine::CustomSetup setup = defaultSetup();
    testing::ScriptedPrompt prompt;
    CCustomDlg dialog(setup, prompt);
    type(dialog, CCustomDlg::IdFixedTimeMs, "5");
    type(dialog, CCustomDlg::IdStimulusCount, "x");
    dialog.accept();
    EXPECT_EQ(prompt.messages, std::vector<std::string>{"Please enter an integer."});
    EXPECT_EQ(dialog.focusWidget(), control<QLineEdit>(dialog, CCustomDlg::IdStimulusCount));
}

TEST(CustomDialog, ReversedLimitsAreCheckedOnceEveryFieldIsAnInteger) {
    engine::CustomSetup setup = defaultSetup();
    testing::ScriptedPrompt prompt;
    CCustomDlg dialog(setup, prompt);
    type(dialog, CCustomDlg::IdLowerLimit, "3000");
    type(dialog, CCustomDlg::IdUpperLimit, "200");
    type(dialog, CCustomDlg::IdFixedTimeMs, "50");
    dialog.accept();
    EXPECT_EQ(prompt.messages, std::vector<std::string>{"Please enter an integer between 100 and 60000."});
    EXPECT_EQ(dialog.focusWidget(), control<QLineEdit>(dialog, CCustomDlg::IdFixedTimeMs));
}

TEST(CustomDialog, OkCommitsEveryField) {
    engine::CustomSetup setup = defaultSetup();
    testing::ScriptedPrompt prompt;
    CCustomDlg dialog(setup, prompt);
    type(dialog, CCustomDlg::IdStimulusCount, " 25 ");
    type(dialog, CCustomDlg::IdLowerLimit, "500");
    type(dialog, CCustomDlg::IdUpperLimit, "500");
    type(dialog, CCustomDlg::IdFixedTimeMs, "1200");
    control<QRadioButton>(dialog, CCustomDlg::IdFixedTime)->setChecked(true);
    control<QRadioButton>(dialog, CCustomDlg::IdFoil)->setChecked(true);
    control<QCheckBox>(dialog, CCustomDlg::IdBounceAndLunge)->setChecked(false);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_EQ(setup.stimulusCount, 25);
    EXPECT_EQ(setup.lowerLimitMs, 500);
    EXPECT_EQ(setup.upperLimitMs, 500);
    EXPECT_EQ(setup.fixedTimeMs, 1200);
    EXPECT_EQ(setup.timingMode, 1);
    EXPECT_EQ(setup.weapon, 1);
    EXPECT_EQ((std::array{setup.enabled[0], setup.enabled[1], setup.enabled[2]}),
              (std::array<std::uint8_t, 3>{1, 1, 0}));
}

struct TickCase {
    bool noReaction, lunge, bounceAndLunge;
    std::array<std::uint8_t, 3> stored;
};

class CustomDialogTicks : public ::testing::TestWithParam<TickCase> {};

TEST_P(CustomDialogTicks, LungeIsAddedWhenNeitherNoReactionNorLungeIsTicked) {
    engine::CustomSetup setup = defaultSetup();
    testing::ScriptedPrompt prompt;
    CCustomDlg dialog(setup, prompt);
    control<QCheckBox>(dialog, CCustomDlg::IdNoReaction)->setChecked(GetParam().noReaction);
    control<QCheckBox>(dialog, CCustomDlg::IdLunge)->setChecked(GetParam().lunge);
    control<QCheckBox>(dialog, CCustomDlg::IdBounceAndLunge)->setChecked(GetParam().bounceAndLunge);
    dialog.accept();
    EXPECT_EQ((std::array{setup.enabled[0], setup.enabled[1], setup.enabled[2]}), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Setup, CustomDialogTicks,
                         ::testing::Values(TickCase{false, false, false, {0, 1, 0}},
                                           TickCase{false, false, true, {0, 1, 1}},
                                           TickCase{true, false, false, {1, 0, 0}},
                                           TickCase{false, true, true, {0, 1, 1}}));

TEST(CustomDialog, CancelChangesNothing) {
    engine::CustomSetup setup = defaultSetup();
    const engine::CustomSetup before = setup;
    testing::ScriptedPrompt prompt;
    CCustomDlg dialog(setup, prompt);
    type(dialog, CCustomDlg::IdStimulusCount, "99");
    control<QPushButton>(dialog, kIdCancel)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(setup, before);
}

// ---- Perform new serie ----------------------------------------------------------

class PerformDialog : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("zvarne-perform-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder);
        store->stimuliToFollow = 10;
        // A protocol file to load.
        auto file = std::make_unique<setup::Protocol>();
        file->header = {2, 0, 0, 1, 2, 1, 0};
        file->steps[0] = {1500, 1};
        file->steps[1] = {2000, 2};
        file->name = "Sabre drill";
        ASSERT_TRUE(files::WriteProtocolFile(protocolPath(), *file).ok());
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string protocolPath() const { return (folder / "drill.vrnprt").string(); }

    std::filesystem::path folder;
    std::unique_ptr<engine::SessionStore> store = std::make_unique<engine::SessionStore>();
    std::unique_ptr<setup::Protocol> protocol = std::make_unique<setup::Protocol>();
    testing::ScriptedPrompt prompt;
};

TEST_F(PerformDialog, OpensWithTheSessionsChoiceAndNoProtocol) {
    CPerformDlg dialog(*store, *protocol, folder.string(), prompt);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Perform new serie"));
    EXPECT_TRUE(control<QRadioButton>(dialog, CPerformDlg::IdCustom)->isChecked());
    EXPECT_EQ(control<QLineEdit>(dialog, CPerformDlg::IdStimuliToFollow)->text(), QStringLiteral("10"));
    EXPECT_EQ(control<QLineEdit>(dialog, CPerformDlg::IdProtocolName)->text(), QStringLiteral("no protocol loaded"));
    EXPECT_TRUE(control<QLineEdit>(dialog, CPerformDlg::IdProtocolName)->isReadOnly());
}

TEST_F(PerformDialog, ProtocolWithoutOneLoadedIsRefusedThenLoadingIt) {
    store->setupKind = engine::SetupKind::Protocol;
    CPerformDlg dialog(*store, *protocol, folder.string(), prompt);
    EXPECT_TRUE(control<QRadioButton>(dialog, CPerformDlg::IdProtocol)->isChecked());
    type(dialog, CPerformDlg::IdStimuliToFollow, "12");
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(prompt.messages, std::vector<std::string>{"No protocol loaded"});

    type(dialog, CPerformDlg::IdStimuliToFollow,
         "77");  // not taken in: loading shows the number taken in at the refused OK
    control<QRadioButton>(dialog, CPerformDlg::IdCustom)->setChecked(true);
    prompt.fileAnswers = {protocolPath()};
    control<QPushButton>(dialog, CPerformDlg::IdLoadProtocol)->click();
    ASSERT_EQ(prompt.fileDialogs.size(), 1u);
    EXPECT_EQ(prompt.fileDialogs[0].filter, "ZVARNE protocol Files (*.vrnprt)");
    EXPECT_EQ(prompt.fileDialogs[0].defaultExtension, "vrnprt");
    EXPECT_EQ(prompt.fileDialogs[0].initialFolder, folder.string());
    EXPECT_TRUE(control<QRadioButton>(dialog, CPerformDlg::IdProtocol)->isChecked());
    EXPECT_EQ(control<QLineEdit>(dialog, CPerformDlg::IdProtocolName)->text(), QStringLiteral("Sabre drill"));
    EXPECT_EQ(control<QLineEdit>(dialog, CPerformDlg::IdStimuliToFollow)->text(), QStringLiteral("12"));

    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(store->setupKind, engine::SetupKind::Protocol);
    EXPECT_EQ(store->stimuliToFollow, 12);
}

// The custom count plays no part in a protocol serie: a count that an older
// configuration left above 1200 must not block it.
TEST_F(PerformDialog, ProtocolSerieIsNotHeldUpByTheCustomCount) {
    store->stimuliToFollow = 1500;
    prompt.fileAnswers = {protocolPath()};
    CPerformDlg dialog(*store, *protocol, folder.string(), prompt);
    control<QPushButton>(dialog, CPerformDlg::IdLoadProtocol)->click();  // loads and selects Protocol
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_EQ(store->setupKind, engine::SetupKind::Protocol);
    EXPECT_EQ(store->stimuliToFollow, 1500) << "kept as it was";

    CPerformDlg custom(*store, *protocol, folder.string(), prompt);
    control<QRadioButton>(custom, CPerformDlg::IdCustom)->setChecked(true);
    custom.accept();
    EXPECT_NE(custom.result(), QDialog::Accepted) << "for a custom serie the count is checked";
    EXPECT_EQ(prompt.messages, std::vector<std::string>{"Please enter an integer between 0 and 1200."});
}

TEST_F(PerformDialog, CancelAfterALoadKeepsTheChoiceButNotTheOldProtocol) {
    store->setupName = "Custom";  // a session measured with the custom setup
    CPerformDlg dialog(*store, *protocol, folder.string(), prompt);
    prompt.fileAnswers = {protocolPath()};
    control<QPushButton>(dialog, CPerformDlg::IdLoadProtocol)->click();
    control<QPushButton>(dialog, kIdCancel)->click();
    EXPECT_EQ(store->setupKind, engine::SetupKind::Custom);
    EXPECT_TRUE(protocol->protocolLoaded);
    EXPECT_EQ(protocol->name, "Sabre drill");
    EXPECT_EQ(store->setupName, "Custom") << "reading a protocol does not relabel what was measured";
    EXPECT_EQ(protocol->steps[1], (engine::ProtocolStep{2000, 2}));
}

TEST_F(PerformDialog, FailedLoadReportsAndKeepsTheDialogAsItWas) {
    CPerformDlg dialog(*store, *protocol, folder.string(), prompt);
    prompt.fileAnswers = {(folder / "missing.vrnprt").string()};
    control<QPushButton>(dialog, CPerformDlg::IdLoadProtocol)->click();
    EXPECT_EQ(prompt.messages, std::vector<std::string>{"Error opening file"});
    EXPECT_TRUE(control<QRadioButton>(dialog, CPerformDlg::IdCustom)->isChecked());
    EXPECT_EQ(control<QLineEdit>(dialog, CPerformDlg::IdProtocolName)->text(), QStringLiteral("no protocol loaded"));
    EXPECT_FALSE(protocol->protocolLoaded);
}

// A failed load after an earlier one shows the protocol that stays loaded
// and chooses it, as a load that worked does; the number field's edit that
// was not taken in goes back. Cancelling the file dialog changes nothing.
TEST_F(PerformDialog, AFailedLoadShowsAndChoosesTheProtocolThatStaysLoaded) {
    ASSERT_TRUE(files::ReadProtocolFile(protocolPath(), *protocol).ok());
    CPerformDlg dialog(*store, *protocol, folder.string(), prompt);
    type(dialog, CPerformDlg::IdStimuliToFollow, "77");

    prompt.fileAnswers = {std::nullopt};  // cancelled
    control<QPushButton>(dialog, CPerformDlg::IdLoadProtocol)->click();
    EXPECT_TRUE(control<QRadioButton>(dialog, CPerformDlg::IdCustom)->isChecked());
    EXPECT_EQ(control<QLineEdit>(dialog, CPerformDlg::IdStimuliToFollow)->text(), QStringLiteral("77"));

    prompt.fileAnswers = {(folder / "missing.vrnprt").string()};
    control<QPushButton>(dialog, CPerformDlg::IdLoadProtocol)->click();
    EXPECT_EQ(prompt.messages, std::vector<std::string>{"Error opening file"});
    EXPECT_TRUE(control<QRadioButton>(dialog, CPerformDlg::IdProtocol)->isChecked());
    EXPECT_EQ(control<QLineEdit>(dialog, CPerformDlg::IdProtocolName)->text(), QStringLiteral("Sabre drill"));
    EXPECT_EQ(control<QLineEdit>(dialog, CPerformDlg::IdStimuliToFollow)->text(), QStringLiteral("10"));
}

// In Protocol mode the number is stored as it stands, but only a whole number.
TEST_F(PerformDialog, AProtocolSeriesNumberMustBeAnInteger) {
    ASSERT_TRUE(files::ReadProtocolFile(protocolPath(), *protocol).ok());
    store->setupKind = engine::SetupKind::Protocol;
    CPerformDlg dialog(*store, *protocol, folder.string(), prompt);
    type(dialog, CPerformDlg::IdStimuliToFollow, "12x");
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(prompt.messages, std::vector<std::string>{"Please enter an integer."});
    EXPECT_EQ(store->stimuliToFollow, 10);

    type(dialog, CPerformDlg::IdStimuliToFollow, "1500");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(store->stimuliToFollow, 1500);
}

// A protocol begun afresh (Create new protocol) and never given a step.
TEST_F(PerformDialog, AProtocolWithoutStepsIsRefused) {
    protocol->protocolLoaded = true;
    protocol->name = "Blank";
    protocol->header.stepCount = 0;
    store->setupKind = engine::SetupKind::Protocol;
    CPerformDlg dialog(*store, *protocol, folder.string(), prompt);
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(prompt.messages,
              std::vector<std::string>{
                  "The protocol has no steps: give it steps in Edit protocol, or load a protocol file."});
}

struct CountCase {
    const char* text;
    const char* message;  // nullptr: accepted
};

class PerformDialogCounts : public PerformDialog, public ::testing::WithParamInterface<CountCase> {};

TEST_P(PerformDialogCounts, NumberOfStimuli) {
    CPerformDlg dialog(*store, *protocol, folder.string(), prompt);
    type(dialog, CPerformDlg::IdStimuliToFollow, GetParam().text);
    dialog.accept();
    if (GetParam().message == nullptr) {
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(store->stimuliToFollow, std::stoi(GetParam().text));
    } else {
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(prompt.messages, std::vector<std::string>{GetParam().message});
        EXPECT_EQ(store->stimuliToFollow, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Setup, PerformDialogCounts,
                         ::testing::Values(CountCase{"0", nullptr}, CountCase{"1200", nullptr},
                                           CountCase{"1201", "Please enter an integer between 0 and 1200."},
                                           CountCase{"12x", "Please enter an integer."},
                                           CountCase{"", "Please enter an integer."}));

// ---- Input assignment ---------------------------------------------------------------

TEST(InputDialog, OpensEmptyAndStoresTheText) {
    std::string assignment = "previous serie";
    CInputDlg dialog(assignment);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Perform - Input assignment"));
    EXPECT_TRUE(control<QLineEdit>(dialog, CInputDlg::kIdAssignment)->text().isEmpty());
    type(dialog, CInputDlg::kIdAssignment, "Parry four, riposte");
    dialog.accept();
    EXPECT_EQ(assignment, "Parry four, riposte");

    CInputDlg empty(assignment);
    empty.accept();
    EXPECT_EQ(assignment, "") << "the empty text is accepted";
}

TEST(InputDialog, CancelKeepsThePreviousText) {
    std::string assignment = "kept";
    CInputDlg dialog(assignment);
    type(dialog, CInputDlg::kIdAssignment, "typed");
    dialog.reject();
    EXPECT_EQ(assignment, "kept");
}

}  // namespace
}  // namespace zvarne::dialogs

#include "control/command_state.h"

#include <gtest/gtest.h>

#include <memory>

#include "control/command_ids.h"

namespace zvarne::control {
namespace {

using namespace control;

struct EnablingCase {
    int id;
    bool idleNoSerie;
    bool idleWithSerie;
    bool sessionOpen;
};

class CommandEnabling : public ::testing::TestWithParam<EnablingCase> {};

TEST_P(CommandEnabling, FollowsTheSessionState) {
    const EnablingCase& c = GetParam();
    auto store = std::make_unique<engine::SessionStore>();
    EXPECT_EQ(IsCommandEnabled(c.id, *store), c.idleNoSerie) << "idle, no serie";
    store->currentSerie = 0;
    EXPECT_EQ(IsCommandEnabled(c.id, *store), c.idleWithSerie) << "idle, one serie";
    store->sessionActive = true;
    EXPECT_EQ(IsCommandEnabled(c.id, *store), c.sessionOpen) << "session open";
}

INSTANTIATE_TEST_SUITE_P(
    App, CommandEnabling,
    ::testing::Values(
        EnablingCase{IdResponseByResponse, false, true, false}, EnablingCase{IdSerieReport, false, true, false},
        EnablingCase{IdContinueSameSubject, false, true, false}, EnablingCase{IdFileOpen, true, true, false},
        EnablingCase{IdFileSave, true, true, false}, EnablingCase{IdFilePrint, true, true, false},
        EnablingCase{IdSubjectInfo, true, true, false}, EnablingCase{IdPerformNewSerie, true, true, false},
        EnablingCase{IdContinueDifferentSubject, true, true, false}, EnablingCase{IdCheck, true, true, false},
        EnablingCase{IdCustomConfiguration, true, true, false}, EnablingCase{IdCreateNewProtocol, true, true, false},
        EnablingCase{IdEditProtocol, true, true, false}, EnablingCase{IdOpenProtocol, true, true, false},
        EnablingCase{IdSaveProtocol, true, true, false}, EnablingCase{IdFilePrintPreview, true, true, true},
        EnablingCase{IdFilePrintSetup, true, true, true}, EnablingCase{IdAppExit, true, true, true},
        EnablingCase{IdAppAbout, true, true, true}));

}  // namespace
}  // namespace zvarne::control

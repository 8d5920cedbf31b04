#include "control/command_state.h"

#include <algorithm>

#include "control/command_ids.h"
#include "control/texts.h"
#include "report/serie_progress.h"

namespace zvarne::control {

using namespace control;

namespace {

// A serie with at least one finished test: something worth a file or a table.
bool hasResults(const engine::SessionStore& store) {
    const int last = std::min(store.currentSerie.load(), engine::kMaxSeries - 1);
    for (int s = 0; s <= last; ++s) {
        if (store.series[static_cast<std::size_t>(s)].testCount.load() > 0) return true;
    }
    return false;
}

}  // namespace

bool IsCommandEnabled(int commandId, const engine::SessionStore& store) {
    const bool idle = !store.sessionActive;
    switch (commandId) {
    // Save whatever "Data not saved. Save?" would offer to save, and results saved before (under another name).
    case IdFileSave: return idle && (!store.saved || hasResults(store));
    case IdFileExportCsv: return idle && hasResults(store);
    case IdResponseByResponse:
    case IdSerieReport:
    case IdStatistics:
    case IdTrace:
    case IdContinueSameSubject: return idle && store.currentSerie.load() >= 0;
    case IdFileOpen:
    case IdFilePrint:
    case IdFileExportPdf:
    case IdSubjectInfo:
    case IdPerformNewSerie:
    case IdContinueDifferentSubject:
    case IdCheck:
    case IdCustomConfiguration:
    case IdCreateNewProtocol:
    case IdEditProtocol:
    case IdOpenProtocol:
    case IdSaveProtocol:
    case IdSimulatedTrainer:
    case IdClubDatabase:
    case IdClubRanking: return idle;
    default: return true;
    }
}

bool IsCommandAvailable(int commandId, const engine::SessionStore& store, const CommandSurroundings& around) {
    if (!around.hasHandler) return false;
    if (commandId == IdClubRanking && !around.clubConfigured) return false;
    if (commandId == IdSaveProtocol && around.protocolSteps <= 0) return false;  // nothing to keep
    return IsCommandEnabled(commandId, store);
}

std::string StatusMessage(const engine::SessionStore& store, const engine::RunStatus& serie, bool serieRuns,
                          const TextTranslator& say) {
    if (serieRuns) {
        std::string progress = report::SerieProgress(store, serie, say);
        if (!progress.empty()) return progress;
    }
    // Save, Print and Export PDF wait for the session to end: say so rather than grey them out without a word.
    if (store.sessionActive && (!store.saved || hasResults(store))) return say("MainWindow", kSessionEndsWithExit);
    return say("MainWindow", kIdleStatusText);
}

}  // namespace zvarne::control

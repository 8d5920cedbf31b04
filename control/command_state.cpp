#include "control/command_state.h"

#include "control/command_ids.h"

namespace zvarne::control {

using namespace control;

bool IsCommandEnabled(int commandId, const engine::SessionStore& store) {
    const bool idle = !store.sessionActive;
    switch (commandId) {
    case IdResponseByResponse:
    case IdSerieReport:
    case IdStatistics:
    case IdContinueSameSubject: return idle && store.currentSerie.load() >= 0;
    case IdFileOpen:
    case IdFileSave:
    case IdFilePrint:
    case IdFileExportPdf:
    case IdFileExportCsv:
    case IdSubjectInfo:
    case IdPerformNewSerie:
    case IdContinueDifferentSubject:
    case IdCheck:
    case IdCustomConfiguration:
    case IdCreateNewProtocol:
    case IdEditProtocol:
    case IdOpenProtocol:
    case IdSaveProtocol:
    case IdSimulatedTrainer: return idle;
    default: return true;
    }
}

}  // namespace zvarne::control

#pragma once
// Numeric ids of the commands of the menu, the toolbar and the dialog bars.
// A command is found by its id everywhere: its QAction, its enabling rule,
// and the object name of a dialog-bar control ("1057").

namespace zvarne::control {

enum CommandId : int {
    // File
    IdFileOpen = 57601,
    IdFileSave = 32796,
    IdFilePrint = 57607,
    IdFilePrintPreview = 57609,
    IdFilePrintSetup = 57606,
    IdFileExportPdf = 32851,
    IdFileExportCsv = 32853,
    IdAppExit = 57665,
    // Subject
    IdSubjectInfo = 32771,
    // Exercise
    IdPerformNewSerie = 32772,
    IdContinueSameSubject = 32804,
    IdContinueDifferentSubject = 32805,
    IdCheck = 32773,
    // View
    IdResponseByResponse = 32774,
    IdSerieReport = 32801,
    IdStatistics = 32852,
    IdTrace = 32856,
    // Setup
    IdCustomConfiguration = 32793,
    IdCreateNewProtocol = 32800,
    IdEditProtocol = 32779,
    IdOpenProtocol = 32783,
    IdSaveProtocol = 32784,
    IdSimulatedTrainer = 32850,  // checkable: run on the simulated trainer
    IdClubDatabase = 32854,
    IdClubRanking = 32855,
    // About
    IdAppAbout = 57664,
    // No menu item: the view's reset and the serie tick.
    IdClearResultView = 32770,
    IdDisplayTick = 32798,
    IdExportXml = 32788,
};

// Dialog templates and their controls.
enum DialogBarId : int {
    IdSerieBar = 142,
    IdResultsBar = 140,
};

enum ControlId : int {
    IdStartNextTest = 1042,
    IdStop = 1043,
    IdStart = 1057,
    IdExit = 1060,
    IdSerieCombo = 1031,
    IdDelete = 1046,
    IdSortReactionTime = 1058,
    IdSortTotalTime = 1059,
};

inline constexpr int kMainMenuId = 128;
inline constexpr int kMainToolbarId = 128;

}  // namespace zvarne::control

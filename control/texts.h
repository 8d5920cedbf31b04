#pragma once
// Fixed texts shown to the user, reproduced exactly (trailing blanks and line
// breaks are part of them).

namespace zvarne::control {

inline constexpr const char* kAppTitle = "zvarne";
inline constexpr const char* kDocumentTitle = "MoRVANeX - ZeLMO_Varne";
// The document's title once a serie has started; the data file's name joins it.
inline constexpr const char* kDataFileTitle = "MoRVANeX File:";
inline constexpr const char* kIdleStatusText = "Ready";
inline constexpr const char* kSessionEndsWithExit = "EXIT ends the session; then Save";
inline constexpr const char* kSettingsOrganisation = "Local AppWizard-Generated Applications";
inline constexpr const char* kConfigFileName = "default.vrncfg";
inline constexpr const char* kDataFolderName = "DATA";
inline constexpr const char* kSubjectDatabaseName = "VARNE";

inline constexpr const char* kSimulatedTrainer = "Simulated trainer";
inline constexpr const char* kSimulatedTrainerSetting = "Settings/SimulatedTrainer";
// The club database's URL, without a password (those come from ~/.pgpass and the like).
inline constexpr const char* kClubDatabaseSetting = "Settings/ClubDatabase";

inline constexpr const char* kTestInProgress = "Test in progress.";
inline constexpr const char* kDataNotSaved = "Data not saved. Save?";
inline constexpr const char* kJournalNotWorking =
    "Unsaved results cannot be journaled here (another Zvarne uses this data folder, or it cannot be written):\n";
inline constexpr const char* kOutsideDataFolder = "You are about to store data outside of predefined directory.";
inline constexpr const char* kCommunicationError = "Error in communication\n(Re)connect interface";
inline constexpr const char* kWithoutTrainer = "To work without it, tick Setup > Simulated trainer.";
inline constexpr const char* kMaximumOfTests = "Maximum of tests: %d !";
inline constexpr const char* kNoLinesSelected = "No lines were selected!";
inline constexpr const char* kConfirmDelete = "Are You Sure You want to delete\n selected lines?";
inline constexpr const char* kNoSuchTest = "Internal error: testno";
inline constexpr const char* kNoProtocolLoaded = "No protocol loaded";
inline constexpr const char* kProtocolWithoutSteps =
    "The protocol has no steps, and a protocol file without steps cannot be opened again: add a step first.";
inline constexpr const char* kProtocolHasNoSteps =
    "The protocol has no steps: give it steps in Edit protocol, or load a protocol file.";
inline constexpr const char* kStatisticsNotPrinted = "The statistics could not be printed.";
inline constexpr const char* kSerieWithoutTests =
    "A serie needs at least one test: give the number of stimuli, or load a protocol with steps.";

}  // namespace zvarne::control

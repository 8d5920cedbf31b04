#pragma once
// Fixed texts shown to the user, reproduced exactly (trailing blanks and line
// breaks are part of them). Those a person reads are marked for translation.

#include "base/translation.h"

namespace zvarne::control {

inline constexpr const char* kAppTitle = "zvarne";
inline constexpr const char* kDocumentTitle = "MoRVANeX - ZeLMO_Varne";
// The document's title once a serie has started; the data file's name joins it.
inline constexpr const char* kDataFileTitle = ZVARNE_TRANSLATE_NOOP("MainWindow", "MoRVANeX File:");
inline constexpr const char* kIdleStatusText = ZVARNE_TRANSLATE_NOOP("MainWindow", "Ready");
inline constexpr const char* kSessionEndsWithExit =
    ZVARNE_TRANSLATE_NOOP("MainWindow", "EXIT ends the session; then Save");
inline constexpr const char* kSettingsOrganisation = "Local AppWizard-Generated Applications";
inline constexpr const char* kConfigFileName = "default.vrncfg";
inline constexpr const char* kDataFolderName = "DATA";
inline constexpr const char* kSubjectDatabaseName = "VARNE";

inline constexpr const char* kSimulatedTrainer = ZVARNE_TRANSLATE_NOOP("MainWindow", "Simulated trainer");
inline constexpr const char* kSimulatedTrainerSetting = "Settings/SimulatedTrainer";
// The club database's URL, without a password (those come from ~/.pgpass and the like).
inline constexpr const char* kClubDatabaseSetting = "Settings/ClubDatabase";

inline constexpr const char* kTestInProgress = ZVARNE_TRANSLATE_NOOP("Messages", "Test in progress.");
inline constexpr const char* kDataNotSaved = ZVARNE_TRANSLATE_NOOP("Messages", "Data not saved. Save?");
inline constexpr const char* kJournalNotWorking = ZVARNE_TRANSLATE_NOOP(
    "Messages",
    "Unsaved results cannot be journaled here (another Zvarne uses this data folder, or it cannot be written):\n");
inline constexpr const char* kOutsideDataFolder =
    ZVARNE_TRANSLATE_NOOP("Messages", "You are about to store data outside of predefined directory.");
inline constexpr const char* kCommunicationError =
    ZVARNE_TRANSLATE_NOOP("Messages", "Error in communication\n(Re)connect interface");
inline constexpr const char* kWithoutTrainer =
    ZVARNE_TRANSLATE_NOOP("Messages", "To work without it, tick Setup > Simulated trainer.");
inline constexpr const char* kMaximumOfTests = ZVARNE_TRANSLATE_NOOP("Messages", "Maximum of tests: %d !");
inline constexpr const char* kNoLinesSelected = ZVARNE_TRANSLATE_NOOP("Messages", "No lines were selected!");
inline constexpr const char* kConfirmDelete =
    ZVARNE_TRANSLATE_NOOP("Messages", "Are You Sure You want to delete\n selected lines?");
inline constexpr const char* kNoSuchTest = ZVARNE_TRANSLATE_NOOP("Messages", "Internal error: testno");
inline constexpr const char* kNoProtocolLoaded = ZVARNE_TRANSLATE_NOOP("Messages", "No protocol loaded");
inline constexpr const char* kProtocolWithoutSteps = ZVARNE_TRANSLATE_NOOP(
    "Messages",
    "The protocol has no steps, and a protocol file without steps cannot be opened again: add a step first.");
inline constexpr const char* kProtocolHasNoSteps = ZVARNE_TRANSLATE_NOOP(
    "Messages", "The protocol has no steps: give it steps in Edit protocol, or load a protocol file.");
inline constexpr const char* kStatisticsNotPrinted =
    ZVARNE_TRANSLATE_NOOP("Messages", "The statistics could not be printed.");
inline constexpr const char* kSerieWithoutTests = ZVARNE_TRANSLATE_NOOP(
    "Messages", "A serie needs at least one test: give the number of stimuli, or load a protocol with steps.");

// The headlines that files/ puts above a file's name and reason. The window translates a message
// line by line, so these read in the user's language while names and reasons stay as they are.
inline constexpr const char* kMessageHeadlines[] = {
    ZVARNE_TRANSLATE_NOOP("Messages", "File Save Error"),
    ZVARNE_TRANSLATE_NOOP("Messages", "Error opening file"),
    ZVARNE_TRANSLATE_NOOP("Messages", "Incompatible data"),
    ZVARNE_TRANSLATE_NOOP("Messages", "Incompatible protocol"),
};

}  // namespace zvarne::control

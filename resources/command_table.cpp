#include "resources/command_table.h"

#include <algorithm>
#include <array>

#include "base/translation.h"

namespace zvarne::resources {

using namespace control;
namespace {

// Who handles each command (in app/): one *Commands class per menu, each registering its own.
//   FileCommands        Open, Save, Print, Print Preview, Print Setup, Export PDF, Export CSV, Exit
//                       (the printing through ReportPrinting)
//   SubjectCommands     Subject Info
//   ExerciseCommands    Perform new serie, Continue with same / different subject, Check,
//                       and the serie bar: Start, Stop, EXIT, the display tick
//   ViewCommands        Response by Response, Serie Report, Statistics (the StatisticsWindow), Trace
//                       (the TraceWindow, also on a double-click in the response list),
//                       Club ranking (the ClubRankingWindow), and the results bar: Export xml,
//                       the two sorts, Delete, the serie list
//   SetupCommands       Custom Configuration, Create new / Edit / Open / Save Protocol, Simulated trainer,
//                       Club database
//   AboutCommands       About
constexpr std::array kCommands = {
    CommandText{IdFileOpen, ZVARNE_TRANSLATE_NOOP("Menu", "&Open...\tCtrl+O"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Open a data file"), ZVARNE_TRANSLATE_NOOP("Menu", "Open")},
    CommandText{IdFileSave, ZVARNE_TRANSLATE_NOOP("Menu", "Save"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Save the session to a data file"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Save")},
    CommandText{IdFilePrint, ZVARNE_TRANSLATE_NOOP("Menu", "&Print...\tCtrl+P"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Print the report"), ZVARNE_TRANSLATE_NOOP("Menu", "Print")},
    CommandText{IdFilePrintPreview, ZVARNE_TRANSLATE_NOOP("Menu", "Print Pre&view"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Preview the report as printed"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Print Preview")},
    CommandText{IdFilePrintSetup, ZVARNE_TRANSLATE_NOOP("Menu", "P&rint Setup..."),
                ZVARNE_TRANSLATE_NOOP("Menu", "Choose the printer and its options"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Print Setup")},
    CommandText{IdFileExportPdf, ZVARNE_TRANSLATE_NOOP("Menu", "Export &PDF..."),
                ZVARNE_TRANSLATE_NOOP("Menu", "Save the report as printed in a PDF file"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Export PDF")},
    CommandText{IdFileExportCsv, ZVARNE_TRANSLATE_NOOP("Menu", "Export &CSV..."),
                ZVARNE_TRANSLATE_NOOP("Menu", "Save every test of the session as a table (CSV)"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Export CSV")},
    CommandText{IdAppExit, ZVARNE_TRANSLATE_NOOP("Menu", "E&xit"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Quit the application"), ZVARNE_TRANSLATE_NOOP("Menu", "Exit")},
    CommandText{IdSubjectInfo, ZVARNE_TRANSLATE_NOOP("Menu", "Subject Info"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Subject info"), ZVARNE_TRANSLATE_NOOP("Menu", "Subject Info")},
    CommandText{IdPerformNewSerie, ZVARNE_TRANSLATE_NOOP("Menu", "Perform new serie"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Perform new serie"), ZVARNE_TRANSLATE_NOOP("Menu", "Perform new serie")},
    CommandText{IdContinueSameSubject, ZVARNE_TRANSLATE_NOOP("Menu", "Continue with same subject"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Continue with same subject"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Continue with same subject")},
    CommandText{IdContinueDifferentSubject, ZVARNE_TRANSLATE_NOOP("Menu", "Continue with different subject"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Continue with different subject"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Continue with different subject")},
    CommandText{IdCheck, ZVARNE_TRANSLATE_NOOP("Menu", "Check"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Check the trainer's sensors"), ZVARNE_TRANSLATE_NOOP("Menu", "Check")},
    CommandText{IdResponseByResponse, ZVARNE_TRANSLATE_NOOP("Menu", "Response by Response"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Digital report"), ZVARNE_TRANSLATE_NOOP("Menu", "Digital report")},
    CommandText{IdSerieReport, ZVARNE_TRANSLATE_NOOP("Menu", "Serie Report"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Digital serie "), ZVARNE_TRANSLATE_NOOP("Menu", "Digital serie")},
    CommandText{IdStatistics, ZVARNE_TRANSLATE_NOOP("Menu", "Statistics"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Statistics and charts of the session"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Statistics")},
    CommandText{IdTrace, ZVARNE_TRANSLATE_NOOP("Menu", "Trace"),
                ZVARNE_TRANSLATE_NOOP("Menu", "The samples the trainer sent during the selected test"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Trace")},
    CommandText{IdCustomConfiguration, ZVARNE_TRANSLATE_NOOP("Menu", "Custom Configuration"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Create protocol"), ZVARNE_TRANSLATE_NOOP("Menu", "Create")},
    CommandText{IdCreateNewProtocol, ZVARNE_TRANSLATE_NOOP("Menu", "Create new protocol"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Create new protocol"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Create new protocol")},
    CommandText{IdEditProtocol, ZVARNE_TRANSLATE_NOOP("Menu", "Edit Protocol"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Edit protocol"), ZVARNE_TRANSLATE_NOOP("Menu", "Edit protocol")},
    CommandText{IdOpenProtocol, ZVARNE_TRANSLATE_NOOP("Menu", "Open Protocol"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Open protocol file"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Open protocol file")},
    CommandText{IdSaveProtocol, ZVARNE_TRANSLATE_NOOP("Menu", "Save Protocol"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Save protocol file"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Save protocol file")},
    CommandText{IdSimulatedTrainer, ZVARNE_TRANSLATE_NOOP("Menu", "Simulated trainer"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Use the simulated trainer instead of the attached one"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Simulated trainer")},
    CommandText{IdClubDatabase, ZVARNE_TRANSLATE_NOOP("Menu", "Club database..."),
                ZVARNE_TRANSLATE_NOOP("Menu", "Connect this station to the club's database server"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Club database")},
    CommandText{IdClubRanking, ZVARNE_TRANSLATE_NOOP("Menu", "Club ranking"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Rank the club's subjects from every station's sessions"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Club ranking")},
    CommandText{IdAppAbout, ZVARNE_TRANSLATE_NOOP("Menu", "&About ZelmoVarne"),
                ZVARNE_TRANSLATE_NOOP("Menu", "Program information and version"),
                ZVARNE_TRANSLATE_NOOP("Menu", "About")},
};

constexpr std::array<MenuEntry, 10> kFileMenu = {{{IdFileOpen},
                                                  {IdFileSave},
                                                  {kSeparator},
                                                  {IdFilePrint},
                                                  {IdFilePrintPreview},
                                                  {IdFilePrintSetup},
                                                  {IdFileExportPdf},
                                                  {IdFileExportCsv},
                                                  {kSeparator},
                                                  {IdAppExit}}};
constexpr std::array<MenuEntry, 1> kSubjectMenu = {{{IdSubjectInfo}}};
constexpr std::array<MenuEntry, 4> kExerciseMenu = {
    {{IdPerformNewSerie}, {IdContinueSameSubject}, {IdContinueDifferentSubject}, {IdCheck}}};
constexpr std::array<MenuEntry, 5> kViewMenu = {
    {{IdResponseByResponse}, {IdSerieReport}, {IdStatistics}, {IdTrace}, {IdClubRanking}}};
constexpr std::array<MenuEntry, 9> kSetupMenu = {{{IdCustomConfiguration},
                                                  {IdCreateNewProtocol},
                                                  {IdEditProtocol},
                                                  {kSeparator},
                                                  {IdOpenProtocol},
                                                  {IdSaveProtocol},
                                                  {kSeparator},
                                                  {IdSimulatedTrainer},
                                                  {IdClubDatabase}}};
constexpr std::array<MenuEntry, 1> kAboutMenu = {{{IdAppAbout}}};

const std::array kMenus = {
    MenuDefinition{ZVARNE_TRANSLATE_NOOP("Menu", "&File"), kFileMenu},
    MenuDefinition{ZVARNE_TRANSLATE_NOOP("Menu", "Subject"), kSubjectMenu},
    MenuDefinition{ZVARNE_TRANSLATE_NOOP("Menu", "Exercise"), kExerciseMenu},
    MenuDefinition{ZVARNE_TRANSLATE_NOOP("Menu", "View"), kViewMenu},
    MenuDefinition{ZVARNE_TRANSLATE_NOOP("Menu", "Setup"), kSetupMenu},
    MenuDefinition{ZVARNE_TRANSLATE_NOOP("Menu", "About"), kAboutMenu},
};

constexpr std::array kToolbar = {
    int{IdFileOpen},
    int{IdFileSave},
    kSeparator,
    int{IdFilePrint},
    kSeparator,
    int{IdSubjectInfo},
    kSeparator,
    int{IdPerformNewSerie},
    int{IdContinueSameSubject},
    int{IdContinueDifferentSubject},
    int{IdCheck},
    kSeparator,
    int{IdResponseByResponse},
    int{IdSerieReport},
    kSeparator,
    int{IdCustomConfiguration},
    int{IdCreateNewProtocol},
    int{IdEditProtocol},
    kSeparator,
    int{IdOpenProtocol},
    int{IdSaveProtocol},
    kSeparator,
    int{IdAppAbout},
};

}  // namespace

std::span<const CommandText> AllCommandTexts() { return kCommands; }

const CommandText* FindCommandText(int id) {
    const auto it = std::find_if(kCommands.begin(), kCommands.end(), [id](const CommandText& c) { return c.id == id; });
    return it == kCommands.end() ? nullptr : &*it;
}

std::span<const MenuDefinition> MainMenu() { return kMenus; }

std::span<const int> MainToolbar() { return kToolbar; }

}  // namespace zvarne::resources

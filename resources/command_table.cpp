#include "resources/command_table.h"

#include <algorithm>
#include <array>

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
    CommandText{IdFileOpen, "&Open...\tCtrl+O", "Open a data file", "Open"},
    CommandText{IdFileSave, "Save", "Save the session to a data file", "Save"},
    CommandText{IdFilePrint, "&Print...\tCtrl+P", "Print the report", "Print"},
    CommandText{IdFilePrintPreview, "Print Pre&view", "Preview the report as printed", "Print Preview"},
    CommandText{IdFilePrintSetup, "P&rint Setup...", "Choose the printer and its options", "Print Setup"},
    CommandText{IdFileExportPdf, "Export &PDF...", "Save the report as printed in a PDF file", "Export PDF"},
    CommandText{IdFileExportCsv, "Export &CSV...", "Save every test of the session as a table (CSV)", "Export CSV"},
    CommandText{IdAppExit, "E&xit", "Quit the application", "Exit"},
    CommandText{IdSubjectInfo, "Subject Info", "Subject info", "Subject Info"},
    CommandText{IdPerformNewSerie, "Perform new serie", "Perform new serie", "Perform new serie"},
    CommandText{IdContinueSameSubject, "Continue with same subject", "Continue with same subject",
                "Continue with same subject"},
    CommandText{IdContinueDifferentSubject, "Continue with different subject", "Continue with different subject",
                "Continue with different subject"},
    CommandText{IdCheck, "Check", "Check the trainer's sensors", "Check"},
    CommandText{IdResponseByResponse, "Response by Response", "Digital report", "Digital report"},
    CommandText{IdSerieReport, "Serie Report", "Digital serie ", "Digital serie"},
    CommandText{IdStatistics, "Statistics", "Statistics and charts of the session", "Statistics"},
    CommandText{IdTrace, "Trace", "The samples the trainer sent during the selected test", "Trace"},
    CommandText{IdCustomConfiguration, "Custom Configuration", "Create protocol", "Create"},
    CommandText{IdCreateNewProtocol, "Create new protocol", "Create new protocol", "Create new protocol"},
    CommandText{IdEditProtocol, "Edit Protocol", "Edit protocol", "Edit protocol"},
    CommandText{IdOpenProtocol, "Open Protocol", "Open protocol file", "Open protocol file"},
    CommandText{IdSaveProtocol, "Save Protocol", "Save protocol file", "Save protocol file"},
    CommandText{IdSimulatedTrainer, "Simulated trainer", "Use the simulated trainer instead of the attached one",
                "Simulated trainer"},
    CommandText{IdClubDatabase, "Club database...", "Connect this station to the club's database server",
                "Club database"},
    CommandText{IdClubRanking, "Club ranking", "Rank the club's subjects from every station's sessions",
                "Club ranking"},
    CommandText{IdAppAbout, "&About ZelmoVarne", "Program information and version", "About"},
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
    MenuDefinition{"&File", kFileMenu},        MenuDefinition{"Subject", kSubjectMenu},
    MenuDefinition{"Exercise", kExerciseMenu}, MenuDefinition{"View", kViewMenu},
    MenuDefinition{"Setup", kSetupMenu},       MenuDefinition{"About", kAboutMenu},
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

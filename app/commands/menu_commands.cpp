/*
 * Builds the command classes of the main window and hands them the objects they have in common.
 * The printing object goes to both the File and the View commands, and the three windows go to the
 * View commands, all by reference, while this class owns them. Construct it first, then call
 * registerHandlers to have each menu class register its commands.
 */
#include "app/commands/menu_commands.h"

#include "app/commands/about_commands.h"
#include "app/commands/exercise_commands.h"
#include "app/commands/file_commands.h"
#include "app/commands/report_printing.h"
#include "app/commands/setup_commands.h"
#include "app/commands/subject_commands.h"
#include "app/commands/view_commands.h"
#include "app/windows/club_ranking_window.h"
#include "app/windows/statistics_window.h"
#include "app/windows/trace_window.h"
#include "app/zvarne_view.h"

namespace zvarne::app {

// The initialisers run in the order in which the header declares the members. The printing object
// and the windows must stay declared before file_ and view_, which dereference their pointers
// here; destruction in reverse order then removes the users first.
MenuCommands::MenuCommands(CMainFrame& frame, CZvarneView& view, control::ZvarneContext& context,
                           ui::DialogPrompt& prompt, QSettings& settings)
    : printing_(std::make_unique<ReportPrinting>(frame, view.controller().report(), context, prompt)),
      statistics_(std::make_unique<StatisticsWindow>(frame, context.session, context.paths, prompt)),
      ranking_(std::make_unique<ClubRankingWindow>(frame, context, prompt, settings)),
      trace_(std::make_unique<TraceWindow>(frame, context.session, context.paths, prompt)),
      file_(std::make_unique<FileCommands>(frame, view, *printing_, context, prompt)),
      subject_(std::make_unique<SubjectCommands>(frame, view)),
      exercise_(std::make_unique<ExerciseCommands>(frame, view.controller(), context, prompt)),
      view_(std::make_unique<ViewCommands>(frame, view.list(), view.controller().report(), view, *printing_,
                                           *statistics_, *ranking_, *trace_, context, prompt)),
      setup_(std::make_unique<SetupCommands>(frame, context, prompt, settings)),
      about_(std::make_unique<AboutCommands>(frame, context, prompt)) {}

// Defaulted here, where the member classes are complete: the header only declares them, and
// unique_ptr needs the full type to delete its object.
MenuCommands::~MenuCommands() = default;

void MenuCommands::registerHandlers() {
    file_->registerHandlers();
    subject_->registerHandlers();
    exercise_->registerHandlers();
    view_->registerHandlers();
    setup_->registerHandlers();
    about_->registerHandlers();
}

}  // namespace zvarne::app

#include "app/commands/subject_commands.h"

#include "app/main_frame.h"
#include "app/zvarne_view.h"
#include "control/command_ids.h"

namespace zvarne::app {

void SubjectCommands::registerHandlers() {
    frame_.setCommandHandler(control::IdSubjectInfo, [this] {
        view_.sessionFiles().subjectInfo();
        view_.repaint();  // the box names the subject, confirmed or not
    });
}

}  // namespace zvarne::app

#include "app/session_commands.h"

#include "app/c_main_frame.h"
#include "app/c_zvarne_view.h"
#include "control/command_ids.h"

namespace zvarne::app {

using namespace control;

void SessionCommands::registerHandlers() {
    frame_.setCommandHandler(IdFileSave, [this] {
        if (view_.sessionFiles().save()) view_.repaint();  // the title and the box name the file and the subject
    });
    frame_.setCommandHandler(IdFileOpen, [this] { view_.RunOpen(); });
    frame_.setCommandHandler(IdSubjectInfo, [this] {
        view_.sessionFiles().subjectInfo();
        view_.repaint();  // the box names the subject, confirmed or not
    });
    frame_.setOfferToSave([this] { return view_.sessionFiles().offerToSave(); });
}

}  // namespace zvarne::app

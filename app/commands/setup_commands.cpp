/*
 * Carries out the Setup menu by changing the protocol, the trainer choice and the club URL. The
 * protocol lives in the shared context, where the dialogs and file commands work on it;
 * putProtocolInForce then passes an opened one to the session store and resets the view. Resetting
 * goes through the frame's IdClearResultView command, so this class needs no reference to the View
 * commands. The trainer choice and the club URL are also written to the settings.
 */
#include "app/commands/setup_commands.h"

#include <QAction>
#include <QDateTime>
#include <QMenu>
#include <QSettings>

#include "app/club_link.h"
#include "app/language_menu.h"
#include "app/main_frame.h"
#include "control/command_ids.h"
#include "control/session/protocol_files.h"
#include "control/texts.h"
#include "control/zvarne_context.h"
#include "dialogs/club_database_dialog.h"
#include "dialogs/custom_setup_dialog.h"
#include "dialogs/protocol_dialog.h"
#include "ui/dialog_prompt.h"

namespace zvarne::app {

using namespace control;

// The frame must already have the Club database action, because its menus are looked up below to
// receive the language menu.
void SetupCommands::registerHandlers() {
    frame_.setCommandHandler(IdCustomConfiguration, [this] { OnCustomConfiguration(); });
    frame_.setCommandHandler(IdOpenProtocol, [this] { OnOpenProtocol(); });
    frame_.setCommandHandler(IdEditProtocol, [this] { OnEditProtocol(); });
    frame_.setCommandHandler(IdCreateNewProtocol, [this] { OnCreateNewProtocol(); });
    frame_.setCommandHandler(IdSaveProtocol, [this] { OnSaveProtocol(); });
    // The command is a toggle: the new value is the opposite of the choice now in the context, and
    // it is stored before the switch is made.
    frame_.setCommandHandler(IdSimulatedTrainer, [this] {
        const bool simulated = !context_.trainer.choice.simulated;
        settings_.setValue(QString::fromLatin1(kSimulatedTrainerSetting), simulated);
        useSimulatedTrainer(simulated);
    });
    frame_.setCommandHandler(IdClubDatabase, [this] { OnClubDatabase(); });
    // The Setup menu is the one that holds Club database.
    for (QObject* holder : frame_.action(IdClubDatabase)->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder)) AddLanguageMenu(*menu, settings_, prompt_);
}

void SetupCommands::OnClubDatabase() {
    const QString key = QString::fromLatin1(kClubDatabaseSetting);
    const std::string before = settings_.value(key).toString().toStdString();
    std::string url = before;
    dialogs::ClubDatabaseDlg dialog(url, ClubLink::TestConnection, ClubLink::UrlProblem, prompt_, &frame_);
    // The dialog edits url while before keeps the stored text. Cancelling, or confirming an
    // unchanged URL, therefore neither writes the setting nor switches the club.
    if (!prompt_.runModal(dialog) || url == before) return;
    settings_.setValue(key, QString::fromStdString(url));
    // The switch is empty until setClubSwitch is called; the URL is stored in the settings either
    // way.
    if (useClub_) useClub_(url);
}

void SetupCommands::useSimulatedTrainer(bool simulated) {
    // A fresh choice is filled in, so nothing carries over from the previous trainer. The cast
    // below keeps the low 32 bits of the millisecond clock, so a seed comes round again only after
    // about 49.7 days.
    engine::TrainerChoice choice;
    choice.simulated = simulated;
    // Each demonstration run gets a fencer of its own.
    choice.fencer.seed = static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch());
    context_.trainer.useTrainer(choice);
    frame_.setSimulatedTrainer(simulated);
}

ProtocolFiles SetupCommands::protocolFiles() const {
    return ProtocolFiles(prompt_, context_.paths.moduleFolderNoSeparator);
}

// The store gets the protocol first; the command then ends the active session state, removes the
// dialog bar and hides the list.
void SetupCommands::putProtocolInForce() {
    setup::PutProtocolInForce(context_.session.store, context_.setup.protocol);
    frame_.executeCommand(IdClearResultView);
}

bool SetupCommands::openProtocolFile(const std::string& path) {
    if (!protocolFiles().openFile(path, context_.setup.protocol)) return false;
    putProtocolInForce();
    return true;
}

void SetupCommands::OnCustomConfiguration() {
    frame_.DestroyDialogBar();
    dialogs::CCustomDlg dialog(context_.setup.customSetup, prompt_, &frame_);
    prompt_.runModal(dialog);
}

void SetupCommands::OnOpenProtocol() {
    frame_.DestroyDialogBar();
    // Only a file that was really read is put in force. After any other outcome the store and the
    // list stay as they were, though the dialog bar is already gone.
    if (protocolFiles().open(context_.setup.protocol, kOpenProtocolCommand) == ProtocolFiles::Opened::Read)
        putProtocolInForce();
}

void SetupCommands::OnEditProtocol() {
    frame_.DestroyDialogBar();
    dialogs::CProtocolDlg dialog(context_.setup.protocol, context_.paths.moduleFolderNoSeparator, prompt_, &frame_);
    prompt_.runModal(dialog);
    frame_.executeCommand(IdClearResultView);
}

void SetupCommands::OnCreateNewProtocol() {
    // The session's series are dropped: unsaved ones are offered for saving first.
    if (!frame_.offerToSave()) return;
    ProtocolFiles::newProtocol(context_.setup.protocol);
    // -1 stands for no serie: printing then reports that nothing was measured, and the results bar
    // would list no tests.
    context_.session.store.currentSerie = -1;
    context_.session.forgetSessionOnScreen();
    // Published once the old session is gone, so that listeners find the new state when they look.
    context_.session.events.publish(control::SessionEvent::SessionReplaced);
    OnEditProtocol();
}

void SetupCommands::OnSaveProtocol() { protocolFiles().save(context_.setup.protocol, kSaveProtocolCommand); }

}  // namespace zvarne::app

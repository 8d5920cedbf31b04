#include <QApplication>
#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

#include <iostream>
#include <memory>

#include "app/command_line.h"
#include "app/main_frame.h"
#include "app/zvarne_app.h"
#include "control/texts.h"
#include "control/zvarne_context.h"
#include "files/atomic_file.h"
#include "resources/command_icons.h"
#include "translation/language.h"
#include "ui/qt_prompt.h"

int main(int argc, char* argv[]) {
    if (zvarne::app::AsksForHelpOrVersion(argc, argv)) {
        // Answered on the terminal, before any window: no display is needed for them.
        QCoreApplication core(argc, argv);
        int exitCode = 0;
        (void)zvarne::app::ParseCommandLine(QCoreApplication::arguments(), exitCode);
        return exitCode;
    }
    QApplication qtApplication(argc, argv);
    // A signal that ends the window during a save leaves no half-written file;
    // the journal still holds the unsaved results.
    zvarne::files::RemoveUnfinishedFilesOnSignals();
    QCoreApplication::setApplicationVersion(QStringLiteral(ZVARNE_VERSION));
    // So the desktop finds the entry, icon and file types installed with the package.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(zvarne::resources::kDesktopId));

    QCoreApplication::setOrganizationName(QString::fromLatin1(zvarne::control::kSettingsOrganisation));
    QCoreApplication::setApplicationName(QString::fromLatin1(zvarne::control::kAppTitle));
    {
        // Before any window: every text is made in the language it will keep.
        const QSettings settings;
        const QString language = zvarne::translation::ChosenLanguage(settings);
        if (!zvarne::translation::InstallLanguage(language))
            std::cerr << "zvarne: the translation for '" << language.toStdString() << "' is missing in "
                      << zvarne::translation::TranslationsFolder().toStdString() << "; the window stays English."
                      << std::endl;
    }

    auto context = std::make_unique<zvarne::control::ZvarneContext>();
    zvarne::ui::QtPrompt prompt;
    zvarne::app::CZvarneApp application(*context, prompt);

    const QString userDataFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/zvarne");
    if (!application.InitInstance(QCoreApplication::arguments(), QCoreApplication::applicationFilePath(),
                                  userDataFolder)) {
        return application.startupExitCode();
    }
    prompt.setParent(application.mainFrame());
    return application.ExitInstance(qtApplication.exec());
}

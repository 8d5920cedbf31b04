// Renders the main window in its main states to PNG files, for the README:
//   zvarne-screenshots OUTPUT_FOLDER [LANGUAGE]
// With a language ("de"), the window speaks it and each file's name ends in "-de".
// Runs offscreen on the simulated trainer's virtual clock.

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <memory>

#include "app/main_frame.h"
#include "app/zvarne_app.h"
#include "app/zvarne_view.h"
#include "control/command_ids.h"
#include "control/zvarne_context.h"
#include "dialogs/custom_setup_dialog.h"
#include "dialogs/input_dialog.h"
#include "dialogs/perform_dialog.h"
#include "translation/language.h"
#include "ui/dialog_prompt.h"

namespace {

using namespace zvarne;

// Confirms every dialog as a user who accepts what is proposed.
class AcceptingPrompt final : public ui::DialogPrompt {
public:
    void message(const std::string& text) override { std::fprintf(stderr, "message: %s\n", text.c_str()); }
    bool askYesNo(const std::string&) override { return false; }
    std::optional<std::string> chooseOpenFile(const control::FileDialogSpec&) override { return std::nullopt; }
    std::optional<std::string> chooseSaveFile(const control::FileDialogSpec&) override { return std::nullopt; }
    bool openInSpreadsheetProgram(const std::string&) override { return false; }
    bool runModal(QDialog& dialog) override {
        const auto* input = qobject_cast<dialogs::CInputDlg*>(&dialog);
        if (auto* text = dialog.findChild<QLineEdit*>(QString::number(dialogs::CInputDlg::kIdAssignment));
            input && text)
            text->setText(QStringLiteral("Riposte after parry %1").arg(++serie));
        dialog.accept();
        return dialog.result() == QDialog::Accepted;
    }

private:
    int serie = 0;
};

void click(app::CMainFrame& frame, int id) {
    if (auto* button = qobject_cast<QPushButton*>(frame.barControl(id))) button->click();
}

void waitForStop(app::CZvarneView& view) {
    while (view.controller().isRunning()) {
        QApplication::processEvents();
        QThread::msleep(1);
    }
}

int unwritten = 0;  // pictures that could not be written: the run fails

QString suffix;  // "-de" for a language's pictures

void save(app::CMainFrame& frame, const QString& folder, const char* name) {
    QApplication::processEvents();
    const QString path = folder + QLatin1Char('/') + QLatin1String(name) + suffix + QStringLiteral(".png");
    if (frame.grab().save(path)) return;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    ++unwritten;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApplication(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: zvarne-screenshots OUTPUT_FOLDER [LANGUAGE]\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    if (argc == 3) {
        const QString language = QString::fromLocal8Bit(argv[2]);
        if (!translation::InstallLanguage(language)) {
            std::fprintf(stderr, "no translation '%s' in %s\n", argv[2], qPrintable(translation::TranslationsFolder()));
            return 1;
        }
        suffix = QLatin1Char('-') + language;
    }
    QTemporaryDir home;  // configuration and data of this run only

    auto context = std::make_unique<control::ZvarneContext>();
    AcceptingPrompt prompt;
    app::CZvarneApp application(*context, prompt);
    if (!application.InitInstance({QStringLiteral("zvarne"), QStringLiteral("--simulate")},
                                  home.filePath(QStringLiteral("zvarne")), home.path()))
        return 1;
    engine::TrainerChoice choice;
    choice.simulated = true;
    choice.clock = engine::SimulationClock::Virtual;
    choice.fencer.seed = 4;
    choice.fencer.wrongAnswerRate = 0.2;
    context->trainer.useTrainer(choice);
    app::CMainFrame& frame = *application.mainFrame();
    app::CZvarneView& view = *application.view();
    save(frame, output, "idle");

    // The two setup dialogs, as they open.
    dialogs::CCustomDlg custom(context->setup.customSetup, prompt);
    custom.adjustSize();
    custom.grab().save(output + QStringLiteral("/custom-setup") + suffix + QStringLiteral(".png"));
    dialogs::CPerformDlg perform(context->session.store, context->setup.protocol,
                                 context->paths.moduleFolderNoSeparator, prompt);
    perform.adjustSize();
    perform.grab().save(output + QStringLiteral("/perform-new-serie") + suffix + QStringLiteral(".png"));

    // A session of three series.
    frame.executeCommand(control::IdPerformNewSerie);
    click(frame, control::IdStart);
    waitForStop(view);
    save(frame, output, "response-list");
    click(frame, control::IdStartNextTest);
    waitForStop(view);
    click(frame, control::IdStartNextTest);
    waitForStop(view);

    // The live display in each phase, as it looks between the ticks of a serie.
    report::ReportModel& report = view.controller().report();
    report.setDisplayMode(report::DisplayMode::Live);
    report.clear();
    view.ShowList(control::ListPlace::Hidden);
    const struct {
        int phase;
        int action;
        const char* name;
    } phases[] = {{-1, 1, "live-between-tests"},
                  {0, 1, "live-settle"},
                  {2, 0, "live-no-reaction"},
                  {2, 1, "live-lunge"},
                  {2, 2, "live-bounce-and-lunge"}};
    for (const auto& p : phases) {
        context->trainer.serieStatus.stimulusAction = p.action;
        view.DrawLive(p.phase);
        save(frame, output, p.name);
    }
    report.setDisplayMode(report::DisplayMode::None);

    click(frame, control::IdExit);
    frame.executeCommand(control::IdSerieReport);
    save(frame, output, "serie-report");
    click(frame, control::IdSortReactionTime);
    save(frame, output, "serie-report-sorted");
    return unwritten == 0 ? 0 : 1;
}

// The CPU the window takes while it runs a serie: the main window, started as
// from the command line on the simulated trainer in real time (Qt's offscreen
// platform unless another is set), runs one long custom serie for 20 s of
// display ticks, live screen, journal, reader thread and modelled fencer
// included. Prints the process's CPU time over the wall time, in % of a core.
// Usage: window_cpu_bench [SECONDS]

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/main_frame.h"
#include "app/zvarne_app.h"
#include "app/zvarne_view.h"
#include "control/command_ids.h"
#include "control/zvarne_context.h"
#include "dialogs/input_dialog.h"
#include "files/config_file.h"
#include "tests/support/scripted_dialog_prompt.h"

namespace {

double cpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The CPU of the calling thread: the window's own share, without the reader.
double threadCpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace zvarne;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
    QApplication qtApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zvarne-bench"));
    QTemporaryDir folder;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());

    auto context = std::make_unique<control::ZvarneContext>();
    files::ApplyConfigDefaults(context->setup.customSetup, context->session.store, context->setup.protocol);
    context->setup.customSetup.stimulusCount = 1200;  // longer than the measurement
    files::WriteConfigFile(folder.filePath(QStringLiteral("default.vrncfg")).toStdString(), context->setup.customSetup,
                           context->session.store.setupKind);
    testing::ScriptedDialogPrompt prompt;
    prompt.onModal = [](QDialog& dialog) {
        if (dialog.objectName() == QString::number(dialogs::CInputDlg::kDialogId))
            dialog.findChild<QLineEdit*>(QString::number(dialogs::CInputDlg::kIdAssignment))
                ->setText(QStringLiteral("Bench"));
        dialog.accept();
        return true;
    };
    app::CZvarneApp application(*context, prompt);
    if (!application.InitInstance({QStringLiteral("zvarne"), QStringLiteral("--simulate")},
                                  folder.filePath(QStringLiteral("zvarne")), folder.filePath(QStringLiteral("user")))) {
        std::fprintf(stderr, "window_cpu_bench: the window did not start\n");
        return 1;
    }
    app::CMainFrame& frame = *application.mainFrame();
    frame.show();
    frame.action(control::IdPerformNewSerie)->trigger();
    auto* start = qobject_cast<QPushButton*>(frame.barControl(control::IdStart));
    if (start == nullptr) {
        std::fprintf(stderr, "window_cpu_bench: no Start button\n");
        return 1;
    }
    start->click();
    if (!application.view()->controller().isRunning()) {
        std::fprintf(stderr, "window_cpu_bench: the serie did not start\n");
        return 1;
    }

    const double cpuBefore = cpuSeconds();
    const double windowBefore = threadCpuSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    // exit, not quit: quit asks the windows to close, and the main window refuses while a serie runs.
    QTimer::singleShot(seconds * 1000, &qtApplication, [] { QCoreApplication::exit(0); });
    qtApplication.exec();
    const double cpu = cpuSeconds() - cpuBefore;
    const double window = threadCpuSeconds() - windowBefore;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    const int tests = context->session.store.series[0].testCount.load();
    std::printf(
        "window during a serie: %.2f %% of a core (%.2f s CPU in %.1f s, %d tests finished; "
        "window thread %.2f %%, reader and simulated trainer %.2f %%)\n",
        100.0 * cpu / wall, cpu, wall, tests, 100.0 * window / wall, 100.0 * (cpu - window) / wall);
    frame.executeCommand(control::IdStop);
    return 0;
}

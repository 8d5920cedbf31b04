// A coach's session through the main window, on the simulated trainer's
// virtual clock: Perform new serie, Start, an assignment, a whole serie, the
// automatic stop, two more series, EXIT, then the reports.

#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QThread>
#include <gtest/gtest.h>

#include <clocale>

#include "app/zvarne_view.h"
#include "control/command_ids.h"
#include "dialogs/input_dialog.h"
#include "dialogs/perform_dialog.h"
#include "dialogs/protocol_dialog.h"
#include "engine/action_code.h"
#include "engine/sample_bits.h"
#include "engine/simulated_trainer.h"
#include "engine/trace_judge.h"
#include "files/trace_file.h"
#include "report/trace_figure.h"
#include "results/statistics_view.h"
#include "results/trace_view.h"
#include "results/zvarne_list.h"
#include "tests/support/app_fixture.h"

namespace zvarne::app {
namespace {

using namespace control;
using report::DisplayMode;

// Runs series in the real main window. Dialogs are answered by the prompt's onModal hook, bar
// buttons are clicked as a user would, and Qt events are pumped until the serie has stopped. The
// tests then compare the session store and its traces with what the widgets show.
class SerieSession : public testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        std::setlocale(LC_NUMERIC, "C");
        engine::TrainerChoice choice;
        choice.simulated = true;
        choice.clock = engine::SimulationClock::Virtual;
        choice.fencer.seed = 11;
        context->trainer.useTrainer(choice);
        view = application.view();
        // The input dialog gets a fresh name for each serie, "Serie 1" first because the counter
        // goes up before use; other dialogs are accepted as they stand. The result is read back
        // since a dialog may decline accept(), and that must count as a cancel.
        prompt.onModal = [this](QDialog& dialog) {
            if (dialog.objectName() == QString::number(dialogs::CInputDlg::kDialogId)) {
                dialog.findChild<QLineEdit*>(QString::number(dialogs::CInputDlg::kIdAssignment))
                    ->setText(QStringLiteral("Serie %1").arg(++assignments));
            }
            dialog.accept();
            return dialog.result() == QDialog::Accepted;
        };
    }

    // Presses a bar button after checking that it exists and is not hidden. isHidden() looks at
    // the button itself, where isVisible() would also be false under a parent not on screen. A
    // failed assertion leaves this helper, not the calling test.
    void click(int id) {
        auto* button = qobject_cast<QPushButton*>(frame->barControl(id));
        ASSERT_NE(button, nullptr) << id;
        ASSERT_FALSE(button->isHidden()) << id;
        button->click();
    }

    // Takes the button to press because the first serie begins with IdStart and later ones with
    // IdStartNextTest. Returns once the serie has stopped by itself.
    void runSerie(int startButton) {
        click(startButton);
        ASSERT_TRUE(view->controller().isRunning());
        for (int i = 0; i < 30000 && view->controller().isRunning(); ++i) {
            // Timers fire during event processing alone, so without this call the window would
            // never notice the end of the serie. The 30000 rounds, each at least 1 ms, bound the
            // wait.
            QApplication::processEvents();
            QThread::msleep(1);
        }
        ASSERT_FALSE(view->controller().isRunning()) << "the serie stops by itself";
    }

    engine::SimulatedTrainer& trainer() { return dynamic_cast<engine::SimulatedTrainer&>(*context->trainer.bridge); }

    CZvarneView* view = nullptr;
    int assignments = 0;
};

TEST_F(SerieSession, ThreeSeriesThenTheReports) {
    const QRect placement = frame->geometry();
    frame->action(IdPerformNewSerie)->trigger();
    ASSERT_TRUE(context->session.store.sessionActive);
    EXPECT_TRUE(frame->barControl(IdStop)->isHidden());

    runSerie(IdStart);
    EXPECT_EQ(frame->geometry(), placement) << "the window returns to its place";
    EXPECT_FALSE(frame->barControl(IdStartNextTest)->isHidden());
    EXPECT_FALSE(frame->barControl(IdExit)->isHidden());
    EXPECT_TRUE(frame->barControl(IdStop)->isHidden());

    // The response list matches what the modelled fencer did.
    results::ZvarneList& list = view->list();
    const engine::Serie& serie = context->session.store.series[0];
    ASSERT_EQ(serie.testCount.load(), 10);
    // Ten tests and two further rows; the total stands in the last, row 11.
    ASSERT_EQ(list.rowCount(), 12);
    EXPECT_EQ(list.geometry(), QRect(10, 70, 736, 330));
    const auto truth = trainer().truth();
    // truth has one entry per stimulus shown, and an early start has none, so it needs its own
    // index. If test 3 starts early, tests 0 to 2 use entries 0 to 2, test 3 is skipped and test 4
    // uses entry 3.
    std::size_t stimulus = 0;
    for (int i = 0; i < 10; ++i) {
        const engine::TestRecord& test = serie.tests[static_cast<std::size_t>(i)];
        EXPECT_EQ(list.cellText(i, 1).trimmed().toInt(), test.reactionTime);
        EXPECT_EQ(list.cellText(i, 5),
                  engine::IsCorrectAnswer(test.actionCode) ? QStringLiteral(" OK    ") : QStringLiteral(" False "));
        if (test.hitValue >= 100) continue;  // an early start: no stimulus was shown
        ASSERT_LT(stimulus, truth.size());
        const engine::StimulusTruth& shown = truth[stimulus++];
        // An expected action of 0 means the fencer should stay still, so the reaction time is not
        // compared for such a test.
        if (engine::ExpectedAction(test.actionCode) != 0) {
            EXPECT_EQ(test.reactionTime, shown.reactionMs) << i;
        }
    }
    EXPECT_EQ(list.cellText(11, 0), QStringLiteral(" total: "));
    EXPECT_FALSE(context->session.store.saved);

    runSerie(IdStartNextTest);
    runSerie(IdStartNextTest);
    EXPECT_EQ(context->session.store.currentSerie.load(), 2);
    click(IdExit);
    EXPECT_FALSE(context->session.store.sessionActive);
    EXPECT_EQ(frame->dialogBar(), nullptr);
    EXPECT_EQ(context->session.store.series[1].assignment, "Serie 2");

    // Response by Response: the results bar with one entry per serie.
    frame->action(IdResponseByResponse)->trigger();
    EXPECT_EQ(view->controller().report().displayMode(), DisplayMode::ResponseList);
    auto* combo = qobject_cast<QComboBox*>(frame->barControl(IdSerieCombo));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(2), QStringLiteral("Test No. 3"));
    EXPECT_TRUE(frame->barControl(IdSortReactionTime)->isHidden());
    // Picks the third entry, then sends the combo's command by hand. Index 2 is the serie index as
    // well, while the text of the entry counts from 1: "Test No. 3".
    combo->setCurrentIndex(2);
    frame->executeCommand(IdSerieCombo);
    EXPECT_EQ(context->session.store.shownSerie, 2);
    EXPECT_EQ(list.rowCount(), context->session.store.series[2].testCount.load() + 2);
    EXPECT_EQ(list.geometry(), QRect(10, 80, 700, 400));

    frame->action(IdResponseByResponse)->trigger();  // again: nothing changes
    EXPECT_EQ(context->session.store.shownSerie, 2);

    // Serie Report, then its sorted views.
    frame->action(IdSerieReport)->trigger();
    EXPECT_EQ(list.rowCount(), 3);
    EXPECT_EQ(list.cellText(1, 1), QStringLiteral("Serie 2"));
    EXPECT_FALSE(frame->barControl(IdSortReactionTime)->isHidden());
    EXPECT_FALSE(frame->barControl(IdSortTotalTime)->isHidden());
    EXPECT_TRUE(frame->barControl(IdSerieCombo)->isHidden());
    EXPECT_TRUE(frame->barControl(IdDelete)->isHidden());
    click(IdSortReactionTime);
    EXPECT_EQ(view->controller().report().displayMode(), DisplayMode::SortedByReactionTime);
    EXPECT_EQ(list.rowCount(), 3);
    // Compares neighbours, rows 0 and 1 then 1 and 2; equal times are allowed.
    for (int r = 0; r + 1 < 3; ++r)
        EXPECT_LE(list.cellText(r, 2).trimmed().toDouble(), list.cellText(r + 1, 2).trimmed().toDouble());
    EXPECT_TRUE(list.cellText(0, 4).isEmpty());
    EXPECT_EQ(list.geometry(), QRect(10, 70, 736, 330));
}

TEST_F(SerieSession, DeleteRemovesTheSelectedTests) {
    frame->action(IdPerformNewSerie)->trigger();
    runSerie(IdStart);
    click(IdExit);
    frame->action(IdResponseByResponse)->trigger();
    results::ZvarneList& list = view->list();
    // A copy, as deleting shifts the records: with tests 0 and 1 gone, this one must be found at
    // place 0.
    const engine::TestRecord third = context->session.store.series[0].tests[2];

    click(IdDelete);
    EXPECT_EQ(prompt.messages, std::vector<std::string>{"No lines were selected!"});

    list.selectRow(0);
    // In this mode selectRow() adds to the selection instead of replacing it, so rows 0 and 1 are
    // both chosen.
    list.setSelectionMode(QAbstractItemView::MultiSelection);
    list.selectRow(1);
    prompt.yesNoAnswers = {false};
    click(IdDelete);
    EXPECT_EQ(context->session.store.series[0].testCount.load(), 10) << "No keeps the tests";

    // Set by hand so that the deletion can be seen to clear it.
    context->session.store.saved = true;
    // In multi-selection mode selectRow() toggles, so a row still selected from before would be
    // dropped from the selection.
    list.clearSelection();
    list.selectRow(0);
    list.selectRow(1);
    prompt.yesNoAnswers = {true};
    click(IdDelete);
    EXPECT_EQ(prompt.questions.back(), "Are You Sure You want to delete\n selected lines?");
    EXPECT_EQ(context->session.store.series[0].testCount.load(), 8);
    EXPECT_EQ(context->session.store.series[0].tests[0], third);
    // Traces are found by serie and test index, so they must shift together with the records;
    // otherwise the trace at (0, 0) would belong to a deleted test.
    ASSERT_NE(context->session.traces.find(0, 0), nullptr);
    EXPECT_EQ(context->session.traces.find(0, 0)->result, files::ResultCheck(third))
        << "the traces move up with their tests";
    EXPECT_EQ(context->session.traces.size(), 8u);
    EXPECT_FALSE(context->session.store.saved);
    EXPECT_EQ(list.rowCount(), 10);
}

// Every test of a serie run in the window keeps its samples, and they judge
// again to the stored result; a double-click on the list the serie leaves
// behind shows one.
TEST_F(SerieSession, EveryTestKeepsItsTraceAndTheListShowsIt) {
    frame->action(IdPerformNewSerie)->trigger();
    runSerie(IdStart);
    const engine::Serie& serie = context->session.store.series[0];
    ASSERT_EQ(serie.testCount.load(), 10);
    ASSERT_EQ(context->session.traces.size(), 10u);
    engine::TraceJudge judge;
    for (int i = 0; i < 10; ++i) {
        const files::PackedTrace* packed = context->session.traces.find(0, i);
        ASSERT_NE(packed, nullptr) << i;
        const files::TraceRecord trace = files::Unpack(*packed);
        const engine::TestRecord& stored = serie.tests[static_cast<std::size_t>(i)];
        // The judge runs on the unpacked samples with the trace's own onset and cut, and its
        // verdict must compare equal to the record stored during the serie.
        EXPECT_EQ(judge.judge(trace.samples, trace.onset, trace.cut, stored, engine::kEpeePolarity), stored) << i;
    }

    // Sends the signal that a double-click on row 2 would, and row 2 is test 2.
    emit view->list().cellDoubleClicked(2, 0);
    auto* trace = frame->findChild<results::TraceView*>();
    ASSERT_NE(trace, nullptr);
    EXPECT_TRUE(trace->figure().kept);
    EXPECT_EQ(trace->figure().test, 2);
}

TEST_F(SerieSession, PaintedHeaderRetitlesTheWindow) {
    frame->action(IdPerformNewSerie)->trigger();
    runSerie(IdStart);
    // repaint() paints before it returns, where update() would wait for the event loop; the title
    // is set while the header is painted, so it can be checked next. No file was opened, so no
    // name follows "File:".
    view->repaint();
    EXPECT_TRUE(frame->windowTitle().startsWith(QStringLiteral("MoRVANeX File: - zvarne")));
    EXPECT_EQ(application.document().title(), QStringLiteral("MoRVANeX File:"));
}

TEST_F(SerieSession, ClearResultViewReturnsToIdle) {
    frame->action(IdPerformNewSerie)->trigger();
    runSerie(IdStart);
    // The session is still open, since IdExit was not pressed; the command has to end it as well
    // as empty the list.
    frame->executeCommand(IdClearResultView);
    EXPECT_FALSE(context->session.store.sessionActive);
    EXPECT_EQ(frame->dialogBar(), nullptr);
    EXPECT_EQ(view->list().rowCount(), 0);
    EXPECT_EQ(view->list().geometry(), QRect(0, 0, 0, 0));
}

TEST_F(SerieSession, ComboInAnotherReportIsAnInternalError) {
    frame->action(IdPerformNewSerie)->trigger();
    runSerie(IdStart);
    click(IdExit);
    frame->action(IdResponseByResponse)->trigger();
    // Changes the mode behind the back of the bar, so the combo's command arrives while another
    // report is set. It must answer with the message and an empty list.
    view->controller().report().setDisplayMode(DisplayMode::SerieReport);
    frame->executeCommand(IdSerieCombo);
    EXPECT_EQ(prompt.messages, std::vector<std::string>{"Internal error: testno"});
    EXPECT_EQ(view->list().rowCount(), 0);
}

// A protocol edited in the editor is what the next serie plays, step by step.
TEST_F(SerieSession, ASerieFromTheEditedProtocolRunsItsSteps) {
    context->setup.protocol.protocolLoaded = true;  // as after "Load protocol"
    // Copied, not referenced: onModal is replaced in the next statement, and a reference to it
    // would make the new handler call itself without end.
    const auto defaultModal = prompt.onModal;
    prompt.onModal = [&defaultModal](QDialog& dialog) {
        if (dialog.objectName() == QString::number(dialogs::CProtocolDlg::kDialogId)) {
            const auto field = [&dialog](int id) { return dialog.findChild<QLineEdit*>(QString::number(id)); };
            field(dialogs::CProtocolDlg::IdName)->setText(QStringLiteral("Drill"));
            // Each pass fills in one step and presses Add, so the steps are stored in this order:
            // 600, 800, 700.
            for (const auto& [time, action] : {std::pair{"600", dialogs::CProtocolDlg::IdLunge},
                                               std::pair{"800", dialogs::CProtocolDlg::IdBounceAndLunge},
                                               std::pair{"700", dialogs::CProtocolDlg::IdNoReaction}}) {
                field(dialogs::CProtocolDlg::IdGenerationTime)->setText(QString::fromLatin1(time));
                dialog.findChild<QRadioButton*>(QString::number(action))->setChecked(true);
                dialog.findChild<QPushButton*>(QString::number(dialogs::CProtocolDlg::IdAdd))->click();
            }
        }
        if (dialog.objectName() == QString::number(dialogs::CPerformDlg::kDialogId))
            dialog.findChild<QRadioButton*>(QString::number(dialogs::CPerformDlg::IdProtocol))->setChecked(true);
        return defaultModal(dialog);
    };
    frame->executeCommand(IdEditProtocol);
    ASSERT_EQ(context->setup.protocol.header.stepCount, 3);

    frame->action(IdPerformNewSerie)->trigger();
    runSerie(IdStart);
    const engine::Serie& serie = context->session.store.series[0];
    ASSERT_EQ(serie.testCount.load(), 3);
    const std::int32_t expected[] = {1, 2, 0};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(engine::ExpectedAction(serie.tests[static_cast<std::size_t>(i)].actionCode), expected[i]) << i;
    EXPECT_EQ(context->session.store.setupName, "Protocol");
}

// What the statistics window shows, cell by cell, and its histogram's title.
std::vector<QString> StatisticsShown(const results::StatisticsView& statistics) {
    std::vector<QString> shown{statistics.distribution()->title()};
    const QTableWidget& table = *statistics.table();
    // A cell without an item is entered as an empty string, so every cell keeps its place in the
    // result.
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < table.columnCount(); ++c)
            shown.push_back(table.item(r, c) != nullptr ? table.item(r, c)->text() : QString());
    return shown;
}

// The side windows are told of each change of the session and never show
// what was there before: each step ends with them equal to windows made
// afresh from the session as it now is.
TEST_F(SerieSession, TheSideWindowsFollowEveryChangeOfTheSession) {
    // Opened before there is a session and never reopened, so whatever it shows later has reached
    // it through updates.
    frame->executeCommand(IdStatistics);
    auto* statistics = frame->findChild<results::StatisticsView*>();
    ASSERT_NE(statistics, nullptr);
    const auto statisticsAreCurrent = [&](const char* step) {
        const results::StatisticsView fresh(context->session.store, {});
        EXPECT_EQ(StatisticsShown(*statistics), StatisticsShown(fresh)) << step;
    };
    // Stays null until a double-click opens the window; the lambda captures it by reference and so
    // sees the later value.
    results::TraceView* trace = nullptr;
    const auto traceIsCurrent = [&](const char* step) {
        ASSERT_NE(trace, nullptr) << step;
        const report::TraceFigure& shown = trace->figure();
        // The place comes from the window and the content from the session, so a figure left over
        // from before a change is found out.
        const report::TraceFigure fresh =
            report::MakeTraceFigure(context->session.store, context->session.traces, shown.serie, shown.test);
        EXPECT_EQ(shown.kept, fresh.kept) << step;
        EXPECT_EQ(shown.result, fresh.result) << step;
        EXPECT_EQ(shown.samples, fresh.samples) << step;
    };

    frame->action(IdPerformNewSerie)->trigger();
    statisticsAreCurrent("a new session");
    runSerie(IdStart);
    statisticsAreCurrent("a serie measured");
    runSerie(IdStartNextTest);
    click(IdExit);
    statisticsAreCurrent("a second serie measured");

    frame->action(IdResponseByResponse)->trigger();
    statisticsAreCurrent("serie 1 on screen");
    auto* combo = qobject_cast<QComboBox*>(frame->barControl(IdSerieCombo));
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(1);
    frame->executeCommand(IdSerieCombo);
    ASSERT_EQ(context->session.store.shownSerie, 1);
    statisticsAreCurrent("serie 2 on screen");

    emit view->list().cellDoubleClicked(4, 0);
    trace = frame->findChild<results::TraceView*>();
    traceIsCurrent("a test of serie 2");
    ASSERT_EQ(trace->figure().test, 4);
    const std::vector<std::uint8_t> fourth = trace->figure().samples;

    // Deletes test 0 of serie 2, so 10 tests become 9 and the old test 5 moves to place 4, the one
    // on display.
    view->list().selectRow(0);
    prompt.yesNoAnswers = {true};
    click(IdDelete);
    ASSERT_EQ(context->session.store.series[1].testCount.load(), 9);
    statisticsAreCurrent("a test deleted");
    traceIsCurrent("a test deleted");
    EXPECT_NE(trace->figure().samples, fourth) << "the place shows the test that moved up into it";

    const QString path = folder.filePath(QStringLiteral("followed.vrn"));
    ASSERT_TRUE(view->sessionFiles().saveTo(path.toStdString()).ok());
    ASSERT_FALSE(frame->recentFileActions().isEmpty());
    EXPECT_TRUE(frame->recentFileActions().first()->text().contains(QStringLiteral("followed.vrn")))
        << "a save joins the recent files";

    ASSERT_TRUE(view->sessionFiles().openFile(ZVARNE_TEST_DATA "/worked_example.vrn"));
    statisticsAreCurrent("another file opened");
    traceIsCurrent("another file opened");
    EXPECT_TRUE(frame->recentFileActions().first()->text().contains(QStringLiteral("worked_example.vrn")))
        << "an opened file joins the recent files";
}

}  // namespace
}  // namespace zvarne::app

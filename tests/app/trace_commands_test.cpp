// View > Trace and a double-click in the response list: one test's samples.
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "control/command_ids.h"
#include "engine/sample_bits.h"
#include "engine/trace_capture.h"
#include "files/trace_file.h"
#include "results/trace_drawing.h"
#include "results/trace_view.h"
#include "results/zvarne_list.h"
#include "tests/support/app_fixture.h"
#include "tests/support/recording_paint_device.h"
#include "tests/support/sample_stream.h"
#include "text/time_text.h"

namespace zvarne::app {
namespace {

using namespace control;
using testing::SampleStream;

// Two series measured by a response state machine from known streams: serie 1
// holds a Lunge touched and a Bounce and Lunge touched, serie 2 one Lunge whose
// trace was never kept.
class TraceCommandsTest : public testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        engine::SessionStore& store = context->session.store;
        store.setupName = "Custom";
        store.headerValid = true;
        store.currentSerie = 0;
        // Before measuring, the third field holds the same number that toOnset gets below, 600 and
        // 450. The machine later fills in the results, so test 2 ends with hit value 3 there.
        store.series[0].tests[0] = {0, 0, 600, 1, 0};
        store.series[0].tests[1] = {0, 0, 450, 2, 0};
        SampleStream stream;
        // The stream starts away from the start position, so the machine has to wait for it to be
        // taken up.
        stream.add(30, stream.moving());
        // One sample stands for one millisecond. moveAt gives the reaction time, and the samples
        // from the move to the touch give the total: 140 + 1 = 141 ms for this test. The raw
        // sample after the touch lets the machine close the test.
        stream.toOnset(600).moveAt(210).add(140, stream.moving()).add(1, stream.touch(7)).raw(1, 0x06);
        stream.toOnset(450).moveAt(250).add(30, stream.moving(true)).add(90, stream.moving()).add(1, stream.touch(25));
        stream.raw(1, 0x06);
        // Measures into serie 1, so currentSerie must still be 0 here. Serie 2 is written by hand
        // afterwards and so gets no trace.
        measure(stream);
        store.currentSerie = 1;
        store.series[1].tests[0] = {190, 300, 4, 1, 0};
        store.series[1].testCount = 1;
        store.shownSerie = 0;
        store.saved = true;
    }

    // Feeds the stream to the context's own machine, keeping traces as a serie does.
    void measure(const SampleStream& stream) {
        engine::RunStatus status;
        status.testLimit = 2;
        // The machine keeps a pointer to this local status, so it has to be detached again below
        // before the method returns.
        context->trainer.machine.attach(&status);
        status.arm();
        for (const std::uint8_t b : stream.bytes()) context->trainer.machine.feedSample(b);
        status.disarm();
        context->trainer.machine.attach(nullptr);
        // Runs after the feeding, when the records hold their results: each trace is packed
        // together with a check computed from its test's finished record.
        context->trainer.capture->collect([this](const engine::TestTrace& t) {
            const engine::TestRecord& result = context->session.store.series[0].tests[static_cast<std::size_t>(t.test)];
            context->session.traces.keep(
                files::Pack(t.serie, t.test, t.onset, t.cut, files::ResultCheck(result), t.samples, t.dropped));
        });
        // A failed ASSERT leaves only this method; SetUp goes on after it.
        ASSERT_EQ(context->session.store.series[0].testCount.load(), 2);
        ASSERT_EQ(context->session.traces.size(), 2u);
    }

    results::ZvarneList* showResponseList() {
        frame->executeCommand(IdResponseByResponse);
        return frame->findChild<results::ZvarneList*>();
    }
    results::TraceView* traceView() const { return frame->findChild<results::TraceView*>(); }
    // View > Trace, stepped on to serie 2's only test, which has no trace.
    results::TraceView* openOnTheUntracedTest() {
        showResponseList();
        frame->executeCommand(IdTrace);
        results::TraceView* view = traceView();
        if (view == nullptr) return nullptr;
        // From serie 1's first test, one step leads to its second and the next over the end of the
        // serie to serie 2's only test.
        press(view, Qt::Key_Right);
        press(view, Qt::Key_Right);
        return view;
    }
    void press(QWidget* widget, Qt::Key key) {
        // sendEvent delivers the key before it returns and does not take ownership, so the event
        // can live on the stack. The widget needs no keyboard focus.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
};

TEST_F(TraceCommandsTest, ADoubleClickedRowShowsItsTestWithTheMarksWhereTheMachineFoundThem) {
    results::ZvarneList* list = showResponseList();
    ASSERT_NE(list, nullptr);
    // The signal is emitted directly, with no mouse event involved. Row 1 is the serie's second
    // test, as rows and tests both count from 0.
    emit list->cellDoubleClicked(1, 0);
    results::TraceView* view = traceView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(view->isWindow());
    const report::TraceFigure& figure = view->figure();
    EXPECT_EQ(figure.serie, 0);
    EXPECT_EQ(figure.test, 1);
    ASSERT_TRUE(figure.kept);
    EXPECT_EQ(figure.title, "Serie 1, test 2");
    // The total counts from the move to the touch, both included: 30 + 90 moving samples and the
    // touching one make 121 ms.
    EXPECT_EQ(figure.result, "Bounce and Lunge: reaction 250 ms, total 121 ms, hit value 3, correct");

    // The onset is 0 ms; the move is the first sample away after it, the touch the first touching one.
    const auto& samples = figure.samples;
    // The marks are indexes into the samples. The onset is at 1450, so the move is at 1450 + 250 =
    // 1700 and the touch at 1700 + 120 = 1820.
    ASSERT_EQ(figure.marks.onset, 1 + 1000 + 450 - 1);
    EXPECT_EQ(figure.zero, figure.marks.onset);
    const auto move = static_cast<std::size_t>(figure.marks.move);
    const auto touch = static_cast<std::size_t>(figure.marks.touch);
    // Guards the indexing below; the touch comes after the move, so this check covers both.
    ASSERT_LT(touch, samples.size());
    EXPECT_EQ(figure.marks.move - figure.marks.onset, 250) << "the reaction time counts to the move";
    EXPECT_FALSE(engine::AtStartPosition(samples[move]));
    // The sample just before each mark must not yet show the change, which proves that the mark is
    // on the first one that does.
    EXPECT_TRUE(engine::AtStartPosition(samples[move - 1]));
    EXPECT_TRUE(engine::IsTouch(samples[touch], engine::kEpeePolarity));
    EXPECT_FALSE(engine::IsTouch(samples[touch - 1], engine::kEpeePolarity));
    EXPECT_EQ(engine::HitZoneOf(samples[touch]), 25);
    EXPECT_EQ(figure.stimulusBegin, figure.marks.onset);
    // The end is exclusive, one past the touch at 1820, so 1821.
    EXPECT_EQ(figure.stimulusEnd, figure.marks.touch + 1) << "lit up to the touch; the next sample closed the test";

    // The blank and the total row show no test.
    emit list->cellDoubleClicked(3, 0);
    // The tests fill rows 0 and 1, so row 3 belongs to none and the window keeps the test it had.
    EXPECT_EQ(traceView()->figure().test, 1);
}

TEST_F(TraceCommandsTest, TheArrowKeysStepThroughTheSessionsTests) {
    showResponseList();
    frame->executeCommand(IdTrace);
    results::TraceView* view = traceView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->figure().test, 0) << "nothing selected: the serie's first test";
    // Stepping back at the very first test neither wraps round to the last one nor empties the
    // window.
    press(view, Qt::Key_Left);
    EXPECT_EQ(view->figure().test, 0) << "the first test stays";
    press(view, Qt::Key_Right);
    EXPECT_EQ(view->figure().test, 1);
    press(view, Qt::Key_Right);
    EXPECT_EQ(view->figure().serie, 1) << "over the serie's end into the next";
    EXPECT_EQ(view->figure().test, 0);
    press(view, Qt::Key_Right);
    EXPECT_EQ(view->figure().serie, 1) << "the last test stays";
    // The button takes the same steps as the Left key. Going back over the start of serie 2 leads
    // to serie 1's last test, not its first.
    view->previousButton()->click();
    EXPECT_EQ(view->figure().serie, 0);
    EXPECT_EQ(view->figure().test, 1);
}

TEST_F(TraceCommandsTest, ATestWithoutATraceSaysSoAndOffersNothingToPrint) {
    results::TraceView* view = openOnTheUntracedTest();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->figure().kept);
    // The result line comes from the test's record and not from the samples, so it is complete
    // without a trace.
    EXPECT_EQ(view->figure().result, "Lunge: reaction 190 ms, total 300 ms, hit value 4, correct");
    EXPECT_FALSE(view->printButton()->isEnabled());
    EXPECT_FALSE(view->pdfButton()->isEnabled());
    // The buttons have to be switched at each step: back on serie 1's second test, which has a
    // trace, export is possible again.
    press(view, Qt::Key_Left);
    EXPECT_TRUE(view->figure().kept);
    EXPECT_TRUE(view->pdfButton()->isEnabled());
}

// A session with fewer tests (another file, removed tests) leaves the window on a test there is.
TEST_F(TraceCommandsTest, TheWindowFollowsASessionThatShrank) {
    results::TraceView* view = openOnTheUntracedTest();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->figure().serie, 1);
    // Serie 2's record stays in the array, but with currentSerie at 0 it is no longer part of the
    // session. The window stands on exactly that test and has to find another.
    context->session.store.currentSerie = 0;
    context->session.store.series[0].testCount = 1;
    context->session.events.publish(SessionEvent::SessionReplaced);  // as Open tells of another file
    EXPECT_EQ(view->figure().serie, 0);
    EXPECT_EQ(view->figure().test, 0);
    EXPECT_TRUE(view->figure().kept);
    press(view, Qt::Key_Left);
    EXPECT_EQ(view->figure().test, 0) << "the arrows still answer";
}

TEST_F(TraceCommandsTest, ExportPdfWritesTheShownTest) {
    results::ZvarneList* list = showResponseList();
    emit list->cellDoubleClicked(0, 0);
    results::TraceView* view = traceView();
    ASSERT_NE(view, nullptr);
    const QString path = folder.filePath(QStringLiteral("trace.pdf"));
    prompt.fileAnswers = {path.toStdString()};
    view->pdfButton()->click();
    ASSERT_EQ(prompt.fileDialogs.size(), 1u);
    // Without a subject the suggested name starts with "session". Serie and test are numbered from
    // 1, although the row clicked was 0.
    EXPECT_EQ(prompt.fileDialogs[0].initialName, "session_serie1_test1_trace.pdf");
    EXPECT_TRUE(prompt.messages.empty()) << prompt.messages.front();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
}

// The window's title and the page say whose test it is: subject, session date, serie, test and assignment.
TEST_F(TraceCommandsTest, TheTitleAndThePageSayWhoseTestItIs) {
    // No event is published for these changes, so they have to be made before the double-click
    // that builds the figure.
    context->session.store.subject.name = "Anna";
    context->session.store.startTime = 1'700'000'000;
    context->session.store.series[0].assignment = "Lunge drill";
    results::ZvarneList* list = showResponseList();
    emit list->cellDoubleClicked(1, 0);
    results::TraceView* view = traceView();
    ASSERT_NE(view, nullptr);
    const std::string heading =
        "Anna, " + text::LocalTimeText(1'700'000'000, "%d.%m.%Y") + " - Serie 1, test 2 - Lunge drill";
    EXPECT_EQ(view->figure().heading, heading);
    EXPECT_EQ(view->windowTitle().toStdString(), "Trace - " + heading);

    // Records what is drawn instead of painting pixels, so the page's texts can be read back. The
    // heading has to be the first text drawn.
    testing::RecordingPaintDevice page(1200, 800);
    QPainter painter(&page);
    results::DrawTrace(painter, QRectF(0, 0, 1200, 800), view->figure(), results::WholeTest(view->figure()));
    // Painting is finished before the recorded shapes are read.
    painter.end();
    const auto texts = page.ofKind(testing::DrawnShape::Text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().text.toStdString(), heading);
}

TEST_F(TraceCommandsTest, TheAnswerIsShownUnlessTheWholeTestIsAskedFor) {
    showResponseList();
    frame->executeCommand(IdTrace);
    results::TraceView* view = traceView();
    ASSERT_NE(view, nullptr);
    const report::TraceFigure& figure = view->figure();
    const results::TraceSpan answer = results::AroundTheStimulus(figure);
    // The span opens 500 samples before the onset, half a second at one sample a millisecond, and
    // leaves out the longer wait before that.
    EXPECT_EQ(answer.first, static_cast<std::size_t>(figure.marks.onset - 500));
    // The end is one past the last sample, so it equals the sample count.
    EXPECT_EQ(answer.end, figure.samples.size());
    EXPECT_FALSE(view->plot()->showsWholeTest());
    // Ticking the box is enough to switch the plot; no further call or event is needed.
    view->wholeTestBox()->setChecked(true);
    EXPECT_TRUE(view->plot()->showsWholeTest());
    EXPECT_EQ(results::WholeTest(figure).first, 0u);
}

}  // namespace
}  // namespace zvarne::app

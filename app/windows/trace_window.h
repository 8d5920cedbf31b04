#pragma once
// The trace window of View > Trace and of a double-click in the response
// list: one test's samples, stepping through the session's tests, printable
// and exportable to PDF. It follows the session's events (tests removed,
// another file opened, a serie stopped, a save).

#include <QPointer>

#include <cstdint>

#include "control/app_paths.h"
#include "control/session/session_state.h"
#include "results/trace_drawing.h"
#include "results/trace_view.h"
#include "ui/dialog_prompt.h"

namespace zvarne::app {

class CMainFrame;

class TraceWindow {
public:
    TraceWindow(CMainFrame& frame, control::SessionState& session, const control::AppPaths& paths,
                ui::DialogPrompt& prompt);
    ~TraceWindow();

    // Opens the window on a test (counted from 0), or brings it to the front there.
    void show(std::int32_t serie, std::int32_t test);
    // The previous (-1) or next (+1) test of the session, across series.
    void step(int direction);
    [[nodiscard]] results::TraceView* view() const { return view_; }

private:
    void refresh();
    // What the window shows: the page shows the same.
    [[nodiscard]] results::TraceSpan shownSpan() const;
    void printView();
    void exportViewPdf();

    CMainFrame& frame_;
    control::SessionState& session_;
    const control::AppPaths& paths_;
    ui::DialogPrompt& prompt_;
    QPointer<results::TraceView> view_;
    control::SessionEvents::Subscription events_;
    std::int32_t serie_ = 0;
    std::int32_t test_ = 0;
};

}  // namespace zvarne::app

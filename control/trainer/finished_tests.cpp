#include "control/trainer/finished_tests.h"

#include <vector>

namespace zvarne::control {

void CollectFinishedTests(engine::TraceCapture& capture, SessionState& session) {
    const engine::SessionStore& store = session.store;
    std::vector<files::PackedTrace> fresh;
    // A trace is handed over only once its test's result is complete.
    capture.collect([&](const engine::TestTrace& trace) {
        if (trace.serie < 0 || trace.serie >= engine::kMaxSeries || trace.test < 0 || trace.test >= engine::kMaxTests)
            return;
        const engine::TestRecord& result =
            store.series[static_cast<std::size_t>(trace.serie)].tests[static_cast<std::size_t>(trace.test)];
        fresh.push_back(files::Pack(trace.serie, trace.test, trace.onset, trace.cut, files::ResultCheck(result),
                                    trace.samples, trace.dropped));
        session.traces.keep(fresh.back());
    });
    // Read after the traces: every test whose trace was collected is journaled before it.
    session.journal.testsFinished(store);
    session.journal.tracesKept(fresh);
}

}  // namespace zvarne::control

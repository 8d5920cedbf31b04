#pragma once
// The stimulus screen while a serie runs: white between tests (with the
// figures of the last test once there is one), black while the fencer settles
// and waits, a coloured disc of half the client height while the stimulus is
// on; where the serie stands in small grey letters in the top left corner,
// never over the disc. The trainer's lamp is switched by the device link, not here.

#include <QColor>
#include <QFont>
#include <QRect>

#include <optional>
#include <string>

#include "engine/run_status.h"
#include "engine/session_store.h"

class QPainter;

namespace zvarne::results {

struct LiveFrame {
    std::int32_t phase = -1;
    std::int32_t expectedAction = 0;                     // of the test in progress
    std::optional<engine::TestRecord> lastFinishedTest;  // shown between tests
    std::string progress;                                // "Test 7 of 10" and the subject, in a corner
};

// The disc's bounding box (left, top, right, bottom as a QRect built from corners).
[[nodiscard]] QRect StimulusDiscBox(const QRect& client);
[[nodiscard]] QColor StimulusDiscColour(std::int32_t expectedAction);

void DrawLiveDisplay(QPainter& painter, const QRect& client, const LiveFrame& frame, const QFont& liveFont);

// What the live display shows for the serie running in the store.
[[nodiscard]] LiveFrame CurrentLiveFrame(const engine::SessionStore& store, const engine::RunStatus& status,
                                         std::int32_t phase);

}  // namespace zvarne::results

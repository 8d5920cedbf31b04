#include "results/live_display.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "engine/run_status.h"
#include "report/serie_progress.h"
#include "translation/translation.h"

namespace zvarne::results {
namespace {

const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);

}  // namespace

QRect StimulusDiscBox(const QRect& client) {
    const int w = client.width();
    const int h = client.height();
    const int d = h / 2;
    const int mx = (w - d) / 2;
    const int my = (h - d) / 2;
    // Corners as (left, top) and (right, bottom) exclusive, so width() is right - left.
    return QRect(QPoint(client.left() + mx, client.top() + my),
                 QPoint(client.left() + w - mx - 1, client.top() + h - my - 1));
}

QColor StimulusDiscColour(std::int32_t expectedAction) {
    switch (expectedAction) {
    case 1: return kRed;
    case 2: return kGreen;
    default: return kYellow;  // No reaction, and any other value
    }
}

void DrawLiveDisplay(QPainter& painter, const QRect& client, const LiveFrame& frame, const QFont& liveFont) {
    const bool betweenTests = frame.phase == static_cast<std::int32_t>(engine::Phase::AwaitStart);
    painter.save();
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(betweenTests ? Qt::white : Qt::black);
    painter.drawRect(client.adjusted(0, 0, -1, -1));

    if (frame.phase == static_cast<std::int32_t>(engine::Phase::Stimulus)) {
        const QRect box = StimulusDiscBox(client);
        painter.setBrush(StimulusDiscColour(frame.expectedAction));
        painter.drawEllipse(QRectF(box.left(), box.top(), box.width(), box.height()));
    }

    if (!frame.progress.empty()) {
        // Grey reads on black and on white alike, and draws the eye less than the disc.
        QFont small = liveFont;
        small.setBold(false);
        if (liveFont.pixelSize() > 0) {
            small.setPixelSize(std::max(14, liveFont.pixelSize() * 2 / 5));
        } else {
            small.setPointSizeF(std::max(10.0, liveFont.pointSizeF() * 2 / 5));
        }
        painter.setFont(small);
        painter.setPen(QColor(128, 128, 128));
        const QRect corner(client.left() + 10, client.top() + 6, StimulusDiscBox(client).left() - client.left() - 20,
                           QFontMetrics(small).height());
        painter.drawText(
            corner, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
            QFontMetrics(small).elidedText(QString::fromStdString(frame.progress), Qt::ElideRight, corner.width()));
        painter.setPen(QPen(Qt::black, 0));
    }

    if (betweenTests && frame.lastFinishedTest) {
        const engine::TestRecord& test = *frame.lastFinishedTest;
        painter.setFont(liveFont);
        const int left = client.left() + 10;
        const int top = client.top();
        const int width = client.right() + 1 - left;
        const auto draw = [&](int from, int to, const QString& text) {
            painter.drawText(QRect(left, top + from, width, to - from), Qt::AlignCenter | Qt::TextSingleLine, text);
        };
        draw(100, 170, translation::Tr("MainWindow", "Reaction time: %1 ms ").arg(test.reactionTime));
        draw(170, 240, translation::Tr("MainWindow", "Total time:  %1 ms").arg(test.totalTime));
        draw(240, 310, translation::Tr("MainWindow", "Hit value: %1 ").arg(test.hitValue));
    }
    painter.restore();
}

LiveFrame CurrentLiveFrame(const engine::SessionStore& store, const engine::RunStatus& status, std::int32_t phase) {
    LiveFrame frame;
    frame.phase = phase;
    const std::int32_t serie = store.currentSerie.load();
    if (serie < 0 || serie >= engine::kMaxSeries) return frame;
    const engine::Serie& current = store.series[static_cast<std::size_t>(serie)];
    const std::int32_t finished = current.testCount.load(std::memory_order_acquire);
    if (finished > 0 && finished <= engine::kMaxTests)
        frame.lastFinishedTest = current.tests[static_cast<std::size_t>(finished - 1)];
    if (phase == static_cast<std::int32_t>(engine::Phase::Stimulus))
        frame.expectedAction = status.stimulusAction.load();
    frame.progress = report::SerieProgress(store, status, translation::WindowTranslator());
    if (!frame.progress.empty() && !store.subject.name.empty()) frame.progress += " \u2013 " + store.subject.name;
    return frame;
}

}  // namespace zvarne::results

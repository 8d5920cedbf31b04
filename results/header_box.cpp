#include "results/header_box.h"

#include <QPainter>

namespace zvarne::results {

using namespace report;

void DrawHeaderBox(QPainter& painter, const Edges& box, const HeaderBoxTexts& texts, const QFont& boxFont) {
    const int left = box.left;
    const int top = box.top;
    const int right = box.right;
    const int mid = left + (right - left) / 2 + 10;
    const int q3 = left + (right - left) * 3 / 4 - 20;
    const auto text = [&](int x1, int y1, int x2, int y2, const std::string& content) {
        painter.drawText(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, QString::fromStdString(content));
    };

    painter.save();
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    painter.drawRect(QRect(QPoint(left, top), QPoint(right - 1, box.bottom - 1)));
    painter.setFont(boxFont);
    text(left + 10, top + 4, mid, top + 14, texts.testNumber);
    text(left + 10, top + 24, mid, top + 39, texts.name);
    if (texts.assignment) text(mid, top + 24, q3, top + 39, *texts.assignment);
    text(left + 10, top + 44, mid, top + 59, texts.date);
    // The kind of test is a fixed text that some languages make longer: it may use the box's free right part.
    const QRect kindRoom(QPoint(mid, top + 44), QPoint(q3 - 1, top + 58));
    const bool kindFits = painter
                              .boundingRect(kindRoom, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                                            QString::fromStdString(texts.testKind))
                              .width() <= kindRoom.width();
    text(mid, top + 44, kindFits ? q3 : right - 10, top + 59, texts.testKind);
    painter.restore();
}

}  // namespace zvarne::results

#pragma once
// The information box above a report on screen: test number, subject, the
// serie's assignment, date and time of the latest start, and the kind of test.

#include <QFont>
#include <QRect>

#include "report/header_box_texts.h"

class QPainter;

namespace zvarne::results {

// A rectangle by its edges; right and bottom lie just outside it.
struct Edges {
    int left, top, right, bottom;
};

inline constexpr Edges kScreenHeaderBox{10, 5, 710, 75};

void DrawHeaderBox(QPainter& painter, const Edges& box, const report::HeaderBoxTexts& texts, const QFont& boxFont);

}  // namespace zvarne::results

/*
 * Paints the column headings itself instead of leaving them to the widget style. The constructor
 * and the size hint both pin the height for which paintSection lays out its two text lines.
 */
#include "results/two_line_header.h"

#include <QPainter>

namespace zvarne::results {

CMLHeaderCtrl::CMLHeaderCtrl(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setFixedHeight(kHeight);
    setSectionsClickable(false);  // a click on the header sorts nothing
    setHighlightSections(false);
}

QSize CMLHeaderCtrl::sizeHint() const { return {QHeaderView::sizeHint().width(), kHeight}; }

void CMLHeaderCtrl::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    // A header without a model paints an empty frame, and a very long title is cut at 256
    // characters before it is split.
    const QString text = model() ? model()->headerData(logicalIndex, orientation()).toString().left(256) : QString();
    const qsizetype lineBreak = text.indexOf(QLatin1Char('\n'));
    const QString first = lineBreak < 0 ? text : text.left(lineBreak);
    const QString second = lineBreak < 0 ? QString() : text.mid(lineBreak + 1);

    painter->save();
    painter->setPen(Qt::black);
    painter->setBrush(kBackground);
    // The one-pixel outline falls one pixel beyond the rectangle's size, so without the -1 the
    // right and bottom edges would land outside the section.
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->drawText(QRect(rect.left(), rect.top() + 2, rect.width(), 20), Qt::AlignCenter | Qt::TextSingleLine,
                      first);
    painter->drawText(QRect(rect.left(), rect.top() + 22, rect.width(), 20), Qt::AlignCenter | Qt::TextSingleLine,
                      second);
    painter->restore();
}

}  // namespace zvarne::results

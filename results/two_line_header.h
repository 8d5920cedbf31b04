#pragma once
// The results list's header: always 48 pixels high, each item drawn as two
// centred lines (the text split at its first line break) on light grey in a
// black frame.

#include <QHeaderView>

namespace zvarne::results {

class CMLHeaderCtrl : public QHeaderView {
    Q_OBJECT

public:
    static constexpr int kHeight = 48;
    static inline const QColor kBackground{200, 200, 200};

    explicit CMLHeaderCtrl(QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

}  // namespace zvarne::results

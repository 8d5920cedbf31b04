#include "c_zvarne_view.h"

#include <QPalette>

namespace zvarne::app {

CZvarneView::CZvarneView(ZvarneContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("view"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

}  // namespace zvarne::app

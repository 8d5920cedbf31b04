#include "app/dialog_bar.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QPushButton>

#include <algorithm>

#include "resources/dialog_templates.h"

namespace zvarne::app {
namespace {

// The dialog bars' font: the templates' positions are in units of its average
// character width (a quarter) and height (an eighth).
QFont dialogBarFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    return font;
}

struct DialogUnits {
    int baseX;
    int baseY;

    explicit DialogUnits(const QFont& font) {
        const QFontMetrics metrics(font);
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        baseX = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
        baseY = metrics.height();
    }
    [[nodiscard]] QRect toPixels(int x, int y, int width, int height) const {
        return {x * baseX / 4, y * baseY / 8, width * baseX / 4, height * baseY / 8};
    }
};

QString idName(int id) { return QString::number(id); }

}  // namespace

DialogBar::DialogBar(const resources::DialogTemplate& dialog, int templateId, std::function<void(int)> run,
                     QWidget* parent)
    : QToolBar(parent) {
    auto* content = new QWidget;
    const QFont font = dialogBarFont();
    content->setFont(font);
    const DialogUnits units(font);
    content->setFixedSize(units.toPixels(0, 0, dialog.width, dialog.height).size());
    for (const resources::ControlTemplate& control : dialog.controls) {
        QWidget* widget = nullptr;
        if (control.kind == resources::ControlKind::DropDownList) {
            auto* combo = new QComboBox(content);
            connect(combo, &QComboBox::activated, this, [run, id = control.id] { run(id); });
            widget = combo;
        } else {
            auto* button = new QPushButton(QString::fromLatin1(control.text), content);
            connect(button, &QPushButton::clicked, this, [run, id = control.id] { run(id); });
            widget = button;
        }
        widget->setObjectName(idName(control.id));
        widget->setFont(font);
        QRect geometry = units.toPixels(control.x, control.y, control.width, control.height);
        // A drop-down list's template height includes its open list.
        if (control.kind == resources::ControlKind::DropDownList) geometry.setHeight(widget->sizeHint().height());
        // A caption never gets cut: the button grows to the right into the gap before its neighbour.
        if (control.kind == resources::ControlKind::PushButton)
            geometry.setWidth(std::max(geometry.width(), widget->sizeHint().width()));
        widget->setGeometry(geometry);
        if (!control.initiallyVisible) widget->hide();
    }
    if (dialog.bordered) {
        content->setObjectName(QStringLiteral("dialogBarContent"));
        content->setStyleSheet(QStringLiteral("#dialogBarContent { border: 1px solid gray; }"));
    }
    setObjectName(idName(templateId));
    setMovable(false);
    setFloatable(false);
    addWidget(content);
}

QWidget* DialogBar::control(int controlId) const { return findChild<QWidget*>(idName(controlId)); }

void DialogBar::showControl(int controlId, bool visible) {
    if (QWidget* widget = control(controlId)) widget->setVisible(visible);
}

int DialogBar::comboSelection(int controlId) const {
    const auto* combo = qobject_cast<QComboBox*>(control(controlId));
    return combo ? combo->currentIndex() : -1;
}

void DialogBar::fillCombo(int controlId, const QStringList& texts, int selection) {
    auto* combo = qobject_cast<QComboBox*>(control(controlId));
    if (combo == nullptr) return;
    combo->clear();
    combo->addItems(texts);
    combo->setCurrentIndex(selection);
}

void DialogBar::enableControls(const std::function<bool(int)>& enabled) {
    for (QWidget* widget : findChildren<QWidget*>()) {
        bool isId = false;
        const int id = widget->objectName().toInt(&isId);
        if (isId) widget->setEnabled(enabled(id));
    }
}

}  // namespace zvarne::app

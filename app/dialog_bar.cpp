/*
 * Builds a toolbar from a dialog template and makes room where translated captions need more space
 * than the English ones. The constructor turns template units into pixels, creates the controls,
 * measures their captions in both languages and lets PlaceBarControls compute the positions. A
 * control's id serves as its object name, and the later calls find it by that name. User actions
 * are passed to the run callback with the same id.
 */
#include "app/dialog_bar.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QPushButton>

#include <algorithm>
#include <numeric>

#include "resources/dialog_templates.h"
#include "translation/translation.h"

namespace zvarne::app {
namespace {

// The dialog bars' font: the templates' positions are in units of its average
// character width (a quarter) and height (an eighth).
QFont dialogBarFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    return font;
}

// Converts template units to pixels for one font; the results hold only for controls that use that
// font.
struct DialogUnits {
    int baseX;
    int baseY;

    explicit DialogUnits(const QFont& font) {
        const QFontMetrics metrics(font);
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        // The average letter width, rounded to the nearest pixel: an advance of 286 over the 52
        // letters is 5.5 on average, and (286 / 26 + 1) / 2 gives 6.
        baseX = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
        baseY = metrics.height();
    }
    // Integer division rounds down: with baseX 6, x 7 becomes 42 / 4 = 10.
    [[nodiscard]] QRect toPixels(int x, int y, int width, int height) const {
        return {x * baseX / 4, y * baseY / 8, width * baseX / 4, height * baseY / 8};
    }
};

QString idName(int id) { return QString::number(id); }

// One past the last pixel, unlike QRect::right(), so two controls that just touch do not count as
// overlapping.
int rightOf(const QRect& rect) { return rect.x() + rect.width(); }

}  // namespace

// Moves controls to the right only as far as wider translations demand. Take A at 0 and B at 60,
// both 50 wide, in a template of 120. If A's caption needs 80, B moves to 80 and ends at 130, and
// the bar becomes 130 wide. The result keeps the order of the input, so callers can match the
// rectangles by index.
BarLayout PlaceBarControls(const std::vector<BarControlSize>& controls, int templateWidth) {
    BarLayout layout;
    layout.controls.reserve(controls.size());
    for (const BarControlSize& control : controls) {
        const QRect& place = control.templateRect;
        layout.controls.emplace_back(place.x(), place.y(), control.shownWidth, place.height());
    }
    // From left to right, so that a control has its place before those to its right look at it.
    std::vector<std::size_t> order(controls.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stable, so controls with the same x keep their order from the template.
    std::stable_sort(order.begin(), order.end(), [&controls](std::size_t a, std::size_t b) {
        return controls[a].templateRect.x() < controls[b].templateRect.x();
    });
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::size_t moved = order[k];
        const int left = controls[moved].templateRect.x();
        int x = left;
        for (std::size_t m = 0; m < k; ++m) {
            const std::size_t before = order[m];
            const QRect& place = controls[before].templateRect;
            // Places that overlap in the template belong to controls shown in turn: they never push each other.
            if (rightOf(place) > left) continue;
            // How far the English caption already reaches over this control; that much overlap is
            // allowed to remain. If A at 0 needs 65 in English and B starts at 60, the cover is 5:
            // in English B stays at 65 - 5 = 60, and with a translation of 80 it moves to 75.
            const int englishCover = std::max(0, place.x() + controls[before].englishWidth - left);
            x = std::max(x, rightOf(layout.controls[before]) - englishCover);
        }
        // moveLeft shifts the rectangle and keeps its width.
        layout.controls[moved].moveLeft(x);
    }
    int englishReach = 0;
    int shownReach = 0;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        englishReach = std::max(englishReach, controls[i].templateRect.x() + controls[i].englishWidth);
        shownReach = std::max(shownReach, rightOf(layout.controls[i]));
    }
    // What the English controls reach beyond the template is subtracted, so that English keeps the
    // template's width. With a template of 200, an English reach of 210 and a shown reach of 240,
    // the bar is 230 wide. It never gets narrower than the template.
    layout.width = std::max(templateWidth, shownReach - std::max(0, englishReach - templateWidth));
    return layout;
}

DialogBar::DialogBar(const resources::DialogTemplate& dialog, int templateId, std::function<void(int)> run,
                     QWidget* parent)
    : QToolBar(parent) {
    auto* content = new QWidget;
    const QFont font = dialogBarFont();
    content->setFont(font);
    const DialogUnits units(font);
    std::vector<QWidget*> widgets;
    std::vector<BarControlSize> sizes;
    for (const resources::ControlTemplate& control : dialog.controls) {
        QWidget* widget = nullptr;
        if (control.kind == resources::ControlKind::DropDownList) {
            auto* combo = new QComboBox(content);
            // activated comes only from a choice by the user, so filling the list from code does
            // not run the command. The id is captured by value, as the lambda outlives the loop.
            connect(combo, &QComboBox::activated, this, [run, id = control.id] { run(id); });
            widget = combo;
        } else {
            auto* button = new QPushButton(QString::fromLatin1(control.text), content);
            connect(button, &QPushButton::clicked, this, [run, id = control.id] { run(id); });
            widget = button;
        }
        widget->setObjectName(idName(control.id));
        widget->setFont(font);
        BarControlSize size;
        size.templateRect = units.toPixels(control.x, control.y, control.width, control.height);
        // A drop-down list's template height includes its open list.
        if (control.kind == resources::ControlKind::DropDownList)
            size.templateRect.setHeight(widget->sizeHint().height());
        // The template's width is the least a control gets; a drop-down list keeps exactly this
        // width.
        size.englishWidth = size.shownWidth = size.templateRect.width();
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            // A caption never gets cut: the button grows to the right into the gap before its neighbour,
            // and a longer translation moves the neighbour on.
            size.englishWidth = std::max(size.englishWidth, button->sizeHint().width());
            // The English width is measured while the button still has the template's text; after
            // setText, sizeHint answers for the translation.
            const QString shown = translation::TrMarked("MainWindow", control.text);
            if (shown != button->text()) button->setText(shown);
            size.shownWidth = std::max(size.shownWidth, button->sizeHint().width());
        }
        // A hidden control still gets its size and place, so that it can be shown later without a
        // new layout, and the widgets and sizes keep matching indexes.
        if (!control.initiallyVisible) widget->hide();
        widgets.push_back(widget);
        sizes.push_back(size);
    }
    const QRect area = units.toPixels(0, 0, dialog.width, dialog.height);
    const BarLayout layout = PlaceBarControls(sizes, area.width());
    for (std::size_t i = 0; i < widgets.size(); ++i) widgets[i]->setGeometry(layout.controls[i]);
    content->setFixedSize(layout.width, area.height());
    if (dialog.bordered) {
        content->setObjectName(QStringLiteral("dialogBarContent"));
        // The selector names the content widget, so its buttons and lists do not get the border
        // too.
        content->setStyleSheet(QStringLiteral("#dialogBarContent { border: 1px solid gray; }"));
    }
    setObjectName(idName(templateId));
    setMovable(false);
    setFloatable(false);
    // The toolbar takes ownership of the content widget, which had no parent until now.
    addWidget(content);
}

// Searches through all levels, since the controls are children of the content widget; the result
// is null for an id this bar does not have.
QWidget* DialogBar::control(int controlId) const { return findChild<QWidget*>(idName(controlId)); }

void DialogBar::showControl(int controlId, bool visible) {
    if (QWidget* widget = control(controlId)) widget->setVisible(visible);
}

// -1 means either that there is no such list or that the list has no current entry.
int DialogBar::comboSelection(int controlId) const {
    const auto* combo = qobject_cast<QComboBox*>(control(controlId));
    return combo ? combo->currentIndex() : -1;
}

void DialogBar::fillCombo(int controlId, const QStringList& texts, int selection) {
    auto* combo = qobject_cast<QComboBox*>(control(controlId));
    if (combo == nullptr) return;
    // The old entries go first, because addItems appends.
    combo->clear();
    combo->addItems(texts);
    combo->setCurrentIndex(selection);
}

void DialogBar::enableControls(const std::function<bool(int)>& enabled) {
    for (QWidget* widget : findChildren<QWidget*>()) {
        bool isId = false;
        // Only object names that are numbers count as controls. The content widget and Qt's own
        // inner widgets fail the conversion and are left alone.
        const int id = widget->objectName().toInt(&isId);
        if (isId) widget->setEnabled(enabled(id));
    }
}

}  // namespace zvarne::app

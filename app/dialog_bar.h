#pragma once
// A dialog bar: a row of buttons and drop-down lists under the main toolbar,
// laid out from a dialog template (resources/dialog_templates.h) in its
// dialog units. Each control is found by its command id and runs that
// command when used.

#include <QRect>
#include <QStringList>
#include <QToolBar>

#include <functional>
#include <vector>

namespace zvarne::resources {
struct DialogTemplate;
}

namespace zvarne::app {

// One control of a bar, in pixels: its template place, and the widths its English caption and the caption
// shown need (each at least the template's width).
struct BarControlSize {
    QRect templateRect;
    int englishWidth = 0;
    int shownWidth = 0;
};
struct BarLayout {
    std::vector<QRect> controls;  // in the order given
    int width = 0;
};
// Where a bar's controls go. Each keeps its template place at the width its caption needs. A caption wider than
// the English one moves the controls that lie wholly to its right in the template further right, in their order,
// so far as it would cover them; what the English caption covers already stays covered, and the bar grows only
// past what the English bar reaches. With the English captions this is the template's layout exactly.
[[nodiscard]] BarLayout PlaceBarControls(const std::vector<BarControlSize>& controls, int templateWidth);

class DialogBar final : public QToolBar {
    Q_OBJECT

public:
    // `run` is called with a control's id when it is clicked or chosen.
    DialogBar(const resources::DialogTemplate& dialog, int templateId, std::function<void(int)> run, QWidget* parent);

    // The control with this id, or nullptr.
    [[nodiscard]] QWidget* control(int controlId) const;
    void showControl(int controlId, bool visible);
    // The drop-down list's chosen row; -1 when there is no such list.
    [[nodiscard]] int comboSelection(int controlId) const;
    void fillCombo(int controlId, const QStringList& texts, int selection);
    // Each control is enabled as `enabled` says of its id.
    void enableControls(const std::function<bool(int)>& enabled);
};

}  // namespace zvarne::app

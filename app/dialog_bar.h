#pragma once
// A dialog bar: a row of buttons and drop-down lists under the main toolbar,
// laid out from a dialog template (resources/dialog_templates.h) in its
// dialog units. Each control is found by its command id and runs that
// command when used.

#include <QStringList>
#include <QToolBar>

#include <functional>

namespace zvarne::resources {
struct DialogTemplate;
}

namespace zvarne::app {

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

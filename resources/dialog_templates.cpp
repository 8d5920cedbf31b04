#include "resources/dialog_templates.h"

#include <array>

#include "base/translation.h"
#include "control/command_ids.h"

namespace zvarne::resources {

using namespace control;
namespace {

constexpr std::array kSerieBarControls = {
    ControlTemplate{IdStartNextTest, ControlKind::PushButton, ZVARNE_TRANSLATE_NOOP("MainWindow", "Start next test"),
                    19, 7, 64, 14, false},
    ControlTemplate{IdStop, ControlKind::PushButton, ZVARNE_TRANSLATE_NOOP("MainWindow", "Stop"), 118, 6, 30, 14, true},
    ControlTemplate{IdStart, ControlKind::PushButton, ZVARNE_TRANSLATE_NOOP("MainWindow", "Start"), 25, 7, 50, 14,
                    true},
    ControlTemplate{IdExit, ControlKind::PushButton, ZVARNE_TRANSLATE_NOOP("MainWindow", "EXIT "), 201, 7, 42, 14,
                    true},
};

constexpr std::array kResultsBarControls = {
    ControlTemplate{IdSerieCombo, ControlKind::DropDownList, "", 23, 7, 60, 50, true},
    ControlTemplate{IdExportXml, ControlKind::PushButton, ZVARNE_TRANSLATE_NOOP("MainWindow", "Export xml"), 131, 7, 38,
                    14, true},
    ControlTemplate{IdDelete, ControlKind::PushButton, ZVARNE_TRANSLATE_NOOP("MainWindow", "Delete"), 193, 7, 44, 12,
                    true},
    ControlTemplate{IdSortReactionTime, ControlKind::PushButton,
                    ZVARNE_TRANSLATE_NOOP("MainWindow", "Sort react. time"), 211, 7, 50, 14, false},
    ControlTemplate{IdSortTotalTime, ControlKind::PushButton, ZVARNE_TRANSLATE_NOOP("MainWindow", "Sort total time"),
                    279, 7, 50, 14, false},
};

constexpr std::array kTemplates = {
    DialogTemplate{IdSerieBar, 368, 26, false, kSerieBarControls},
    DialogTemplate{IdResultsBar, 368, 26, true, kResultsBarControls},
};

}  // namespace

const DialogTemplate* FindDialogTemplate(int templateId) {
    for (const DialogTemplate& t : kTemplates) {
        if (t.id == templateId) return &t;
    }
    return nullptr;
}

}  // namespace zvarne::resources

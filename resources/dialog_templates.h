#pragma once
// The two dialog-bar templates: the serie buttons (142) and the results bar
// (140), with positions and sizes in dialog units.

#include <span>

namespace zvarne::resources {

enum class ControlKind { PushButton, DropDownList };

struct ControlTemplate {
    int id;
    ControlKind kind;
    const char* text;
    int x, y, width, height;  // dialog units
    bool initiallyVisible;
};

struct DialogTemplate {
    int id;
    int width, height;  // dialog units
    bool bordered;
    std::span<const ControlTemplate> controls;  // in template (tab) order
};

// Nullptr for an unknown template id.
[[nodiscard]] const DialogTemplate* FindDialogTemplate(int templateId);

}  // namespace zvarne::resources

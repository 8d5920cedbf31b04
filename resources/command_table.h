#pragma once
// The main menu (128) and the main toolbar (128) as data: ids, texts, status
// prompts and tooltips, and the order of entries.

#include <span>

#include "control/command_ids.h"

namespace zvarne::resources {

struct CommandText {
    control::CommandId id;
    const char* menuText;      // with '&' mnemonics and "\t" before the accelerator
    const char* statusPrompt;  // shown in the message pane while the item is highlighted
    const char* tooltip;
};

// A menu entry is a command or, with id 0, a separator.
struct MenuEntry {
    int id;
};

struct MenuDefinition {
    const char* title;
    std::span<const MenuEntry> entries;
};

inline constexpr int kSeparator = 0;

[[nodiscard]] std::span<const CommandText> AllCommandTexts();
[[nodiscard]] const CommandText* FindCommandText(int id);
[[nodiscard]] std::span<const MenuDefinition> MainMenu();
// Toolbar entries in order; kSeparator marks a separator.
[[nodiscard]] std::span<const int> MainToolbar();

}  // namespace zvarne::resources

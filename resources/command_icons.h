#pragma once
// Toolbar icons, drawn at run time so they stay sharp at any scale and need
// no image plug-in.

#include <QIcon>

namespace zvarne::resources {

[[nodiscard]] QIcon CommandIcon(int commandId);
// The name the desktop knows Zvarne by: its desktop entry, icon and metadata.
inline constexpr const char* kDesktopId = ZVARNE_DESKTOP_ID;

[[nodiscard]] QIcon ApplicationIcon();

}  // namespace zvarne::resources

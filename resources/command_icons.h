#pragma once
// Toolbar icons, drawn at run time so they stay sharp at any scale and need
// no image plug-in.

#include <QIcon>

namespace zvarne::resources {

[[nodiscard]] QIcon CommandIcon(int commandId);
[[nodiscard]] QIcon ApplicationIcon();

}  // namespace zvarne::resources

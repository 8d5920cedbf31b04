#pragma once
// Setup › Language: the system's language or one of the window's languages,
// each in its own name and in English. The choice is kept in the settings and
// takes effect when Zvarne starts again (every window is built in one language).

class QMenu;
class QSettings;

namespace zvarne::control {
class Prompt;
}

namespace zvarne::app {

void AddLanguageMenu(QMenu& setup, QSettings& settings, control::Prompt& prompt);

}  // namespace zvarne::app

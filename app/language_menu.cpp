#include "app/language_menu.h"

#include <QActionGroup>
#include <QMenu>
#include <QSettings>

#include "base/translation.h"
#include "control/prompt.h"
#include "translation/language.h"
#include "translation/translation.h"

namespace zvarne::app {

using translation::Tr;

namespace {

QString ownNameOf(const QString& code) {
    for (const translation::Language& language : translation::Languages())
        if (code == QLatin1String(language.code)) return QString::fromUtf8(language.ownName);
    return code;
}

// "Deutsch (German)"; English by its name alone.
QString languageLabel(const translation::Language& language) {
    const QString own = QString::fromUtf8(language.ownName);
    const QString english = QString::fromUtf8(language.englishName);
    return own == english ? own : own + QStringLiteral(" (") + english + QLatin1Char(')');
}

}  // namespace

void AddLanguageMenu(QMenu& setup, QSettings& settings, control::Prompt& prompt) {
    setup.addSeparator();
    QMenu* menu = setup.addMenu(Tr("Menu", "&Language"));
    menu->setObjectName(QStringLiteral("languageMenu"));
    auto* group = new QActionGroup(menu);
    const bool chosen = translation::HasLanguageChoice(settings);
    const QString current = translation::ChosenLanguage(settings);
    const auto add = [&](const QString& label, const QString& code, bool checked) {
        QAction* action = menu->addAction(label);
        action->setObjectName(QStringLiteral("language-") + (code.isEmpty() ? QStringLiteral("system") : code));
        action->setCheckable(true);
        action->setChecked(checked);
        action->setActionGroup(group);
        QObject::connect(action, &QAction::triggered, menu, [&settings, &prompt, code] {
            translation::KeepLanguageChoice(settings, code);
            prompt.inform(Tr("Messages", "The language changes when Zvarne starts again.").toStdString());
        });
    };
    add(Tr("Menu", "System language (%1)").arg(ownNameOf(translation::SystemLanguage())), QString(), !chosen);
    menu->addSeparator();
    for (const translation::Language& language : translation::Languages())
        add(languageLabel(language), QString::fromLatin1(language.code),
            chosen && current == QLatin1String(language.code));
}

}  // namespace zvarne::app

#include "translation/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <array>
#include <memory>

#include "translation/translation.h"

namespace zvarne::translation {
namespace {

constexpr std::array kLanguages = {
    Language{"en", "English", "English"},  Language{"de", "Deutsch", "German"},  Language{"fr", "Français", "French"},
    Language{"it", "Italiano", "Italian"}, Language{"es", "Español", "Spanish"}, Language{"hu", "Magyar", "Hungarian"},
    Language{"pl", "Polski", "Polish"},    Language{"cs", "Čeština", "Czech"},   Language{"sk", "Slovenčina", "Slovak"},
};

bool isKnown(const QString& code) {
    for (const Language& language : kLanguages) {
        if (code == QLatin1String(language.code)) return true;
    }
    return false;
}

QString settingKey() { return QString::fromLatin1(kLanguageSetting); }

// The translators live as long as the application uses them.
std::unique_ptr<QTranslator>& ourTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator>& qtTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void removeTranslator(std::unique_ptr<QTranslator>& translator) {
    if (translator) QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

}  // namespace

std::span<const Language> Languages() { return kLanguages; }

QString SystemLanguage() {
    // uiLanguages reads LANGUAGE's list before LC_ALL, LC_MESSAGES and LANG.
    for (const QString& name : QLocale::system().uiLanguages()) {
        const QString code = name.section(QLatin1Char('-'), 0, 0).toLower();
        if (isKnown(code)) return code;
    }
    return QStringLiteral("en");
}

QString ChosenLanguage(const QSettings& settings) {
    const QString code = settings.value(settingKey()).toString();
    return isKnown(code) ? code : SystemLanguage();
}

void KeepLanguageChoice(QSettings& settings, const QString& code) {
    if (code.isEmpty()) {
        settings.remove(settingKey());
    } else {
        settings.setValue(settingKey(), code);
    }
}

bool HasLanguageChoice(const QSettings& settings) { return isKnown(settings.value(settingKey()).toString()); }

QString TranslationsFolder() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../share/zvarne/translations");
}

bool InstallLanguage(const QString& code, const QString& folder) {
    // English keeps the locale the program started with, as it always did.
    static const QLocale startLocale;
    removeTranslator(ourTranslator());
    removeTranslator(qtTranslator());
    QLocale::setDefault(startLocale);
    SetShownLocale(QLocale::c());
    if (code == QLatin1String("en")) return true;
    auto ours = std::make_unique<QTranslator>();
    if (!ours->load(QStringLiteral("zvarne_") + code, folder)) return false;
    QLocale locale(code);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(locale);
    SetShownLocale(locale);
    QCoreApplication::installTranslator(ours.get());
    ourTranslator() = std::move(ours);
    // Qt's own dialogs and buttons; without Debian's Qt translations they stay English.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qt_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qtTranslator() = std::move(qt);
    }
    return true;
}

}  // namespace zvarne::translation

#pragma once
// The languages of the window and the choice among them. The system's
// language (LANGUAGE, LANG) unless Setup › Language chose one, which is kept
// in the settings. Installing a language loads its translations (ours from
// share/zvarne/translations beside the program, Qt's own dialogs' from Qt's
// folder) and makes numbers and dates on screen follow it.

#include <QSettings>
#include <QString>

#include <span>

namespace zvarne::translation {

// The setting that keeps the choice ("de", ...); absent: the system's language.
inline constexpr const char* kLanguageSetting = "Settings/Language";

struct Language {
    const char* code;     // "de"; "en" is the program's own texts
    const char* ownName;  // as its speakers write it
    const char* englishName;
};

// English first, then the translations.
[[nodiscard]] std::span<const Language> Languages();

// The first of the system's languages that the window speaks, else "en".
[[nodiscard]] QString SystemLanguage();
// The setting's language when it names one the window speaks, else the system's.
[[nodiscard]] QString ChosenLanguage(const QSettings& settings);
// Keeps the choice; an empty code goes back to the system's language.
void KeepLanguageChoice(QSettings& settings, const QString& code);
[[nodiscard]] bool HasLanguageChoice(const QSettings& settings);

// Installs the language's translators on the application and its locale as the default, replacing any
// installed before. False (and English) when a translation file is missing or unreadable.
// Where the translation files are: share/zvarne/translations next to the program's bin/.
[[nodiscard]] QString TranslationsFolder();

bool InstallLanguage(const QString& code, const QString& folder = TranslationsFolder());

}  // namespace zvarne::translation

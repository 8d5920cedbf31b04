#pragma once
// The window's texts in the chosen language (translation/language.h installs Qt's
// translators). The window's code writes Tr("Context", "English text"); texts
// kept in tables or in the libraries without Qt are marked with
// ZVARNE_TRANSLATE_NOOP and translated where they are shown, with TrMarked or
// WindowTranslator(). Without a translation the English text is returned as
// it stands.

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <string>

#include "base/translation.h"

namespace zvarne::translation {

// For literal texts: scripts/update-translations.sh finds these calls.
inline QString Tr(const char* context, const char* source, const char* disambiguation = nullptr, int n = -1) {
    return QCoreApplication::translate(context, source, disambiguation, n);
}

// For a text marked elsewhere with ZVARNE_TRANSLATE_NOOP(context, ...).
inline QString TrMarked(const char* context, const char* markedSource) {
    return QCoreApplication::translate(context, markedSource);
}

// The same for the libraries without Qt: UTF-8 in, UTF-8 out.
[[nodiscard]] TextTranslator WindowTranslator();

// A message made elsewhere: translated whole when it is a marked text, else line by line, so a fixed
// sentence followed by a file's name or a system's reason reads in the chosen language.
[[nodiscard]] QString TranslatedMessage(const char* context, const std::string& message);

// A report cell shown to a person: a number's decimal point as the chosen language writes it
// ("  245.30" stays "  245.30" in English and becomes "  245,30" in German). Other texts are returned as they are.
[[nodiscard]] QString LocalizedCell(const std::string& cell);

// The locale that numbers and dates on screen follow: the chosen language's; C (a decimal point) for English
// and wherever no language was installed (zvarne-cli's PDFs).
[[nodiscard]] QLocale ShownLocale();
// True while a translation is installed: layouts made for the English texts may then grow for longer ones,
// and stay exactly as they were in English.
[[nodiscard]] bool InTranslation();
void SetShownLocale(const QLocale& locale);

// A date or time on screen: the English program's own form in English, the chosen language's short form
// (with a four-digit year) in a translation. `englishFormat` is a QDateTime format such as "dd.MM.yyyy".
[[nodiscard]] QString ShownDate(const QDateTime& when, const QString& englishFormat);
[[nodiscard]] QString ShownDateTime(const QDateTime& when, const QString& englishFormat);
// The display format of a date field: `englishFormat` in English, the language's short date otherwise.
[[nodiscard]] QString ShownDateFormat(const QString& englishFormat);

}  // namespace zvarne::translation

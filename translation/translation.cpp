#include "translation/translation.h"

#include <QLocale>
#include <QStringList>

namespace zvarne::translation {
namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Blanks, an optional minus, digits, one point, digits, blanks: how report/ writes its figures.
bool isDecimalFigure(const std::string& cell, std::size_t& point) {
    std::size_t i = 0;
    while (i < cell.size() && cell[i] == ' ') ++i;
    if (i < cell.size() && cell[i] == '-') ++i;
    const std::size_t digitsBefore = i;
    while (i < cell.size() && cell[i] >= '0' && cell[i] <= '9') ++i;
    if (i == digitsBefore || i == cell.size() || cell[i] != '.') return false;
    point = i++;
    const std::size_t digitsAfter = i;
    while (i < cell.size() && cell[i] >= '0' && cell[i] <= '9') ++i;
    if (i == digitsAfter) return false;
    while (i < cell.size() && cell[i] == ' ') ++i;
    return i == cell.size();
}

}  // namespace

TextTranslator WindowTranslator() {
    return [](const char* context, const char* source) {
        return QCoreApplication::translate(context, source).toStdString();
    };
}

QString TranslatedMessage(const char* context, const std::string& message) {
    const QByteArray bytes = QByteArray::fromStdString(message);
    const QString whole = QCoreApplication::translate(context, bytes.constData());
    if (whole != fromUtf8(message)) return whole;
    QStringList lines = whole.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A line that ends the text's first part keeps its line break in the source text.
        const bool followed = i + 1 < lines.size();
        const QByteArray withBreak = (lines[i] + QLatin1Char('\n')).toUtf8();
        if (followed) {
            const QString translated = QCoreApplication::translate(context, withBreak.constData());
            if (translated != lines[i] + QLatin1Char('\n')) {
                lines[i] = translated.chopped(translated.endsWith(QLatin1Char('\n')) ? 1 : 0);
                continue;
            }
        }
        lines[i] = QCoreApplication::translate(context, lines[i].toUtf8().constData());
    }
    return lines.join(QLatin1Char('\n'));
}

namespace {
QLocale& shownLocale() {
    static QLocale locale = QLocale::c();
    return locale;
}
}  // namespace

QLocale ShownLocale() { return shownLocale(); }

bool InTranslation() { return shownLocale() != QLocale::c(); }

void SetShownLocale(const QLocale& locale) { shownLocale() = locale; }

QString ShownDateFormat(const QString& englishFormat) {
    if (ShownLocale() == QLocale::c()) return englishFormat;
    QString format = ShownLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy"))) format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

QString ShownDate(const QDateTime& when, const QString& englishFormat) {
    if (ShownLocale() == QLocale::c()) return when.toString(englishFormat);
    return ShownLocale().toString(when.date(), ShownDateFormat(englishFormat));
}

QString ShownDateTime(const QDateTime& when, const QString& englishFormat) {
    if (ShownLocale() == QLocale::c()) return when.toString(englishFormat);
    return ShownDate(when, englishFormat) + QLatin1Char(' ') +
           ShownLocale().toString(when.time(), QStringLiteral("HH:mm"));
}

QString LocalizedCell(const std::string& cell) {
    QString text = fromUtf8(cell);
    std::size_t point = 0;
    if (!isDecimalFigure(cell, point)) return text;
    const QString decimal = ShownLocale().decimalPoint();
    if (decimal != QLatin1String(".")) text.replace(static_cast<qsizetype>(point), 1, decimal);
    return text;
}

}  // namespace zvarne::translation

// The helpers every translated text goes through: placeholders filled in, figures
// written as the language writes them, messages made elsewhere translated where
// they can be, and a missing translation leaving the window English.

#include <QLocale>
#include <gtest/gtest.h>

#include <string>

#include "base/translation.h"
#include "translation/language.h"
#include "translation/translation.h"

namespace zvarne::translation {
namespace {

TEST(FillIn, PutsValuesWhereTheTextSays) {
    struct Case {
        const char* text;
        std::initializer_list<std::string> values;
        const char* filled;
    };
    for (const Case& c : {Case{"Test %1 of %2", {"3", "10"}, "Test 3 of 10"},
                          Case{"%2, %1", {"Anna", "Bo"}, "Bo, Anna"},              // a translation may reorder them
                          Case{"%1%1", {"x"}, "xx"},
                          Case{"%3 stays", {"a"}, "%3 stays"},                    // no value for it
                          Case{"100% and %", {"a"}, "100% and %"},
                          Case{"%1 is 50%1", {"%2"}, "%2 is 50%2"}}) {           // values are not read again
        EXPECT_EQ(FillIn(c.text, c.values), c.filled) << c.text;
    }
}

class ShownLanguage : public ::testing::Test {
protected:
    void TearDown() override { InstallLanguage(QStringLiteral("en"), QString()); }
};

TEST_F(ShownLanguage, FiguresTakeTheLanguagesDecimalSignAndNothingElseChanges) {
    struct Case {
        const char* cell;
        const char* english;
        const char* german;
    };
    const Case cases[] = {{"       245.30", "       245.30", "       245,30"},
                          {"-3.5", "-3.5", "-3,5"},
                          {" 12 ", " 12 ", " 12 "},
                          {"1.2.3", "1.2.3", "1.2.3"},
                          {"v1.5", "v1.5", "v1.5"},
                          {".5", ".5", ".5"},
                          {" OK    ", " OK    ", " OK    "}};
    ASSERT_TRUE(InstallLanguage(QStringLiteral("en"), QString()));
    EXPECT_FALSE(InTranslation());
    for (const Case& c : cases) EXPECT_EQ(LocalizedCell(c.cell).toStdString(), c.english) << c.cell;
    ASSERT_TRUE(InstallLanguage(QStringLiteral("de"), QStringLiteral(ZVARNE_TRANSLATIONS_DIR)));
    EXPECT_TRUE(InTranslation());
    for (const Case& c : cases) EXPECT_EQ(LocalizedCell(c.cell).toStdString(), c.german) << c.cell;
}

TEST_F(ShownLanguage, AMessageMadeElsewhereIsTranslatedWholeOrByItsFixedLines) {
    ASSERT_TRUE(InstallLanguage(QStringLiteral("de"), QStringLiteral(ZVARNE_TRANSLATIONS_DIR)));
    EXPECT_EQ(TranslatedMessage("Messages", "Data not saved. Save?").toStdString(),
              "Daten nicht gespeichert. Speichern?");
    // The headline is the program's, the file's name and the system's reason below it are not.
    EXPECT_EQ(TranslatedMessage("Messages", "File Save Error\n\n/tmp/a.vrn: No space left on device").toStdString(),
              "Fehler beim Speichern der Datei\n\n/tmp/a.vrn: No space left on device");
    EXPECT_EQ(TranslatedMessage("Messages", "Something nobody marked").toStdString(), "Something nobody marked");
    EXPECT_EQ(WindowTranslator()("Messages", "Error opening file"), "Fehler beim Öffnen der Datei");
    ASSERT_TRUE(InstallLanguage(QStringLiteral("en"), QString()));
    EXPECT_EQ(TranslatedMessage("Messages", "File Save Error\n\nx").toStdString(), "File Save Error\n\nx");
}

TEST_F(ShownLanguage, AMissingTranslationLeavesTheWindowEnglish) {
    EXPECT_FALSE(InstallLanguage(QStringLiteral("de"), QStringLiteral("/nonexistent-zvarne-translations")));
    EXPECT_FALSE(InTranslation());
    EXPECT_EQ(Tr("Messages", "Error opening file").toStdString(), "Error opening file");
}

}  // namespace
}  // namespace zvarne::translation

/*
 * Checks which catalogue a locale gets and how translated texts word a count. Both suites install
 * the translations of a locale, read what they need from them and remove them before comparing,
 * because installed translators serve the whole application and would answer in the next case too.
 */
#include "Translations.h"
#include "RemoveTranslations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

#include <ostream>

struct LanguageChoice {
    const char *locale;
    const char *catalogue; // empty when the program stays in English
};

std::ostream &operator<<(std::ostream &out, const LanguageChoice &c) { return out << c.locale; }

class LanguageChoiceTest : public ::testing::TestWithParam<LanguageChoice>
{
};

TEST_P(LanguageChoiceTest, TakesTheCatalogueOfThePlayersLanguage)
{
    const LanguageChoice &c = GetParam();
    const QList<QTranslator *> translators = installTranslations(QLocale(c.locale));
    // first() needs a filled list, so an empty one is caught here. The language is taken out as a
    // QString before the translators are removed.
    const QString chosen = translators.isEmpty() ? QString() : translators.first()->language();
    removeTranslations(translators);
    EXPECT_EQ(chosen, c.catalogue);
}

// The region does not matter in these cases: es_MX takes es just as es_ES does. Italian and the C
// locale expect no catalogue.
INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageChoiceTest,
    ::testing::Values(LanguageChoice{"es_ES", "es"}, LanguageChoice{"es_MX", "es"},
                      LanguageChoice{"fr_FR", "fr"}, LanguageChoice{"fr_CA", "fr"},
                      LanguageChoice{"de_DE", "de"}, LanguageChoice{"de_AT", "de"},
                      LanguageChoice{"en_US", ""}, LanguageChoice{"it_IT", ""},
                      LanguageChoice{"C", ""}));

struct CountedText {
    const char *locale;
    const char *context;
    const char *source;
    int count;
    const char *expected;
};

std::ostream &operator<<(std::ostream &out, const CountedText &c)
{
    return out << c.locale << ' ' << c.source << ' ' << c.count;
}

class CountedTextTest : public ::testing::TestWithParam<CountedText>
{
};

// Each language words a count in the grammatical number it takes.
TEST_P(CountedTextTest, TakesThePluralFormOfItsCount)
{
    const CountedText &c = GetParam();
    const QList<QTranslator *> translators = installTranslations(QLocale(c.locale));
    // The count both picks the plural form and replaces %n: in Spanish 1 gives "1 casilla" and 8
    // gives "8 casillas". The lookup has to run while the translators are installed.
    const QString text = QCoreApplication::translate(c.context, c.source, nullptr, c.count);
    removeTranslations(translators);
    EXPECT_EQ(text, QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, CountedTextTest,
    ::testing::Values(
        CountedText{"en_US", "TSudokuChild", "Help revealed %n cells", 8, "Help revealed 8 cells"},
        CountedText{"es_ES", "TSudokuChild", "Help revealed %n cells", 1, "Ayuda reveló 1 casilla"},
        CountedText{"es_ES", "TSudokuChild", "Help revealed %n cells", 8,
                    "Ayuda reveló 8 casillas"},
        CountedText{"fr_FR", "TSudokuChild", "notes changed in %n cells", 8,
                    "notes modifiées dans 8 cases"},
        CountedText{"de_DE", "TSudokuChild", "%n cells changed", 8, "8 Zellen geändert"}));

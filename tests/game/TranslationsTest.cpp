#include "Translations.h"
#include "RemoveTranslations.h"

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
    const QString chosen = translators.isEmpty() ? QString() : translators.first()->language();
    removeTranslations(translators);
    EXPECT_EQ(chosen, c.catalogue);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageChoiceTest,
    ::testing::Values(LanguageChoice{"es_ES", "es"}, LanguageChoice{"es_MX", "es"},
                      LanguageChoice{"fr_FR", "fr"}, LanguageChoice{"fr_CA", "fr"},
                      LanguageChoice{"de_DE", "de"}, LanguageChoice{"de_AT", "de"},
                      LanguageChoice{"en_US", ""}, LanguageChoice{"it_IT", ""},
                      LanguageChoice{"C", ""}));

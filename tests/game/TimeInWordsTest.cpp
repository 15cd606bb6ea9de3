/*
 * Checks how timeInWords words hours, minutes and seconds in the language of a locale. Each case
 * installs the translations of its locale, builds the text while they are in force, takes them out
 * again and only then compares. Translators belong to the whole application, so one left behind
 * would reach into later cases.
 */
#include "TimeInWords.h"

#include "RemoveTranslations.h"
#include "Translations.h"

#include <QTranslator>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct SpokenTime {
    const char *locale;
    int hours;
    int minutes;
    int seconds;
    const char *expected;
};

// GoogleTest prints a failing parameter through this operator and finds it by the type's
// namespace, so it must stay beside SpokenTime.
std::ostream &operator<<(std::ostream &out, const SpokenTime &t)
{
    return out << t.locale << ' ' << t.hours << ':' << t.minutes << ':' << t.seconds;
}

class TimeInWordsTest : public ::testing::TestWithParam<SpokenTime>
{
};

} // namespace

TEST_P(TimeInWordsTest, NamesTheNonZeroPartsInTheirGrammaticalNumber)
{
    const SpokenTime &t = GetParam();
    const QList<QTranslator *> translators = installTranslations(QLocale(t.locale));
    const QString text = timeInWords(t.hours, t.minutes, t.seconds);
    removeTranslations(translators);
    EXPECT_EQ(text, QString::fromUtf8(t.expected));
}

// Zero parts are dropped, so 2:0:0 is "2 hours", but 0:0:0 keeps its seconds: plural in English,
// singular in French.
INSTANTIATE_TEST_SUITE_P(Languages, TimeInWordsTest,
                         ::testing::Values(SpokenTime{"en_US", 0, 12, 5, "12 minutes 5 seconds"},
                                           SpokenTime{"en_US", 1, 1, 1, "1 hour 1 minute 1 second"},
                                           SpokenTime{"en_US", 2, 0, 0, "2 hours"},
                                           SpokenTime{"en_US", 0, 0, 0, "0 seconds"},
                                           SpokenTime{"es_ES", 0, 1, 30, "1 minuto 30 segundos"},
                                           SpokenTime{"fr_FR", 2, 0, 1, "2 heures 1 seconde"},
                                           SpokenTime{"fr_FR", 0, 0, 0, "0 seconde"},
                                           SpokenTime{"de_DE", 1, 5, 0, "1 Stunde 5 Minuten"}));

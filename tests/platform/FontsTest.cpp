#include "Fonts.h"

#include <QFont>
#include <QFontInfo>

#include <gtest/gtest.h>

#include <ostream>

struct Substitute {
    const char *designed;
    const char *shown;
};

std::ostream &operator<<(std::ostream &out, const Substitute &c) { return out << c.designed; }

class FontsTest : public ::testing::TestWithParam<Substitute>
{
};

TEST_P(FontsTest, DesignedFamilyIsShownWithADebianFont)
{
    installFontSubstitutes();
    const Substitute &c = GetParam();
    const QFontInfo info(QFont(QString::fromUtf8(c.designed)));
    EXPECT_EQ(info.family(), QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(Families, FontsTest,
                         ::testing::Values(Substitute{"MS Sans Serif", "Liberation Sans"},
                                           Substitute{"Arial", "Liberation Sans"},
                                           Substitute{"Times New Roman", "Liberation Serif"},
                                           Substitute{"Elephant", "Liberation Serif"}));

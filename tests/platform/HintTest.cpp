#include "Hint.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

struct HintSplit {
    const char *hint;
    const char *shortPart;
    const char *longPart;
};

std::ostream &operator<<(std::ostream &out, const HintSplit &c)
{
    return out << '"' << c.hint << '"';
}

class HintSplitTest : public ::testing::TestWithParam<HintSplit>
{
};

TEST_P(HintSplitTest, SplitsAtTheFirstBar)
{
    const HintSplit &c = GetParam();
    EXPECT_EQ(shortHint(QString::fromUtf8(c.hint)), QString::fromUtf8(c.shortPart));
    EXPECT_EQ(longHint(QString::fromUtf8(c.hint)), QString::fromUtf8(c.longPart));
}

INSTANTIATE_TEST_SUITE_P(
    Hints, HintSplitTest,
    ::testing::Values(HintSplit{"New Game|Start a new game", "New Game", "Start a new game"},
                      HintSplit{"Select level for a new game", "Select level for a new game",
                                "Select level for a new game"},
                      HintSplit{"Erase Bord|Erase board ", "Erase Bord", "Erase board "},
                      HintSplit{"", "", ""}, HintSplit{"a|b|c", "a", "b|c"},
                      HintSplit{"|only long", "", "only long"},
                      HintSplit{"only short|", "only short", ""}));

TEST(HintToolTip, ShowsTheShortHintOnlyWhileShowHintIsOn)
{
    QWidget w;
    EXPECT_FALSE(showHint(&w));

    setHint(&w, QStringLiteral("New Game|Start a new game"));
    EXPECT_EQ(hint(&w), QStringLiteral("New Game|Start a new game"));
    EXPECT_TRUE(w.toolTip().isEmpty());

    setShowHint(&w, true);
    EXPECT_EQ(w.toolTip(), QStringLiteral("New Game"));

    setHint(&w, QStringLiteral("Check|Check if my answers are correct"));
    EXPECT_EQ(w.toolTip(), QStringLiteral("Check"));

    setShowHint(&w, false);
    EXPECT_TRUE(w.toolTip().isEmpty());
}

TEST(HintToolTip, ShowHintSetBeforeTheHint)
{
    QWidget w;
    setShowHint(&w, true);
    EXPECT_TRUE(w.toolTip().isEmpty());
    setHint(&w, QStringLiteral("Select level for a new game"));
    EXPECT_EQ(w.toolTip(), QStringLiteral("Select level for a new game"));
}

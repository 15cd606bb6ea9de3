#include "SameDigitHighlight.h"
#include "FrameFixture.h"

#include <QAction>

namespace {

class SameDigitHighlightTest : public FrameFixture
{
protected:
    static QAction *highlightOption()
    {
        return SudokuMain->findChild<QAction *>(QStringLiteral("HighlightSameDigits1"));
    }

    // The ground the player sees, taken from the cell's picture beside its digit.
    static bool isLit(DigitCell *target)
    {
        const QImage picture = target->grab().toImage();
        return picture.pixelColor(6, picture.height() / 2) == SameDigitHighlight::Ground;
    }

    // The cells that show a light ground, as cell indexes.
    QList<int> litCells() const
    {
        QList<int> lit;
        for (int index = 0; index < 81; ++index) {
            if (isLit(cell(firstGame, index / 9, index % 9)))
                lit << index;
        }
        return lit;
    }

    QList<int> cellsShowing(int16_t digit) const
    {
        QList<int> showing;
        for (int index = 0; index < 81; ++index) {
            if (ReadCellDigit(cell(firstGame, index / 9, index % 9)) == digit)
                showing << index;
        }
        return showing;
    }

    int firstGiven() const
    {
        for (int index = 0; index < 81; ++index) {
            if (puzzleOf(firstGame)->board[index] != 0)
                return index;
        }
        return -1;
    }

    void focusCell(int index) const
    {
        QTest::mouseClick(cell(firstGame, index / 9, index % 9), Qt::LeftButton);
        letQueueRunEmpty();
    }
};

TEST_F(SameDigitHighlightTest, IsOffUntilThePlayerTurnsItOn)
{
    ASSERT_NE(highlightOption(), nullptr);
    EXPECT_TRUE(highlightOption()->isCheckable());
    EXPECT_FALSE(highlightOption()->isChecked());
    focusCell(firstGiven());
    EXPECT_TRUE(litCells().isEmpty());
}

TEST_F(SameDigitHighlightTest, LightsEveryCellOfTheFocusedDigitAndKeepsTheDigitColours)
{
    highlightOption()->trigger();
    const int given = firstGiven();
    const int16_t digit = puzzleOf(firstGame)->board[given];
    focusCell(given);

    ASSERT_TRUE(cell(firstGame, given / 9, given % 9)->hasFocus());
    EXPECT_EQ(litCells(), cellsShowing(digit));
    EXPECT_GT(litCells().size(), 1);
    for (int index : litCells())
        EXPECT_EQ(cell(firstGame, index / 9, index % 9)->fontColor(), QColor(Qt::red));
}

TEST_F(SameDigitHighlightTest, FollowsTheFocusAndTheTypedDigits)
{
    highlightOption()->trigger();
    focusCell(firstGiven());
    ASSERT_FALSE(litCells().isEmpty());

    // An empty cell holds no digit to look for.
    const int open = openCells(firstGame).first();
    focusCell(open);
    EXPECT_TRUE(litCells().isEmpty());

    int16_t allowed = 1;
    while (!puzzleOf(firstGame)->IsAllowed(static_cast<int16_t>(open / 9),
                                           static_cast<int16_t>(open % 9), allowed))
        ++allowed;
    typeInto(cell(firstGame, open / 9, open % 9), static_cast<char>('0' + allowed));
    EXPECT_EQ(litCells(), cellsShowing(allowed));

    QTest::keyClick(cell(firstGame, open / 9, open % 9), Qt::Key_Backspace);
    EXPECT_TRUE(litCells().isEmpty());
}

TEST_F(SameDigitHighlightTest, GoesOutWhenTheFocusLeavesTheBoardOrTheOptionIsTurnedOff)
{
    highlightOption()->trigger();
    focusCell(firstGiven());
    ASSERT_FALSE(litCells().isEmpty());
    firstGame->NewButton->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(litCells().isEmpty());

    focusCell(firstGiven());
    ASSERT_FALSE(litCells().isEmpty());
    highlightOption()->trigger();
    EXPECT_TRUE(litCells().isEmpty());
}

TEST_F(SameDigitHighlightTest, IsRememberedForTheNextRun)
{
    highlightOption()->trigger();
    TSudokuMain nextRun;
    EXPECT_TRUE(nextRun.findChild<QAction *>(QStringLiteral("HighlightSameDigits1"))->isChecked());
}

} // namespace

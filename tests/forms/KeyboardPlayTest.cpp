#include "FrameFixture.h"

#include <QApplication>
#include <QRadioButton>
#include <QSignalSpy>

// Keys go to the frame window as the keyboard sends them, and the program hands them on to
// the control that has the focus.
class KeyboardPlayTest : public FrameFixture
{
protected:
    // The pointer rests where there is no hint, as a keyboard player leaves it, so that no hint
    // takes the status bar while the game is played.
    void SetUp() override
    {
        FrameFixture::SetUp();
        pointAt(firstGame->Label4);
    }

    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(SudokuMain->windowHandle(), key, modifiers);
    }

    static void type(char digit) { QTest::keyClick(SudokuMain->windowHandle(), digit); }

    static QWidget *focused() { return QApplication::focusWidget(); }

    // Presses Tab, or Shift+Tab, until the control has the focus; one round of the tab order
    // at most.
    static bool tabTo(const QWidget *target, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        for (int presses = 0; presses < 100 && focused() != target; ++presses)
            press(Qt::Key_Tab, modifiers);
        return focused() == target;
    }

    DigitCell *cellAt(int index) const { return cell(firstGame, index / 9, index % 9); }
};

TEST_F(KeyboardPlayTest, TheFocusStartsOnTheChosenLevelAndShows)
{
    EXPECT_EQ(focused(), firstGame->LevelRadioGroup->item(0));
    EXPECT_TRUE(SudokuMain->testAttribute(Qt::WA_KeyboardFocusChange));
}

TEST_F(KeyboardPlayTest, ArrowKeysHomeAndEndWalkTheBoardWithoutChangingIt)
{
    QStringList texts;
    QList<QSignalSpy *> spies;
    for (int index = 0; index < 81; ++index) {
        texts << cellAt(index)->text();
        spies << new QSignalSpy(cellAt(index), &DigitCell::changed);
    }
    const QString status = statusText();
    ASSERT_TRUE(tabTo(cellAt(0)));

    const QList<QPair<Qt::Key, int>> walk = {
        {Qt::Key_Up, 0},    {Qt::Key_Left, 0},   {Qt::Key_Down, 9},   {Qt::Key_Down, 18},
        {Qt::Key_Down, 27}, {Qt::Key_Right, 28}, {Qt::Key_Right, 29}, {Qt::Key_Right, 30},
        {Qt::Key_End, 35},  {Qt::Key_Right, 35}, {Qt::Key_Home, 27},  {Qt::Key_Up, 18}};
    for (const auto &[key, expected] : walk) {
        press(key);
        EXPECT_EQ(focused(), cellAt(expected)) << "expected Memo" << expected / 9 << expected % 9;
    }
    for (int index = 0; index < 81; ++index) {
        EXPECT_EQ(cellAt(index)->text(), texts.at(index));
        EXPECT_EQ(spies.at(index)->count(), 0) << index;
    }
    EXPECT_EQ(statusText(), status);
    qDeleteAll(spies);
}

// The game window sits in a scrolling frame inside its MDI window; the designed order must
// hold there, and not leave the window between the level and New. Solve and Enter wait,
// disabled, for Erase.
TEST_F(KeyboardPlayTest, TabWalksFromTheLevelThroughTheButtonsToTheFirstCellAndBack)
{
    const QList<QWidget *> order = {firstGame->LevelRadioGroup->item(0),
                                    firstGame->NewButton,
                                    firstGame->HelpButton,
                                    firstGame->PossButton,
                                    firstGame->CheckButton,
                                    firstGame->SolutionButton,
                                    firstGame->EraseButton,
                                    cellAt(0)};
    ASSERT_EQ(focused(), order.first());
    for (int i = 1; i < order.size(); ++i) {
        press(Qt::Key_Tab);
        EXPECT_EQ(focused(), order.at(i)) << "Tab " << i;
    }
    for (int i = order.size() - 2; i >= 0; --i) {
        press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), order.at(i)) << "Shift+Tab back to " << i;
    }
}

TEST_F(KeyboardPlayTest, TabStillWalksTheDesignedOrderAcrossTheGivens)
{
    ASSERT_TRUE(tabTo(cellAt(0)));
    for (int index = 1; index < 81; ++index) {
        press(Qt::Key_Tab);
        EXPECT_EQ(focused(), cellAt(index));
    }
    ASSERT_TRUE(tabTo(cellAt(8)));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), cellAt(7));
}

TEST_F(KeyboardPlayTest, AWholeGameIsWonWithTheKeyboardAlone)
{
    firstGame->CongratulationsPause = 0;
    const Sudoku *puzzle = puzzleOf(firstGame);
    const QList<int> open = openCells(firstGame);

    // Down the rows with the arrow keys, each row from its start with Home.
    ASSERT_TRUE(tabTo(cellAt(0)));
    for (int row = 0; row < 9; ++row) {
        press(Qt::Key_Home);
        for (int col = 0; col < 9; ++col) {
            const int index = row * 9 + col;
            ASSERT_EQ(focused(), cellAt(index));
            if (open.contains(index)) {
                type(static_cast<char>('0' + puzzle->solution[index]));
                EXPECT_EQ(statusText(), "");
            }
            press(Qt::Key_Right);
        }
        press(Qt::Key_Down);
    }

    // Back from the board to the Check button, which Space presses.
    ASSERT_TRUE(tabTo(firstGame->CheckButton, Qt::ShiftModifier));
    press(Qt::Key_Space);

    EXPECT_EQ(statusText(), "Congratulations !");
    for (int index : open)
        EXPECT_EQ(cellAt(index)->origin(), DigitCell::Origin::Confirmed) << index;
}

TEST_F(KeyboardPlayTest, TheLevelIsChosenWithTheArrowKeysAndNewStartedWithSpace)
{
    ASSERT_EQ(focused(), firstGame->LevelRadioGroup->item(0));
    press(Qt::Key_Down);
    EXPECT_TRUE(firstGame->LevelRadioGroup->item(1)->hasFocus());
    EXPECT_EQ(firstGame->LevelRadioGroup->itemIndex(), 1);
    ASSERT_TRUE(tabTo(firstGame->NewButton));
    QSignalSpy pressed(firstGame->NewButton, &QPushButton::clicked);
    press(Qt::Key_Space);
    EXPECT_EQ(pressed.count(), 1);
}

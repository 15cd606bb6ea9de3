/*
 * Checks keyboard movement between the cells of a 9×9 grid. Each test gets a shown, active window
 * with 81 filled cells, gives one of them the focus as a click would, sends it a key, and then
 * looks at where the focus went and what became of the cells. Plain arrows, Home and End move the
 * focus within the grid, while keys with Shift, Ctrl or Alt, digits and deletion go to the cell
 * itself.
 */
#include "CellGridNavigator.h"
#include "DigitCell.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// A bare 9×9 grid of cells, each holding a digit, with the navigator watching them.
class CellGridNavigatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QList<QWidget *> watched;
        for (int index = 0; index < 81; ++index) {
            auto *cell = new DigitCell(&grid);
            // Indexes run row by row: cell 40 is column 4 of row 4, at 136, 136, and holds 5. The
            // last cell ends at 294, inside the 300 pixel window.
            cell->setGeometry(8 + 32 * (index % 9), 8 + 32 * (index / 9), 30, 30);
            cell->setText(QString::number(index % 9 + 1));
            cells << cell;
            watched << cell;
        }
        navigator = std::make_unique<CellGridNavigator>(watched);
        grid.resize(300, 300);
        grid.show();
        grid.activateWindow();
        // Keyboard focus needs an active window, so a window that never becomes active ends the
        // test here instead of giving misleading focus failures later.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    }

    // Puts the focus on a cell as a click would, leaving its cursor after its digit.
    DigitCell *focusOn(int index)
    {
        DigitCell *cell = cells.at(index);
        cell->setFocus(Qt::MouseFocusReason);
        return cell;
    }

    // Gives -1 when the focus is on no widget, on another kind of widget or on a cell outside the
    // list.
    static int focusedIndex(const QList<DigitCell *> &cells)
    {
        return int(cells.indexOf(qobject_cast<DigitCell *>(QApplication::focusWidget())));
    }

    // Members are destroyed in reverse order, so the navigator goes before the grid, which owns
    // the cells and deletes them.
    QWidget grid;
    QList<DigitCell *> cells;
    std::unique_ptr<CellGridNavigator> navigator;
};

struct Move {
    const char *what;
    int from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int to;
};

// GoogleTest prints a parameter through this operator, so a failure names the move instead of
// dumping its bytes.
std::ostream &operator<<(std::ostream &out, const Move &move) { return out << move.what; }

class CellGridMoveTest : public CellGridNavigatorTest, public ::testing::WithParamInterface<Move>
{
};

TEST_P(CellGridMoveTest, MovesTheFocusAndLeavesEveryCellAsItWas)
{
    const Move move = GetParam();
    QList<QSignalSpy *> spies;
    for (DigitCell *cell : cells)
        spies << new QSignalSpy(cell, &DigitCell::changed);
    // Must come before the focus and the saved cursor: in the edge cases this is the starting cell
    // too, and its cursor is read only afterwards.
    cells.at(move.to)->setCursorPosition(0);
    DigitCell *from = focusOn(move.from);
    const int cursor = from->cursorPosition();

    QTest::keyClick(from, move.key, move.modifiers);

    EXPECT_EQ(focusedIndex(cells), move.to);
    for (int index = 0; index < 81; ++index) {
        EXPECT_EQ(cells.at(index)->text(), QString::number(index % 9 + 1));
        EXPECT_EQ(spies.at(index)->count(), 0) << index;
    }
    // A key that also reached the line edit would show here, as Left or Home would take the cursor
    // from 1 to 0.
    EXPECT_EQ(from->cursorPosition(), cursor);
    if (move.to != move.from) {
        EXPECT_EQ(cells.at(move.to)->cursorPosition(), 0);
    }
    // Focus gained by Tab selects a line edit's whole text; arriving by arrow must not.
    EXPECT_FALSE(cells.at(move.to)->hasSelectedText());
    qDeleteAll(spies);
}

// From 40, up is 40 - 9 = 31, and Home and End are the ends of row 4, 36 and 44. Cells 8 and 9 are
// neighbours by index but lie in different rows, so a step between them would be a wrong wrap.
INSTANTIATE_TEST_SUITE_P(
    Keys, CellGridMoveTest,
    ::testing::Values(Move{"up", 40, Qt::Key_Up, Qt::NoModifier, 31},
                      Move{"down", 40, Qt::Key_Down, Qt::NoModifier, 49},
                      Move{"left", 40, Qt::Key_Left, Qt::NoModifier, 39},
                      Move{"right", 40, Qt::Key_Right, Qt::NoModifier, 41},
                      Move{"home", 40, Qt::Key_Home, Qt::NoModifier, 36},
                      Move{"end", 40, Qt::Key_End, Qt::NoModifier, 44},
                      Move{"keypad up", 40, Qt::Key_Up, Qt::KeypadModifier, 31},
                      Move{"keypad end", 40, Qt::Key_End, Qt::KeypadModifier, 44},
                      Move{"up at the top edge", 4, Qt::Key_Up, Qt::NoModifier, 4},
                      Move{"down at the bottom edge", 76, Qt::Key_Down, Qt::NoModifier, 76},
                      Move{"left at the left edge", 36, Qt::Key_Left, Qt::NoModifier, 36},
                      Move{"right at the right edge", 44, Qt::Key_Right, Qt::NoModifier, 44},
                      Move{"right stays in its row", 8, Qt::Key_Right, Qt::NoModifier, 8},
                      Move{"left stays in its row", 9, Qt::Key_Left, Qt::NoModifier, 9},
                      Move{"home in the first column", 72, Qt::Key_Home, Qt::NoModifier, 72},
                      Move{"end in the last column", 80, Qt::Key_End, Qt::NoModifier, 80}));

struct CellKey {
    const char *what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool selectsTheDigit;
};

std::ostream &operator<<(std::ostream &out, const CellKey &key) { return out << key.what; }

class CellOwnKeyTest : public CellGridNavigatorTest, public ::testing::WithParamInterface<CellKey>
{
};

// Keys with a modifier keep their meaning inside the cell, such as selecting its digit to type
// over it.
TEST_P(CellOwnKeyTest, StaysInTheCellAndReachesIt)
{
    DigitCell *cell = focusOn(40);
    QTest::keyClick(cell, GetParam().key, GetParam().modifiers);
    EXPECT_EQ(focusedIndex(cells), 40);
    // The cursor starts after the 5, so Shift+Left and Shift+Home sweep over it, while Ctrl+Left
    // moves without selecting.
    EXPECT_EQ(cell->hasSelectedText(), GetParam().selectsTheDigit);
    EXPECT_EQ(cell->text(), "5");
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CellOwnKeyTest,
    ::testing::Values(CellKey{"shift left", Qt::Key_Left, Qt::ShiftModifier, true},
                      CellKey{"shift home", Qt::Key_Home, Qt::ShiftModifier, true},
                      CellKey{"shift up", Qt::Key_Up, Qt::ShiftModifier, false},
                      CellKey{"ctrl left", Qt::Key_Left, Qt::ControlModifier, false},
                      CellKey{"ctrl end", Qt::Key_End, Qt::ControlModifier, false},
                      CellKey{"alt down", Qt::Key_Down, Qt::AltModifier, false}));

TEST_F(CellGridNavigatorTest, DigitsAndDeletionStillReachTheFocusedCell)
{
    DigitCell *cell = focusOn(0);
    QTest::keyClick(cell, Qt::Key_Right);
    DigitCell *next = cells.at(1);
    // Nothing has moved this cell's cursor since its text was set, so it still stands after the 2
    // and Backspace has a digit to delete.
    QTest::keyClick(next, Qt::Key_Backspace);
    EXPECT_EQ(next->text(), "");
    QTest::keyClick(next, Qt::Key_7);
    EXPECT_EQ(next->text(), "7");
    EXPECT_EQ(cell->text(), "1");
}

TEST_F(CellGridNavigatorTest, LeavesCellsItDoesNotWatchAlone)
{
    // Shares the grid as parent but is not in the list the navigator was built with.
    DigitCell stranger(&grid);
    stranger.setText("3");
    // A child added to a window already on screen stays hidden until shown, and a hidden widget
    // cannot take the focus.
    stranger.show();
    stranger.setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&stranger, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), &stranger);
}

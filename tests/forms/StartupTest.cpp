/*
 * Checks what a player finds right after start, before any move: the frame, its first game window,
 * the board, the buttons and the bookkeeping of open games. The tests work on SudokuMain and
 * firstGame from FrameFixture and reach single cells through helpers such as cell and puzzleOf.
 * Nearly everything is only read; the Tab test must first make the frame active, and the slot test
 * calls FindActiveGame before it looks at the current game.
 */
#include "FrameFixture.h"

#include "platform/Hint.h"

using StartupTest = FrameFixture;

TEST_F(StartupTest, OpensOneMaximizedGameWindowAndAnEmptyStatusBar)
{
    ASSERT_EQ(SudokuMain->MdiArea->subWindowList().size(), 1);
    EXPECT_EQ(firstGame->windowTitle(), "Game");
    EXPECT_TRUE(firstGame->subWindow()->isMaximized());
    EXPECT_EQ(activeGame(), firstGame);
    EXPECT_EQ(statusText(), "");
    // A maximized game window adds its caption to the frame's, as "Ovelin Sudoku - [Game]".
    EXPECT_TRUE(SudokuMain->windowTitle().startsWith("Ovelin Sudoku"));
}

TEST_F(StartupTest, ShowsEveryGivenRedAndReadOnlyAndLeavesTheRestOpen)
{
    // The puzzle is the reference for the widgets, so without one the test ends here instead of
    // dereferencing null in the loop.
    const Sudoku *puzzle = puzzleOf(firstGame);
    ASSERT_NE(puzzle, nullptr);
    int givens = 0;
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            const DigitCell *c = cell(firstGame, row, col);
            // The board is one flat array, row by row: row 4, column 7 is index 43. A 0 marks an
            // open cell.
            const int16_t digit = puzzle->board[row * 9 + col];
            // Adds the cell's name to each failure of this pass, since the checks below would not
            // say which of the 81 cells was wrong.
            SCOPED_TRACE(c->objectName().toStdString());
            if (digit != 0) {
                ++givens;
                EXPECT_EQ(c->text(), QString::number(digit));
                EXPECT_TRUE(c->isReadOnly());
                EXPECT_EQ(c->fontColor(), QColor(Qt::red));
            } else {
                EXPECT_EQ(c->text(), "");
                EXPECT_FALSE(c->isReadOnly());
            }
        }
    }
    // A blank or a completely filled board would pass the loop above, so both are ruled out here.
    EXPECT_GT(givens, 0);
    EXPECT_LT(givens, 81);
}

TEST_F(StartupTest, StartsWithOnlyEnterAndSolveDisabled)
{
    for (QPushButton *button :
         {firstGame->NewButton, firstGame->HelpButton, firstGame->PossButton,
          firstGame->CheckButton, firstGame->SolutionButton, firstGame->EraseButton})
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_FALSE(firstGame->InputButton->isEnabled());
    EXPECT_FALSE(firstGame->SolveButton->isEnabled());
    EXPECT_EQ(firstGame->LevelRadioGroup->itemIndex(), 0);
    EXPECT_EQ(clockReading(firstGame), "00:00:00");
}

TEST_F(StartupTest, PlacesTheCellsWithThinLinesInsideBoxesAndThickLinesBetweenThem)
{
    // Rows and columns share these offsets. Each is the one before plus the cell's 30 pixels and
    // the gap: 8 + 30 + 2 = 40 inside a box, 72 + 30 + 10 = 112 across a box border.
    const int starts[9] = {8, 40, 72, 112, 144, 176, 216, 248, 280};
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            const DigitCell *c = cell(firstGame, row, col);
            EXPECT_EQ(c->geometry(), QRect(starts[col], starts[row], 30, 30))
                << c->objectName().toStdString();
        }
    }
    // QRect::right() and bottom() give the last pixel inside the cell, hence the extra 1: 40 - 37
    // - 1 = 2 free pixels.
    const int gapInsideBox =
        cell(firstGame, 0, 1)->x() - cell(firstGame, 0, 0)->geometry().right() - 1;
    const int gapBetweenBoxes =
        cell(firstGame, 0, 3)->x() - cell(firstGame, 0, 2)->geometry().right() - 1;
    const int gapBetweenBoxRows =
        cell(firstGame, 6, 0)->y() - cell(firstGame, 5, 0)->geometry().bottom() - 1;
    EXPECT_EQ(gapInsideBox, 2);
    EXPECT_EQ(gapBetweenBoxes, 10);
    EXPECT_EQ(gapBetweenBoxRows, 10);
}

TEST_F(StartupTest, PlacesTheBoardButtonsAndPanelsAsDesigned)
{
    EXPECT_EQ(firstGame->PanelTablero->geometry(), QRect(127, 14, 320, 320));
    EXPECT_EQ(firstGame->SombraShape->geometry(), QRect(135, 22, 320, 320));
    EXPECT_EQ(firstGame->PanelSolver->geometry(), QRect(479, 110, 89, 129));
    EXPECT_EQ(firstGame->PanelCrono->geometry(), QRect(8, 16, 97, 30));
    EXPECT_EQ(firstGame->LevelRadioGroup->geometry(), QRect(23, 121, 73, 105));
    // The buttons are 75 wide and start 96 apart, at 63, 159, 255, 351 and 447, which leaves 21
    // pixels between them.
    int left = 63;
    for (QPushButton *button : {firstGame->NewButton, firstGame->HelpButton, firstGame->PossButton,
                                firstGame->CheckButton, firstGame->SolutionButton}) {
        EXPECT_EQ(button->geometry(), QRect(left, 366, 75, 25))
            << button->objectName().toStdString();
        left += 96;
    }
    EXPECT_EQ(firstGame->Image1->geometry(), firstGame->rect());
    EXPECT_EQ(firstGame->Image1->picture(), QImage(QStringLiteral(":/background.jpg")));
}

TEST_F(StartupTest, GivesTheButtonsTheirShortHintsAsTooltips)
{
    EXPECT_EQ(firstGame->NewButton->toolTip(), "New Game");
    EXPECT_EQ(firstGame->EraseButton->toolTip(), "Erase Bord");
    EXPECT_EQ(firstGame->LevelRadioGroup->toolTip(), "Select level for a new game");
    EXPECT_EQ(cell(firstGame, 0, 0)->toolTip(), "");
}

TEST_F(StartupTest, TabWalksTheBoardRowByRow)
{
    // Qt reports a focus widget only for the active window, so the key may be sent only once the
    // window system has activated the frame.
    SudokuMain->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(SudokuMain));
    DigitCell *lastOfRow = cell(firstGame, 0, 8);
    lastOfRow->setFocus();
    QTest::keyClick(lastOfRow, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), cell(firstGame, 1, 0));
}

TEST_F(StartupTest, TheFirstWindowTakesSlotZero)
{
    EXPECT_EQ(slotOf(firstGame), 0);
    // GameCount is 0 although one game is open, so it cannot be read as the number of windows.
    EXPECT_EQ(GameCount, 0);
    FindActiveGame();
    EXPECT_EQ(CurrentGame, 0);
    EXPECT_EQ(ActiveGameWindow, firstGame);
    // The indexes 2 and 7 differ, so exchanging the first two dimensions would be noticed.
    EXPECT_EQ(GameCells[2][7][0], firstGame->Memo27);
}

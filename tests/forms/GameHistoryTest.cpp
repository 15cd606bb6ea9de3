/*
 * Drives a Sudoku game's undo history through the real window: keys typed into cells, the game's
 * buttons, and the frame's Undo and Redo actions. A test prepares a position, takes snapshots,
 * performs one command, and then compares the snapshots again after undo and redo. The visible
 * cells come from boardView and the puzzle's own array from boardOf, because undo has to restore
 * both together. Tables of steps, characters and button names run through shared test bodies. The
 * last tests count gameChanged signals instead of comparing boards.
 */
#include "BoardView.h"
#include "FrameFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QUndoStack>

#include <array>
#include <functional>

namespace {

// The board record behind the cells, which undo must restore with them.
std::array<int16_t, 81> boardOf(const TSudokuChild *game)
{
    // Returns a copy of the values. A reference into the puzzle would change along with it, and a
    // before and after comparison could not fail.
    std::array<int16_t, 81> board{};
    const Sudoku &puzzle = *GamePuzzles[SlotOfGameWindow(game)];
    std::copy(std::begin(puzzle.board), std::end(puzzle.board), board.begin());
    return board;
}

QList<int> openIndexes(const TSudokuChild *game)
{
    // A cell counts as open while it is both writable and empty, so a cell drops out once a digit
    // is typed. Calling this again after typing gives another first cell; keep the list if the
    // same cells are needed later.
    QList<int> open;
    for (int index = 0; index < 81; ++index) {
        if (!cellAt(game, index)->isReadOnly() && cellAt(game, index)->text().isEmpty())
            open << index;
    }
    return open;
}

int16_t solutionAt(const TSudokuChild *game, int index)
{
    return GamePuzzles[SlotOfGameWindow(game)]->solution[index];
}

// A digit the givens allow in the cell but that is not its solution.
char wrongButAllowedDigit(const TSudokuChild *game, int index)
{
    // The index runs row by row: 40 becomes row 40 / 9 = 4 and column 40 % 9 = 4.
    const Sudoku &puzzle = *GamePuzzles[SlotOfGameWindow(game)];
    for (int16_t digit = 1; digit <= 9; ++digit) {
        if (digit != puzzle.solution[index] &&
            puzzle.IsAllowed(static_cast<int16_t>(index / 9), static_cast<int16_t>(index % 9),
                             digit))
            return static_cast<char>('0' + digit);
    }
    // No digit fits. The zero character reads as false in the caller's condition, which then tries
    // the next cell.
    return 0;
}

void typeRight(TSudokuChild *game, int index)
{
    // Turns the number into its key, so a solution of 7 is typed as '0' + 7 = '7'. The key goes
    // straight to the cell, wherever the focus is.
    QTest::keyClick(cellAt(game, index), static_cast<char>('0' + solutionAt(game, index)));
}

// One row of the undo table. The step has to change the visible board and add exactly one history
// entry, or the test that runs it fails.
struct StepCase {
    const char *name;
    // Runs before the step, and is not undone by it.
    std::function<void(TSudokuChild *)> prepare;
    std::function<void(TSudokuChild *)> step;
};

// GoogleTest finds this by argument lookup and prints the name in failure messages instead of the
// raw bytes of the struct.
void PrintTo(const StepCase &stepCase, std::ostream *os) { *os << stepCase.name; }

// Gives the steps a board that holds a right digit, a wrong one where a cell allows it, and the
// state set by PossButton, so undo has more than plain digits to restore.
void typeTwoDigitsAndShowCandidates(TSudokuChild *game)
{
    const QList<int> open = openIndexes(game);
    typeRight(game, open.at(0));
    // The list was made before the first digit was typed, so mid(1) skips the cell just filled.
    // The loop ends after one wrong digit.
    for (int index : open.mid(1)) {
        if (const char wrong = wrongButAllowedDigit(game, index)) {
            QTest::keyClick(cellAt(game, index), wrong);
            break;
        }
    }
    game->PossButton->click();
}

// The names become parts of test names, so they must be unique and made of letters, digits or
// underscores.
const StepCase StepCases[] = {
    {"TypingADigit", typeTwoDigitsAndShowCandidates,
     [](TSudokuChild *game) { typeRight(game, openIndexes(game).at(0)); }},
    {"DeletingADigit", typeTwoDigitsAndShowCandidates,
     [](TSudokuChild *game) {
         // Looks for the first digit that is not a given. This relies on the prepare step having
         // typed one, since the pointer is used without a check.
         DigitCell *typed = nullptr;
         for (int index = 0; index < 81 && !typed; ++index) {
             if (!cellAt(game, index)->isReadOnly() && !cellAt(game, index)->text().isEmpty())
                 typed = cellAt(game, index);
         }
         typed->setFocus();
         // End puts the cursor behind the digit, so that Backspace has a character to remove.
         QTest::keyClick(typed, Qt::Key_End);
         QTest::keyClick(typed, Qt::Key_Backspace);
     }},
    {"PastingADigit", typeTwoDigitsAndShowCandidates,
     [](TSudokuChild *game) {
         // The index is fetched once, before the paste, so that the clipboard digit and the target
         // cell belong together.
         const int index = openIndexes(game).at(0);
         QApplication::clipboard()->setText(QString::number(solutionAt(game, index)));
         QTest::keyClick(cellAt(game, index), Qt::Key_V, Qt::ControlModifier);
     }},
    {"Help", typeTwoDigitsAndShowCandidates,
     [](TSudokuChild *game) {
         // One press may leave the view as it was, so Help is pressed until something shows, at
         // most 20 times. The caller expects one new history entry, so presses without a visible
         // effect must not add entries.
         const QStringList before = boardView(game);
         for (int presses = 0; presses < 20 && boardView(game) == before; ++presses)
             game->HelpButton->click();
     }},
    {"Check", typeTwoDigitsAndShowCandidates,
     [](TSudokuChild *game) { game->CheckButton->click(); }},
    {"CheckThatWins",
     [](TSudokuChild *game) {
         // Filling the open cells with their solutions makes the following Check a winning one.
         // The list is built before the loop starts, so typing does not disturb the iteration.
         game->CongratulationsPause = 1;
         for (int index : openIndexes(game))
             typeRight(game, index);
     },
     [](TSudokuChild *game) { game->CheckButton->click(); }},
    {"Solution", typeTwoDigitsAndShowCandidates,
     [](TSudokuChild *game) { game->SolutionButton->click(); }},
};

} // namespace

class UndoStepTest : public FrameFixture, public ::testing::WithParamInterface<StepCase>
{
protected:
    // The keys go to whatever has the focus, as a player's would: here a cell of the board.
    static void pressKeys(QKeyCombination keys)
    {
        // A failed ASSERT leaves just this helper, which therefore returns void; the calling test
        // carries on with its next line.
        QWidget *focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, keys.key(), keys.keyboardModifiers());
    }
};

// Every change is one step: undo brings back each cell's digit, colour, state and tooltip,
// the board record and the buttons, and redo makes the change again.
TEST_P(UndoStepTest, UndoRestoresTheBoardExactlyAndRedoReplaysIt)
{
    GetParam().prepare(firstGame);
    // Counted after the preparation, whose own entries must not be mistaken for the step's.
    const int stepsBefore = firstGame->history()->count();
    const QStringList viewBefore = boardView(firstGame);
    const auto boardBefore = boardOf(firstGame);

    GetParam().step(firstGame);
    const QStringList viewAfter = boardView(firstGame);
    const auto boardAfter = boardOf(firstGame);
    // Without a visible change the undo comparisons below would pass even if undo did nothing.
    ASSERT_NE(viewAfter, viewBefore);
    EXPECT_EQ(firstGame->history()->count(), stepsBefore + 1);

    // A step may leave the focus on a button or nowhere useful. Cell 40, at row 4 and column 4,
    // takes it so that the shortcuts start from the board.
    cellAt(firstGame, 40)->setFocus();
    pressKeys(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(boardView(firstGame), viewBefore);
    EXPECT_EQ(boardOf(firstGame), boardBefore);

    pressKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    EXPECT_EQ(boardView(firstGame), viewAfter);
    EXPECT_EQ(boardOf(firstGame), boardAfter);

    // The second round goes through the menu action and the other redo shortcut, so both ways in
    // and both redo keys are covered. It also shows that a step can be undone again after a redo.
    SudokuMain->Undo1->trigger();
    EXPECT_EQ(boardView(firstGame), viewBefore);
    pressKeys(Qt::CTRL | Qt::Key_Y);
    EXPECT_EQ(boardView(firstGame), viewAfter);
}

// The case name ends the test's name, as in
// Steps/UndoStepTest.UndoRestoresTheBoardExactlyAndRedoReplaysIt/TypingADigit.
INSTANTIATE_TEST_SUITE_P(Steps, UndoStepTest, ::testing::ValuesIn(StepCases),
                         [](const auto &info) { return std::string(info.param.name); });

using GameHistoryTest = FrameFixture;

TEST_F(GameHistoryTest, TheGameMenuStandsBetweenFileAndWindow)
{
    const QList<QAction *> menus = SudokuMain->SudokuMainMenu->actions();
    // Fatal on a mismatch, because the at() calls below need four entries.
    ASSERT_EQ(menus.size(), 4);
    EXPECT_EQ(menus.at(0)->menu(), SudokuMain->File1);
    EXPECT_EQ(menus.at(1)->menu(), SudokuMain->Game1);
    EXPECT_EQ(menus.at(2)->menu(), SudokuMain->Window1);
    EXPECT_EQ(menus.at(3)->menu(), SudokuMain->Help1);
    EXPECT_EQ(SudokuMain->Game1->title(), "&Game");
    EXPECT_EQ(SudokuMain->Undo1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    // The lists are compared in order. Qt treats the first shortcut as the primary one, so
    // swapping the two would fail here.
    EXPECT_EQ(SudokuMain->Redo1->shortcuts(),
              QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                   QKeySequence(Qt::CTRL | Qt::Key_Y)}));
}

class RefusedEntryHistoryTest : public FrameFixture, public ::testing::WithParamInterface<char>
{
};

TEST_P(RefusedEntryHistoryTest, ARefusedEntryLeavesNoStep)
{
    const int index = openIndexes(firstGame).at(0);
    // '?' is a marker for a digit that depends on the puzzle and has to be looked up at run time.
    // The other characters are typed as they are.
    char typed = GetParam();
    if (typed == '?') {
        // A digit that clashes with a given of its row.
        for (int col = 0; col < 9; ++col) {
            // index / 9 * 9 is the first cell of the row: 40 gives 36, so columns 0 to 8 cover
            // cells 36 to 44. The last given found is the one used.
            const DigitCell *peer = cellAt(firstGame, index / 9 * 9 + col);
            if (peer->isReadOnly())
                typed = peer->text().at(0).toLatin1();
        }
    }
    QTest::keyClick(cellAt(firstGame, index), typed);
    EXPECT_EQ(statusText(), "Not valid !");
    // The count is absolute here: nothing has been entered before, so one recorded refusal would
    // show as 1.
    EXPECT_EQ(firstGame->history()->count(), 0);
    EXPECT_FALSE(SudokuMain->Undo1->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Entries, RefusedEntryHistoryTest, ::testing::Values('?', '0', 'a', ' '),
                         [](const auto &info) {
                             // Test names cannot hold '?' or a space, so those two get words,
                             // while '0' and 'a' name themselves.
                             return info.param == '?'   ? std::string("ClashingDigit")
                                    : info.param == ' ' ? std::string("Blank")
                                                        : std::string(1, info.param);
                         });

class WholeGameStepTest : public FrameFixture, public ::testing::WithParamInterface<const char *>
{
};

// New, Erase and Enter replace the game; one undo brings the game before them back whole,
// with its digits, colours and clock, and redo replaces it again.
TEST_P(WholeGameStepTest, UndoBringsBackTheGameBeforeTheCommand)
{
    // Puts an entry on the board first, so undo must bring back a played position and not just a
    // fresh puzzle.
    typeRight(firstGame, openIndexes(firstGame).at(0));
    // Compared as std::string, since == on two char pointers would compare addresses. Enter gets
    // an erased board with one digit typed into it.
    if (std::string(GetParam()) == "InputButton") {
        firstGame->EraseButton->click();
        QTest::keyClick(cellAt(firstGame, 0), '5');
    }
    tick(3);
    const QStringList before = boardView(firstGame);
    const QString clockBefore = clockReading(firstGame);
    // Taken after the set-up, which has typed and possibly erased, so just the command's own entry
    // counts.
    const int steps = firstGame->history()->count();

    // The parameter is the button's object name. Renaming the button makes findChild return null.
    firstGame->findChild<QPushButton *>(GetParam())->click();
    const QStringList after = boardView(firstGame);
    ASSERT_NE(after, before);
    EXPECT_EQ(firstGame->history()->count(), steps + 1);

    SudokuMain->Undo1->trigger();
    EXPECT_EQ(boardView(firstGame), before);
    EXPECT_EQ(clockReading(firstGame), clockBefore);
    SudokuMain->Redo1->trigger();
    EXPECT_EQ(boardView(firstGame), after);
}

INSTANTIATE_TEST_SUITE_P(Commands, WholeGameStepTest,
                         ::testing::Values("NewButton", "EraseButton", "InputButton"),
                         [](const auto &info) { return std::string(info.param); });

TEST_F(GameHistoryTest, UndoActsOnTheActiveWindowsGameOnly)
{
    typeRight(firstGame, openIndexes(firstGame).at(0));
    const QStringList firstView = boardView(firstGame);
    TSudokuChild *second = openNewGame();
    ASSERT_NE(second, nullptr);
    // The first game has a step to undo, yet the action is disabled, because it follows the
    // history of the newly active window.
    EXPECT_FALSE(SudokuMain->Undo1->isEnabled());

    typeRight(second, openIndexes(second).at(0));
    const QStringList secondBefore = boardView(second);
    SudokuMain->Undo1->trigger();
    EXPECT_NE(boardView(second), secondBefore);
    EXPECT_EQ(boardView(firstGame), firstView);

    // Activating the other window is enough to point the same action at its history again.
    SudokuMain->MdiArea->setActiveSubWindow(firstGame->subWindow());
    EXPECT_TRUE(SudokuMain->Undo1->isEnabled());
    SudokuMain->Undo1->trigger();
    EXPECT_NE(boardView(firstGame), firstView);
}

// The cell's own undo of its one character would take the keys away from the game's history.
TEST_F(GameHistoryTest, TheCellsOwnUndoDoesNotCompete)
{
    // Kept from before the typing, because a fresh list would no longer contain these two cells.
    const QList<int> open = openIndexes(firstGame);
    typeRight(firstGame, open.at(0));
    DigitCell *typed = cellAt(firstGame, open.at(1));
    QTest::keyClick(typed, static_cast<char>('0' + solutionAt(firstGame, open.at(1))));
    ASSERT_EQ(firstGame->history()->count(), 2);

    // index() is the number of steps in force, while count() also includes undone ones. The three
    // presses take it from 2 to 1, then 0, then leave it at 0. The second press still goes to this
    // cell but empties the other one.
    QTest::keyClick(typed, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(typed->text(), "");
    EXPECT_EQ(firstGame->history()->index(), 1);
    QTest::keyClick(typed, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(cellAt(firstGame, open.at(0))->text(), "");
    EXPECT_EQ(firstGame->history()->index(), 0);
    QTest::keyClick(typed, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(firstGame->history()->index(), 0);
}

class GameChangedTest : public FrameFixture, public ::testing::WithParamInterface<const char *>
{
};

// Whoever keeps the game (the resume store) hears of every change to the board.
TEST_P(GameChangedTest, EveryCommandThatChangesTheBoardSaysSo)
{
    firstGame->CongratulationsPause = 1;
    // Some commands need a suitable board to have a visible effect: Solve gets an erased and
    // entered board, Enter a typed digit after Erase, and Check a typed digit to judge.
    if (std::string(GetParam()) == "SolveButton") {
        firstGame->EraseButton->click();
        firstGame->InputButton->click();
    } else if (std::string(GetParam()) == "InputButton") {
        firstGame->EraseButton->click();
        QTest::keyClick(cellAt(firstGame, 0), '5');
    } else if (std::string(GetParam()) == "CheckButton") {
        typeRight(firstGame, openIndexes(firstGame).at(0));
    }
    // Created after the set-up, so that signals from the erasing and typing above are not counted.
    QSignalSpy changes(firstGame, &TSudokuChild::gameChanged);
    auto *button = firstGame->findChild<QPushButton *>(GetParam());
    const QStringList before = boardView(firstGame);
    // Ends at the first visible change. The repeats matter for a command such as Help, whose first
    // press may show nothing.
    for (int presses = 0; presses < 20 && boardView(firstGame) == before; ++presses)
        button->click();
    EXPECT_GE(changes.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Commands, GameChangedTest,
                         ::testing::Values("NewButton", "HelpButton", "CheckButton",
                                           "SolutionButton", "EraseButton", "InputButton",
                                           "SolveButton"),
                         [](const auto &info) { return std::string(info.param); });

TEST_F(GameHistoryTest, TypingUndoAndRedoSayTheGameChangedAndARefusedDigitDoesNot)
{
    QSignalSpy changes(firstGame, &TSudokuChild::gameChanged);
    const QList<int> open = openIndexes(firstGame);
    QTest::keyClick(cellAt(firstGame, open.at(0)), 'x');
    // The counts add up over the test: 0 after the refused key, then exactly one more for the
    // typing, the undo and the redo.
    EXPECT_EQ(changes.count(), 0);
    typeRight(firstGame, open.at(0));
    EXPECT_EQ(changes.count(), 1);
    SudokuMain->Undo1->trigger();
    EXPECT_EQ(changes.count(), 2);
    SudokuMain->Redo1->trigger();
    EXPECT_EQ(changes.count(), 3);
}

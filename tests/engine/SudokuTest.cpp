#include "GridText.h"
#include "Sudokuclassunit.h"
#include "Sudokurecursionunit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <tuple>

namespace {

const char *const ValidGrid = "123456789 456789123 789123456 214365897 365897214 "
                              "897214365 531642978 648971532 972538641";

void LoadBoard(Sudoku &sudoku, const std::string &text)
{
    const GridArray grid = ParseGrid(text);
    std::copy(grid.begin(), grid.end(), sudoku.board);
}

int CountGivens(const Sudoku &sudoku)
{
    return static_cast<int>(81 - std::count(sudoku.board, sudoku.board + 81, 0));
}

bool AllZero(const int16_t *cells, size_t count)
{
    return std::all_of(cells, cells + count, [](int16_t v) { return v == 0; });
}

// ---- placement rule ----

TEST(SudokuPlacementRule, EmptyBoardAllowsEveryDigitEverywhere)
{
    Sudoku sudoku;
    for (int16_t row = 0; row < 9; ++row)
        for (int16_t col = 0; col < 9; ++col)
            for (int16_t v = 1; v <= 9; ++v)
                ASSERT_TRUE(sudoku.IsAllowed(row, col, v));
}

TEST(SudokuPlacementRule, CellsOwnContentIsIgnored)
{
    Sudoku filled;
    Sudoku empty;
    LoadBoard(filled, "...9..... ......... ......... ......... ....5.... "
                      "......... ......... ......... .......1.");
    LoadBoard(empty, "...9..... ......... ......... ......... ......... "
                     "......... ......... ......... .......1.");
    for (int16_t v = 1; v <= 9; ++v)
        EXPECT_EQ(filled.IsAllowed(4, 4, v), empty.IsAllowed(4, 4, v)) << v;
    EXPECT_TRUE(filled.IsAllowed(4, 4, 5));
}

struct PlacementCase {
    int16_t row, col;
    bool allowed;
};

class FiveInTheCorner : public testing::TestWithParam<PlacementCase>
{
};

TEST_P(FiveInTheCorner, RefusesOnlyThePeers)
{
    Sudoku sudoku;
    sudoku.board[0] = 5;
    EXPECT_EQ(sudoku.IsAllowed(GetParam().row, GetParam().col, 5), GetParam().allowed);
}

INSTANTIATE_TEST_SUITE_P(Cells, FiveInTheCorner,
                         testing::Values(PlacementCase{0, 8, false}, PlacementCase{8, 0, false},
                                         PlacementCase{1, 1, false}, PlacementCase{2, 2, false},
                                         PlacementCase{3, 3, true}, PlacementCase{4, 4, true},
                                         PlacementCase{1, 3, true}));

struct BoxEdgeCase {
    int16_t givenRow, givenCol, row, col;
    bool sameBox;
};

class BoxEdges : public testing::TestWithParam<BoxEdgeCase>
{
};

TEST_P(BoxEdges, DigitIsRefusedOnlyInItsOwnBox)
{
    const BoxEdgeCase c = GetParam();
    Sudoku sudoku;
    sudoku.board[c.givenRow * 9 + c.givenCol] = 7;
    EXPECT_EQ(sudoku.IsAllowed(c.row, c.col, 7), !c.sameBox);
}

INSTANTIATE_TEST_SUITE_P(Cells, BoxEdges,
                         testing::Values(BoxEdgeCase{2, 2, 3, 3, false},
                                         BoxEdgeCase{2, 3, 0, 5, true},
                                         BoxEdgeCase{6, 6, 8, 8, true},
                                         BoxEdgeCase{5, 5, 6, 6, false}));

struct ValidityCase {
    const char *name;
    const char *board;
    bool valid;
};

class BoardValidity : public testing::TestWithParam<ValidityCase>
{
};

TEST_P(BoardValidity, FindsRepeatedDigits)
{
    Sudoku sudoku;
    LoadBoard(sudoku, GetParam().board);
    EXPECT_EQ(sudoku.IsBoardValid(), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, BoardValidity,
    testing::Values(
        ValidityCase{
            "Empty",
            ".................................................................................",
            true},
        ValidityCase{"CompleteValid", ValidGrid, true},
        ValidityCase{"RepeatInBox",
                     "7........ .7....... ......... ......... ......... ......... ......... "
                     "......... .........",
                     false},
        ValidityCase{"RepeatInRow",
                     "......... ......... ......... ......... 3.......3 ......... ......... "
                     "......... .........",
                     false},
        ValidityCase{"RepeatInColumn",
                     "......... ....8.... ......... ......... ......... ......... ......... "
                     "....8.... .........",
                     false},
        // No repeat, but (0,8) can take no digit: validity says nothing about solvability.
        ValidityCase{"NotCompletable",
                     "12345678. ......... ......... ......... ........9 ......... ......... "
                     "......... .........",
                     true}),
    [](const testing::TestParamInfo<ValidityCase> &info) { return info.param.name; });

TEST(SudokuClear, EmptiesEveryGridAndLayer)
{
    Sudoku sudoku(1);
    sudoku.ComputePossibles();
    sudoku.Clear();
    EXPECT_TRUE(AllZero(sudoku.board, 81));
    EXPECT_TRUE(AllZero(sudoku.solution, 81));
    EXPECT_TRUE(AllZero(&sudoku.possibles[0][0], 810));
    EXPECT_TRUE(sudoku.IsBoardValid());
    for (int16_t v = 1; v <= 9; ++v)
        EXPECT_TRUE(sudoku.IsAllowed(4, 4, v));
}

// ---- generator ----

class GeneratedPuzzle : public testing::TestWithParam<std::tuple<int16_t, uint32_t>>
{
};

TEST_P(GeneratedPuzzle, HasOneSolutionThatKeepsTheGivens)
{
    const auto [level, seed] = GetParam();
    Sudoku sudoku;
    sudoku.Generate(level, seed);

    EXPECT_TRUE(IsCompleteValidGrid(sudoku.solution));
    for (int cell = 0; cell < 81; ++cell)
        if (sudoku.board[cell] != 0) {
            ASSERT_EQ(sudoku.board[cell], sudoku.solution[cell]) << cell;
        }

    SudokuRecursion solver(sudoku.board);
    ASSERT_EQ(solver.CountSolutionsPlain(), 1);
    EXPECT_TRUE(std::equal(solver.result, solver.result + 81, sudoku.solution));

    const int minimumGivens[3] = {33, 18, 17};
    EXPECT_GE(CountGivens(sudoku), minimumGivens[level]);
}

INSTANTIATE_TEST_SUITE_P(LevelsAndSeeds, GeneratedPuzzle,
                         testing::Combine(testing::Values<int16_t>(0, 1, 2),
                                          testing::Range<uint32_t>(1, 41)));

TEST(SudokuGenerator, NoGivenOfAHardPuzzleCanBeRemoved)
{
    for (uint32_t seed = 100; seed < 110; ++seed) {
        Sudoku sudoku;
        sudoku.Generate(2, seed);
        for (int cell = 0; cell < 81; ++cell) {
            if (sudoku.board[cell] == 0)
                continue;
            int16_t fewer[81];
            std::copy(sudoku.board, sudoku.board + 81, fewer);
            fewer[cell] = 0;
            SudokuRecursion solver(fewer);
            EXPECT_GE(solver.CountSolutions(), 2) << "seed " << seed << " cell " << cell;
        }
    }
}

TEST(SudokuGenerator, LeavesTheCandidateLayersAlone)
{
    Sudoku sudoku;
    for (int v = 0; v < 10; ++v)
        for (int cell = 0; cell < 81; ++cell)
            sudoku.possibles[v][cell] = static_cast<int16_t>(v * 100 + cell);
    sudoku.Generate(2, 7);
    for (int v = 0; v < 10; ++v)
        for (int cell = 0; cell < 81; ++cell)
            ASSERT_EQ(sudoku.possibles[v][cell], v * 100 + cell);
}

TEST(SudokuGenerator, SameSeedDealsTheSamePuzzle)
{
    for (int16_t level = 0; level < 3; ++level) {
        Sudoku first, second;
        first.Generate(level, 4242);
        second.Generate(level, 4242);
        EXPECT_TRUE(std::equal(first.board, first.board + 81, second.board));
        EXPECT_TRUE(std::equal(first.solution, first.solution + 81, second.solution));
    }
}

TEST(SudokuGenerator, SameSeedAtTwoLevelsSharesSolutionAndRemovals)
{
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        Sudoku easy, medium, hard;
        easy.Generate(0, seed);
        medium.Generate(1, seed);
        hard.Generate(2, seed);
        ASSERT_TRUE(std::equal(easy.solution, easy.solution + 81, hard.solution));
        ASSERT_TRUE(std::equal(medium.solution, medium.solution + 81, hard.solution));
        for (int cell = 0; cell < 81; ++cell) {
            if (hard.board[cell] != 0) {
                EXPECT_EQ(medium.board[cell], hard.board[cell]) << "seed " << seed;
            }
            if (medium.board[cell] != 0) {
                EXPECT_EQ(easy.board[cell], medium.board[cell]) << "seed " << seed;
            }
        }
    }
}

TEST(SudokuGenerator, UnseededRunsDealDifferentPuzzles)
{
    std::set<std::string> puzzles;
    Sudoku sudoku;
    for (int run = 0; run < 5; ++run) {
        sudoku.Generate(0);
        puzzles.insert(GridToText(sudoku.board));
    }
    EXPECT_EQ(puzzles.size(), 5u);
}

TEST(SudokuGenerator, GeneratingConstructorDealsAPuzzle)
{
    Sudoku sudoku(0);
    EXPECT_TRUE(IsCompleteValidGrid(sudoku.solution));
    EXPECT_GE(CountGivens(sudoku), 33);
}

// Rows 0-7 of column 0 hold 1 to 8 and the box below holds 9: (8,0) can take no digit.
Sudoku RecordWithBlockedCell()
{
    Sudoku sudoku;
    for (int row = 0; row < 8; ++row)
        sudoku.solution[row * 9] = static_cast<int16_t>(row + 1);
    sudoku.solution[6 * 9 + 1] = 9;
    return sudoku;
}

TEST(SudokuGenerator, FailedRowIsLeftEmptyAndOthersUnchanged)
{
    Sudoku sudoku = RecordWithBlockedCell();
    const Sudoku before = sudoku;
    sudoku.Seed(99);
    EXPECT_FALSE(sudoku.FillRow(8));
    EXPECT_TRUE(std::equal(sudoku.solution, sudoku.solution + 81, before.solution));
}

TEST(SudokuGenerator, BlockedCellFailsAfterExactlyFifteenDraws)
{
    Sudoku blocked = RecordWithBlockedCell();
    blocked.Seed(123);
    EXPECT_FALSE(blocked.PlaceRandomDigit(72));
    EXPECT_EQ(blocked.solution[72], 0);
    // The next draw goes to a cell nothing constrains, so it succeeds at once...
    ASSERT_TRUE(blocked.PlaceRandomDigit(80));

    // ...and must be the sixteenth draw of the seed: sixteen first-draw successes on an
    // empty record end with the same digit.
    Sudoku empty;
    empty.Seed(123);
    for (int call = 0; call < 16; ++call)
        ASSERT_TRUE(empty.PlaceRandomDigit(0));
    EXPECT_EQ(blocked.solution[80], empty.solution[0]);
}

// ---- help and possibilities ----

TEST(SudokuHelp, FullBoardIsLeftAlone)
{
    Sudoku sudoku(0);
    std::copy(sudoku.solution, sudoku.solution + 81, sudoku.board);
    const Sudoku before = sudoku;
    sudoku.GiveHelp(5);
    EXPECT_TRUE(std::equal(sudoku.board, sudoku.board + 81, before.board));
    sudoku.ComputePossibles();
    EXPECT_TRUE(AllZero(&sudoku.possibles[0][0], 810));
}

TEST(SudokuHelp, RevealsOnlySolutionDigitsInEmptyCells)
{
    int revealed = 0, empty = 0;
    for (uint32_t seed = 0; seed < 200; ++seed) {
        Sudoku sudoku;
        sudoku.Generate(1, seed);
        const Sudoku before = sudoku;
        sudoku.GiveHelp(seed * 7 + 1);
        EXPECT_TRUE(std::equal(sudoku.solution, sudoku.solution + 81, before.solution));
        for (int cell = 0; cell < 81; ++cell) {
            if (before.board[cell] != 0) {
                ASSERT_EQ(sudoku.board[cell], before.board[cell]);
                continue;
            }
            ++empty;
            if (sudoku.board[cell] != 0) {
                ++revealed;
                ASSERT_EQ(sudoku.board[cell], sudoku.solution[cell]);
            }
        }
    }
    // About one empty cell in ten.
    EXPECT_NEAR(static_cast<double>(revealed) / empty, 0.1, 0.02);
}

TEST(SudokuHelp, SameSeedTwiceRevealsNothingNewWhenTheFirstRevealedNothing)
{
    // A seed whose draws reveal nothing on this board draws the same numbers again.
    Sudoku sudoku;
    sudoku.Generate(0, 3);
    for (uint32_t seed = 0; seed < 1000; ++seed) {
        Sudoku copy = sudoku;
        copy.GiveHelp(seed);
        if (!std::equal(copy.board, copy.board + 81, sudoku.board))
            continue;
        copy.GiveHelp(seed);
        EXPECT_TRUE(std::equal(copy.board, copy.board + 81, sudoku.board));
        return;
    }
    FAIL() << "no seed revealed nothing";
}

TEST(SudokuPossibles, EmptyBoardAllowsEveryDigitEverywhere)
{
    Sudoku sudoku;
    sudoku.ComputePossibles();
    EXPECT_TRUE(AllZero(sudoku.possibles[0], 81));
    for (int v = 1; v <= 9; ++v)
        for (int cell = 0; cell < 81; ++cell)
            ASSERT_EQ(sudoku.possibles[v][cell], v);
}

TEST(SudokuPossibles, CellWithoutCandidatesGetsNone)
{
    Sudoku sudoku;
    LoadBoard(sudoku, "12345678. ......... ......... ......... ........9 ......... "
                      "......... ......... .........");
    sudoku.ComputePossibles();
    for (int v = 0; v <= 9; ++v)
        EXPECT_EQ(sudoku.possibles[v][8], 0) << v;
    // The scan goes on past the dead cell.
    EXPECT_EQ(sudoku.possibles[9][80], 0);
    EXPECT_EQ(sudoku.possibles[1][80], 1);
}

TEST(SudokuPossibles, FollowTheBoardAfterHelp)
{
    Sudoku sudoku;
    sudoku.Generate(0, 11);
    sudoku.ComputePossibles();
    Sudoku again = sudoku;
    again.ComputePossibles();
    EXPECT_EQ(std::memcmp(sudoku.possibles, again.possibles, sizeof sudoku.possibles), 0);

    const int cell = static_cast<int>(std::find(sudoku.board, sudoku.board + 81, 0) - sudoku.board);
    const int16_t digit = sudoku.solution[cell];
    ASSERT_EQ(sudoku.possibles[digit][cell], digit);
    sudoku.board[cell] = digit; // as Help reveals it
    sudoku.ComputePossibles();
    for (int v = 0; v <= 9; ++v)
        EXPECT_EQ(sudoku.possibles[v][cell], 0);
    const int row = cell / 9, col = cell % 9;
    for (int other = 0; other < 81; ++other) {
        const int r = other / 9, c = other % 9;
        const bool peer =
            other != cell && (r == row || c == col || (r / 3 == row / 3 && c / 3 == col / 3));
        if (peer) {
            EXPECT_EQ(sudoku.possibles[digit][other], 0) << other;
        }
    }
}

} // namespace

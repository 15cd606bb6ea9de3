#include "GridText.h"
#include "Sudokurecursionunit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

const char *const EmptyGrid = "";
const char *const ValidGrid = "123456789 456789123 789123456 214365897 365897214 "
                              "897214365 531642978 648971532 972538641";

std::unique_ptr<SudokuRecursion> Record(const std::string &text)
{
    const GridArray grid = ParseGrid(text);
    return std::make_unique<SudokuRecursion>(grid.data());
}

bool LayersAllZero(const SudokuRecursion &record)
{
    const int16_t *cells = &record.possibles[0][0];
    return std::all_of(cells, cells + 810, [](int16_t v) { return v == 0; });
}

std::string Text(const int16_t *grid) { return GridToText(grid); }

// ---- record and candidate table ----

TEST(SolverRecord, ConstructionAndLoadGiveAFreshRecord)
{
    const GridArray grid = ParseGrid("..3.5...9 .1.......");
    auto record = Record(EmptyGrid);
    record->CountSolutions();
    record->Load(grid.data());
    const SudokuRecursion fresh(grid.data());
    EXPECT_EQ(Text(record->work), Text(grid.data()));
    EXPECT_EQ(std::memcmp(record.get(), &fresh, sizeof fresh), 0);
    EXPECT_TRUE(std::all_of(record->result, record->result + 81, [](int16_t v) { return v == 0; }));
    EXPECT_TRUE(LayersAllZero(*record));
}

TEST(SolverRecord, EmptyGridAllowsEveryDigitEverywhere)
{
    auto record = Record(EmptyGrid);
    EXPECT_TRUE(record->UpdatePossibles());
    for (int v = 1; v <= 9; ++v)
        for (int cell = 0; cell < 81; ++cell)
            ASSERT_EQ(record->possibles[v][cell], v);
    EXPECT_TRUE(std::all_of(record->possibles[0], record->possibles[0] + 81,
                            [](int16_t v) { return v == 0; }));
}

TEST(SolverRecord, CompleteGridHasNoCandidatesValidOrNot)
{
    for (const std::string &grid : {std::string(ValidGrid), std::string(81, '7')}) {
        auto record = Record(grid);
        EXPECT_TRUE(record->UpdatePossibles());
        EXPECT_TRUE(LayersAllZero(*record));
    }
}

TEST(SolverRecord, DeadCellStopsTheCandidateScan)
{
    // Row 4 holds 1 to 8 around (4,4), and (0,4) holds 9.
    auto record = Record("....9.... ......... ......... ......... 1234.5678 ......... "
                         "......... ......... .........");
    EXPECT_FALSE(record->UpdatePossibles());
    EXPECT_EQ(record->possibles[5][0], 5); // before the dead cell: filled in
    EXPECT_EQ(record->possibles[9][3 * 9 + 8], 9);
    for (int cell = 5 * 9; cell < 81; ++cell) // after it: untouched
        for (int v = 0; v <= 9; ++v)
            ASSERT_EQ(record->possibles[v][cell], 0);
}

TEST(SolverRecord, ClashingGivensOnlyNarrowTheirPeers)
{
    auto record = Record("7...7.... ......... ......... ......... ......... ......... "
                         "......... ......... .........");
    EXPECT_TRUE(record->UpdatePossibles());
    EXPECT_EQ(record->possibles[7][1], 0);
    EXPECT_EQ(record->possibles[7][9 * 8 + 4], 0);
    EXPECT_EQ(record->possibles[7][9 * 8 + 8], 7);
}

TEST(SolverRecord, PlacementRuleReadsOnlyWork)
{
    auto record = Record("5........");
    const struct {
        int16_t row, col;
        bool allowed;
    } cases[] = {{0, 8, false}, {8, 0, false}, {1, 1, false},
                 {2, 2, false}, {3, 3, true},  {1, 3, true}};
    for (const auto &c : cases)
        EXPECT_EQ(record->IsAllowed(c.row, c.col, 5), c.allowed) << c.row << "," << c.col;

    auto own = Record("......... ......... ......... ......... ....5....");
    EXPECT_TRUE(own->IsAllowed(4, 4, 5));

    auto inResult = Record(EmptyGrid);
    inResult->result[0] = 5;
    EXPECT_TRUE(inResult->IsAllowed(0, 8, 5));
}

// ---- counting: every fixture holds for the plain and the pruned search ----

enum class Search { Plain, Pruned };

class Counting : public testing::TestWithParam<Search>
{
protected:
    uint16_t Count(SudokuRecursion &record, SearchStats *stats = nullptr)
    {
        return GetParam() == Search::Plain ? record.CountSolutionsPlain(stats)
                                           : record.CountSolutions(stats);
    }
};

TEST_P(Counting, CompleteGridCountsOneWithoutAChild)
{
    auto record = Record(ValidGrid);
    SearchStats stats;
    EXPECT_EQ(Count(*record, &stats), 1);
    EXPECT_EQ(stats.children, 0u);
    EXPECT_EQ(Text(record->result), Text(ParseGrid(ValidGrid).data()));
}

TEST_P(Counting, EmptyGridCountsTwoAndEndsOnTheSecondSolution)
{
    auto record = Record(EmptyGrid);
    SearchStats stats;
    EXPECT_EQ(Count(*record, &stats), 2);
    EXPECT_EQ(Text(record->result), Text(ParseGrid(ValidGrid).data()));
    if (GetParam() == Search::Plain) {
        EXPECT_EQ(stats.children, 91u);
        EXPECT_EQ(stats.deepestChain, 45);
    }
}

// Grids without a solution that end at a dead cell before any branch: the count is 0,
// no child is built, and both grids hold the input plus what propagation placed.
TEST_P(Counting, DeadCellEndsTheCountWithoutAChild)
{
    const struct {
        const char *grid;
        const char *propagated;
    } cases[] = {
        // (0,8) is dead at the first candidate update.
        {"12345678. ......... ......... ......... ........9",
         "12345678. ......... ......... ......... ........9"},
        // The cell sweep writes 9 at (0,7), after which (0,8) is dead.
        {"1234567.. ......... ......... .......8. ......... ......... ........8",
         "12345679. ......... ......... .......8. ......... ......... ........8"},
    };
    for (const auto &c : cases) {
        auto record = Record(c.grid);
        SearchStats stats;
        EXPECT_EQ(Count(*record, &stats), 0) << c.grid;
        EXPECT_EQ(stats.children, 0u) << c.grid;
        const std::string expected = Text(ParseGrid(c.propagated).data());
        EXPECT_EQ(Text(record->result), expected);
        EXPECT_EQ(Text(record->work), expected);
    }
}

TEST_P(Counting, CutOffPassesTheDeeperSumUpward)
{
    const char *grid = "...5..... ......... ......35. ...8.7.2. 7.2.9.51. ..6...... "
                       "..8.1.4.. ..4.821.5 ..7......";
    auto record = Record(grid);
    EXPECT_EQ(Count(*record), 3);
    GridArray expected = ParseGrid(grid);
    expected[0] = 1;
    EXPECT_EQ(Text(record->work), Text(expected.data()));
}

TEST_P(Counting, HardPuzzlesHaveOneSolutionKeepingTheGivens)
{
    const auto puzzles = ReadGridFile(TOP95_PATH);
    ASSERT_EQ(puzzles.size(), 95u);
    const size_t step = GetParam() == Search::Plain ? 19 : 1; // the plain search is slow
    for (size_t i = 0; i < puzzles.size(); i += step) {
        SudokuRecursion record(puzzles[i].data());
        ASSERT_EQ(Count(record), 1) << i;
        EXPECT_TRUE(IsCompleteValidGrid(record.result)) << i;
        for (int cell = 0; cell < 81; ++cell)
            if (puzzles[i][cell] != 0) {
                ASSERT_EQ(record.result[cell], puzzles[i][cell]);
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Searches, Counting, testing::Values(Search::Plain, Search::Pruned),
                         [](const testing::TestParamInfo<Search> &info) {
                             return info.param == Search::Plain ? "Plain" : "Pruned";
                         });

TEST(Propagation, CompleteGridTakesOnePass)
{
    // With E = 0 at the start of the first pass nothing is placed and the loop ends.
    auto record = Record(ValidGrid);
    std::memcpy(record->result, record->work, sizeof record->work);
    EXPECT_TRUE(record->Propagate());
    EXPECT_EQ(Text(record->result), Text(record->work));
}

TEST(Propagation, PlacesOnlyForcedDigitsIntoBothGrids)
{
    const GridArray solution = ParseGrid(ValidGrid);
    GridArray puzzle = solution;
    for (int cell = 0; cell < 81; cell += 4)
        puzzle[cell] = 0;
    SudokuRecursion record(puzzle.data());
    std::memcpy(record.result, record.work, sizeof record.work);
    EXPECT_TRUE(record.Propagate());
    EXPECT_EQ(Text(record.result), Text(record.work));
    EXPECT_EQ(Text(record.work), Text(solution.data()));
}

// A 1 at (6,0), (7,3), (0,6) and (3,7) and a 2 at (8,8): the bottom right box has no place
// for a 1 while every empty cell keeps a candidate.
const char *const DigitWithoutPlace = "......1.. ......... ......... .......1. ......... ......... "
                                      "1........ ...1..... ........2";

TEST(PrunedSearch, DigitWithoutAPlaceCountsZeroAtOnce)
{
    auto record = Record(DigitWithoutPlace);
    SearchStats stats;
    EXPECT_EQ(record->CountSolutions(&stats), 0);
    EXPECT_EQ(stats.children, 0u);

    // The answer is the grid as this level's propagation leaves it, as in the plain search.
    auto propagated = Record(DigitWithoutPlace);
    std::memcpy(propagated->result, propagated->work, sizeof propagated->work);
    propagated->Propagate();
    EXPECT_EQ(Text(record->result), Text(propagated->result));
}

// Givens that break the placement rule leave no solution, whatever else the grid holds.
const char *const ClashingGrids[] = {
    "55....... ......... ......... ......... ......... ......... ......... ......... .........",
    "7...7.... ......... ......... ......... ......... ......... ......... ......... .........",
    "3........ ......... ......... ......... ......... ......... ......... ......... 3........",
    "........9 ......... ......... ......... ......... ......... ......... ........9 .........",
};

TEST(PrunedSearch, ClashingGivensCountZeroAtOnceKeepingTheGrid)
{
    std::vector<std::string> grids(std::begin(ClashingGrids), std::end(ClashingGrids));
    grids.push_back(std::string(81, '3'));
    for (const std::string &grid : grids) {
        auto record = Record(grid);
        SearchStats stats;
        EXPECT_EQ(record->CountSolutions(&stats), 0) << grid;
        EXPECT_EQ(stats.children, 0u) << grid;
        EXPECT_EQ(Text(record->result), Text(ParseGrid(grid).data())) << grid;
    }
}

TEST(PlainSearch, CompleteGridWithARepeatedDigitCountsOne)
{
    auto record = Record(std::string(81, '3'));
    SearchStats stats;
    EXPECT_EQ(record->CountSolutionsPlain(&stats), 1);
    EXPECT_EQ(stats.children, 0u);
}

TEST(PlainSearch, ClashingGivensRunOutOfItsBudget)
{
    auto record = Record(ClashingGrids[0]);
    SearchStats stats;
    stats.childBudget = 20000;
    record->CountSolutionsPlain(&stats);
    EXPECT_TRUE(stats.exhausted);
    EXPECT_EQ(stats.children, 20000u);
}

TEST(PlainSearch, DigitWithoutAPlaceRunsOutOfItsBudget)
{
    auto record = Record(DigitWithoutPlace);
    SearchStats stats;
    stats.childBudget = 20000;
    record->CountSolutionsPlain(&stats);
    EXPECT_TRUE(stats.exhausted);
    EXPECT_EQ(stats.children, 20000u);
}

} // namespace

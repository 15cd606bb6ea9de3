#include "CandidateText.h"
#include "ExactSolver.h"
#include "GridText.h"
#include "Logic.h"
#include "Sudokuclassunit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using logic::CandidateGrid;
using logic::SolvePath;

// Walks the path again, checking that each step only places the solution's digits and only
// removes digits the solution does not hold.
void ExpectPathSound(const GridArray &puzzle, const GridArray &solution, const SolvePath &path)
{
    for (const logic::Step &step : path.steps) {
        SCOPED_TRACE(Describe(step));
        EXPECT_FALSE(step.placements.empty() && step.eliminations.empty());
        for (const logic::Placement &p : step.placements)
            EXPECT_EQ(p.digit, solution[p.cell]) << "placed at cell " << p.cell;
        for (const logic::Elimination &e : step.eliminations)
            EXPECT_NE(e.digit, solution[e.cell]) << "removed at cell " << e.cell;
        EXPECT_GE(step.rating, logic::minimumRating(step.technique));
        if (const std::optional<double> highest = logic::maximumRating(step.technique)) {
            EXPECT_LE(std::lround(step.rating * 10), std::lround(*highest * 10));
        }
    }
    (void)puzzle;
}

struct LevelCase {
    int16_t level;
    const char *name;
};

class GeneratedPuzzleTest : public testing::TestWithParam<LevelCase>
{
};

TEST_P(GeneratedPuzzleTest, StepsNeverContradictTheSolution)
{
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        Sudoku sudoku;
        sudoku.Generate(GetParam().level, seed);
        GridArray puzzle, solution;
        std::copy(sudoku.board, sudoku.board + 81, puzzle.begin());
        std::copy(sudoku.solution, sudoku.solution + 81, solution.begin());
        SCOPED_TRACE(GridToText(puzzle.data()));
        const SolvePath path = logic::solve(CandidateGrid::fromPuzzle(puzzle.data()), true);
        ExpectPathSound(puzzle, solution, path);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, GeneratedPuzzleTest,
                         testing::Values(LevelCase{0, "Easy"}, LevelCase{1, "Medium"},
                                         LevelCase{2, "Hard"}),
                         [](const testing::TestParamInfo<LevelCase> &info) {
                             return info.param.name;
                         });

struct CollectionCase {
    const char *name;
    const char *path;
    size_t size;
    logic::Scale scale;
};

class CollectionTest : public testing::TestWithParam<CollectionCase>
{
};

TEST_P(CollectionTest, StepsNeverContradictTheSolution)
{
    const std::vector<GridArray> puzzles = ReadGridFile(GetParam().path);
    ASSERT_EQ(puzzles.size(), GetParam().size);
    for (const GridArray &puzzle : puzzles) {
        SCOPED_TRACE(GridToText(puzzle.data()));
        int16_t solution[1][81];
        ASSERT_EQ(ExactSolver::CountSolutions(puzzle.data(), 2, solution), 1);
        GridArray answer;
        std::copy(solution[0], solution[0] + 81, answer.begin());
        const SolvePath path =
            logic::solve(CandidateGrid::fromPuzzle(puzzle.data()), true, GetParam().scale);
        EXPECT_TRUE(path.solved);
        ExpectPathSound(puzzle, answer, path);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Data, CollectionTest,
    testing::Values(CollectionCase{"Top95", TOP95_PATH, 95, logic::Scale::Classic},
                    CollectionCase{"SudokuExchange", EXCHANGE_PATH, 120, logic::Scale::Classic},
                    CollectionCase{"Top95Extended", TOP95_PATH, 95, logic::Scale::Extended},
                    CollectionCase{"SudokuExchangeExtended", EXCHANGE_PATH, 120,
                                   logic::Scale::Extended}),
    [](const testing::TestParamInfo<CollectionCase> &info) { return info.param.name; });

} // namespace

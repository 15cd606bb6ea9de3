#include "CandidateText.h"
#include "GridText.h"
#include "Logic.h"
#include "Sudokuclassunit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using logic::CandidateGrid;
using logic::Technique;

constexpr int TechniqueCount = static_cast<int>(Technique::AlignedTripletExclusion) + 1;

CandidateGrid Generated(int16_t level, uint32_t seed)
{
    Sudoku sudoku;
    sudoku.Generate(level, seed);
    return CandidateGrid::fromPuzzle(sudoku.board);
}

TEST(SolverTest, EachStepIsTheEasiestAvailable)
{
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        CandidateGrid grid = Generated(2, seed);
        const logic::SolvePath path = logic::solve(grid, true);
        for (const logic::Step &step : path.steps) {
            SCOPED_TRACE(Describe(step));
            for (int t = 0; t < TechniqueCount; ++t) {
                const Technique technique = static_cast<Technique>(t);
                if (logic::minimumRating(technique) >= step.rating)
                    continue;
                const std::optional<logic::Step> easier = logic::findStep(grid, {technique}, true);
                EXPECT_FALSE(easier && easier->rating < step.rating)
                    << logic::techniqueName(technique) << ": " << Describe(*easier);
            }
            logic::apply(grid, step);
        }
    }
}

TEST(SolverTest, RatingIsTheHardestStep)
{
    for (int16_t level = 0; level < 3; ++level) {
        const logic::SolvePath path = logic::solve(Generated(level, 5), true);
        ASSERT_FALSE(path.steps.empty());
        const auto hardest = std::max_element(
            path.steps.begin(), path.steps.end(),
            [](const logic::Step &a, const logic::Step &b) { return a.rating < b.rating; });
        EXPECT_DOUBLE_EQ(path.rating, hardest->rating);
        EXPECT_EQ(path.hardest, hardest->technique);
    }
}

TEST(SolverTest, GeneratedPuzzlesOfEveryLevelAreSolvedToTheEnd)
{
    for (int16_t level = 0; level < 3; ++level) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            const logic::SolvePath path = logic::solve(Generated(level, seed), true);
            EXPECT_TRUE(path.solved) << "level " << level << ", seed " << seed;
            EXPECT_GE(path.rating, 1.0);
        }
    }
}

TEST(SolverTest, ASolvedGridNeedsNoStep)
{
    const GridArray solution = ParseGrid("123456789456789123789123456214365897365897214"
                                         "897214365531642978642978531978531642");
    const CandidateGrid grid = CandidateGrid::fromPuzzle(solution.data());
    EXPECT_FALSE(logic::findStep(grid));
    const logic::SolvePath path = logic::solve(grid, true);
    EXPECT_TRUE(path.solved);
    EXPECT_TRUE(path.steps.empty());
    EXPECT_EQ(path.rating, 0);
    EXPECT_FALSE(path.hardest);
}

// Boards that break the rules reach the solver through typed grids; solving them must end.
TEST(SolverTest, ContradictoryBoardsEnd)
{
    const GridArray solution = ParseGrid("123456789456789123789123456214365897365897214"
                                         "897214365531642978642978531978531642");
    GridArray board = solution;
    for (int cell = 0; cell < 81; cell += 3)
        board[cell] = 0;
    GridArray twoFivesInRowOne = board, twoNinesInColumnNine = board;
    twoFivesInRowOne[1] = twoFivesInRowOne[4] = 5;
    twoNinesInColumnNine[5 * 9 + 8] = 9;
    for (const GridArray &clashing : {twoFivesInRowOne, twoNinesInColumnNine}) {
        const logic::SolvePath path =
            logic::solve(CandidateGrid::fromPuzzle(clashing.data()), true);
        // Each step places a cell or removes a candidate for good.
        EXPECT_LE(path.steps.size(), 81u * 10u);
    }
}

// The same four cells on 1 and 2 in the two boxes of columns 1 and 2, one with a 5 as well.
TEST(SolverTest, UniquenessIsUsedOnlyWhenKnown)
{
    std::string text;
    for (int cell = 0; cell < 81; ++cell)
        text += cell == 0 || cell == 1 || cell == 27 ? "12 " : cell == 28 ? "125 " : "123456789 ";
    logic::CandidateGridError error;
    const std::optional<CandidateGrid> grid = CandidateGrid::parse(text, error);
    ASSERT_TRUE(grid) << "refused as error " << static_cast<int>(error.kind);
    const std::vector<Technique> only = {Technique::UniqueRectangle, Technique::BugPlusOne};
    EXPECT_TRUE(logic::findStep(*grid, only, true));
    EXPECT_FALSE(logic::findStep(*grid, only, false));
    EXPECT_FALSE(logic::findStep(*grid, only));
}

// Sudoku Explainer's three numbers: ER the hardest step, EP the hardest up to the first step
// that places a digit, ED the first step.
struct PearlCase {
    const char *name;
    std::string grid;
    double er, ep, ed;
};

class PearlAndDiamondTest : public testing::TestWithParam<PearlCase>
{
};

TEST_P(PearlAndDiamondTest, FollowTheFirstSteps)
{
    logic::CandidateGridError error;
    const std::optional<CandidateGrid> grid = CandidateGrid::parse(GetParam().grid, error);
    ASSERT_TRUE(grid) << "refused as error " << static_cast<int>(error.kind);
    const logic::SolvePath path = logic::solve(*grid, true);
    EXPECT_TRUE(path.solved);
    EXPECT_DOUBLE_EQ(path.rating, GetParam().er);
    EXPECT_DOUBLE_EQ(path.pearl, GetParam().ep);
    EXPECT_DOUBLE_EQ(path.diamond, GetParam().ed);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, PearlAndDiamondTest,
    testing::Values(
        // An aligned pair exclusion (6.2) first, then chains up to 7.2 before the first digit
        // and a step of 7.5 later.
        PearlCase{"EliminationsFirst",
                  "4 5 18 289 3 1289 6 128 7 9 7 2 568 568 1568 145 1458 3 "
                  "38 1368 1368 258 7 4 25 1258 9 58 468 9 3 2568 2568 7 1456 1458 "
                  "2 468 45678 1 5689 56789 3 4569 458 1 368 35678 4 5689 56789 59 569 2 "
                  "6 2348 3458 7 1 2358 2459 2459 45 35 1234 1345 2569 2569 23569 8 7 145 "
                  "7 9 158 258 4 258 125 3 6",
                  7.5, 7.2, 6.2},
        // BUG+1 places its digit at once.
        PearlCase{"PlacementFirst",
                  "9 8 7 2 4 3 6 5 1 5 3 6 17 18 78 4 2 9 2 1 4 9 5 6 7 3 8 "
                  "1 6 9 57 2 78 3 48 45 8 2 35 156 13 4 9 7 56 4 7 35 56 38 9 1 68 2 "
                  "6 9 8 4 7 5 2 1 3 7 5 2 3 9 1 8 46 46 3 4 1 8 6 2 5 9 7",
                  5.6, 5.6, 5.6}),
    [](const testing::TestParamInfo<PearlCase> &info) { return info.param.name; });

} // namespace

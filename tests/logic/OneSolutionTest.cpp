#include "CandidateText.h"
#include "Logic.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using logic::CandidateGrid;
using logic::Technique;

std::string Effects(const logic::Step &step)
{
    std::string text;
    for (const logic::Placement &p : step.placements)
        text += (text.empty() ? "" : " ") + Name(p.cell) + "=" + std::to_string(p.digit);
    for (const logic::Elimination &e : step.eliminations)
        text += (text.empty() ? "" : " ") + Name(e.cell) + "<>" + std::to_string(e.digit);
    return text;
}

// Candidate grids typed in as they are, without their puzzle: the uniqueness techniques apply
// when the candidates themselves leave one solution. The grids are the states where the solver
// met the pattern on generated Hard puzzles.
struct CandidateCase {
    const char *name;
    std::string grid;
    bool oneSolution;
    Technique technique;
    // What the technique proves when allowed, empty when it must find nothing.
    std::string effects;
};

class OneSolutionTest : public testing::TestWithParam<CandidateCase>
{
};

TEST_P(OneSolutionTest, AllowsTheUniquenessTechniquesOnlyOnAGridOfOneSolution)
{
    const CandidateCase &c = GetParam();
    const CandidateGrid grid = Parse(c.grid);
    const bool oneSolution = logic::solutionCount(grid) == 1;
    ASSERT_EQ(oneSolution, c.oneSolution);
    const std::optional<logic::Step> step = logic::findStep(grid, {c.technique}, oneSolution);
    if (c.effects.empty()) {
        EXPECT_FALSE(step) << Describe(*step);
        return;
    }
    ASSERT_TRUE(step);
    EXPECT_EQ(Effects(*step), c.effects);
}

const std::string BugPlusOneGrid =
    "9 8 7 2 4 3 6 5 1 5 3 6 17 18 78 4 2 9 2 1 4 9 5 6 7 3 8 "
    "1 6 9 57 2 78 3 48 45 8 2 35 156 13 4 9 7 56 4 7 35 56 38 9 1 68 2 "
    "6 9 8 4 7 5 2 1 3 7 5 2 3 9 1 8 46 46 3 4 1 8 6 2 5 9 7";
const std::string RectangleType1 = "5 7 24 6 8 3 19 24 19 9 1 6 2 5 4 7 3 8 8 3 24 7 1 9 45 246 56 "
                                   "3 4 15 8 7 6 2 9 15 16 9 8 4 2 5 16 7 3 2 56 7 9 3 1 56 8 4 "
                                   "67 8 9 1 4 2 3 5 67 47 2 3 5 6 8 49 1 79 "
                                   "146 56 15 3 9 7 8 46 2";
const std::string RectangleType4 =
    "1 3 8 69 5 7 4 2 69 6 24 5 249 3 124 7 8 19 9 247 27 2468 18 1248 13 56 1356 "
    "578 9 17 3 46 58 2 46 18 2 68 3 1 46 9 5 7 468 58 16 4 28 7 258 13 9 136 "
    "4 12 9 5 12 6 8 3 7 78 5 6 478 28 3 9 1 24 3 178 127 478 9 148 6 45 245";

std::string Replaced(std::string grid, const std::string &from, const std::string &to)
{
    return grid.replace(grid.find(from), from.size(), to);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, OneSolutionTest,
    testing::Values(CandidateCase{"BugPlusOne", BugPlusOneGrid, true, Technique::BugPlusOne,
                                  "r5c4=5"},
                    // Without the 5 of r5c4 every digit has two places in each house, a pattern
                    // that never leaves one solution.
                    CandidateCase{"BugWithoutItsFive", Replaced(BugPlusOneGrid, " 156 ", " 16 "),
                                  false, Technique::BugPlusOne, ""},
                    CandidateCase{"UniqueRectangleType1", RectangleType1, true,
                                  Technique::UniqueRectangle, "r3c8<>2 r3c8<>4"},
                    // With the 6 of r3c8 gone the rectangle of 2 and 4 can swap: two solutions.
                    CandidateCase{"RectangleThatCanSwap", Replaced(RectangleType1, " 246 ", " 24 "),
                                  false, Technique::UniqueRectangle, ""},
                    CandidateCase{"UniqueRectangleType4", RectangleType4, true,
                                  Technique::UniqueRectangle, "r3c9<>1 r6c9<>1"}),
    [](const testing::TestParamInfo<CandidateCase> &info) { return info.param.name; });

// The count tells a grid the candidates leave no way to finish from one with several.
TEST(SolutionCountTest, TellsNoneOneAndSeveralApart)
{
    std::string open;
    for (int cell = 3; cell < 81; ++cell)
        open += "123456789 ";
    // r1c1 may hold only 1 or 2, which r1c2 and r1c3 hold.
    EXPECT_EQ(logic::solutionCount(Parse("12 1 2 " + open)), 0);
    EXPECT_EQ(logic::solutionCount(Parse("123456789 123456789 123456789 " + open)), 2);
    EXPECT_EQ(logic::solutionCount(Parse(BugPlusOneGrid)), 1);
}

} // namespace

#include "CandidateText.h"
#include "Chains.h"
#include "ExactSolver.h"
#include "GridText.h"
#include "Logic.h"
#include "TechniqueTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using logic::CandidateGrid;
using logic::Step;
using logic::Technique;

int CellNamed(const std::string &name) { return (name[1] - '1') * 9 + name[3] - '1'; }

// A grid whose cells all hold every digit, so that only the pattern written into it makes
// links: no cell has two candidates and no house two places for a digit unless set so.
class OpenGrid
{
public:
    OpenGrid() { std::fill(cells, cells + 81, 0x1FF); }

    // "r1c5" holds exactly the digits of digits ("23").
    OpenGrid &set(const std::string &cell, const std::string &digits)
    {
        uint16_t &mask = cells[CellNamed(cell)];
        mask = 0;
        for (char d : digits)
            mask |= 1 << (d - '1');
        return *this;
    }
    // digit leaves column (1-9) but for the cells kept.
    OpenGrid &keepInColumn(int digit, int column, const std::vector<std::string> &kept)
    {
        for (int row = 0; row < 9; ++row) {
            const int cell = row * 9 + column - 1;
            if (std::none_of(kept.begin(), kept.end(),
                             [&](const std::string &name) { return CellNamed(name) == cell; }))
                cells[cell] &= ~(1 << (digit - 1));
        }
        return *this;
    }
    // digit leaves row (1-9) but for the cells kept.
    OpenGrid &keepInRow(int digit, int row, const std::vector<std::string> &kept)
    {
        for (int column = 0; column < 9; ++column) {
            const int cell = (row - 1) * 9 + column;
            if (std::none_of(kept.begin(), kept.end(),
                             [&](const std::string &name) { return CellNamed(name) == cell; }))
                cells[cell] &= ~(1 << (digit - 1));
        }
        return *this;
    }
    CandidateGrid grid() const
    {
        std::string text;
        for (uint16_t mask : cells) {
            for (int d = 1; d <= 9; ++d) {
                if (mask >> (d - 1) & 1)
                    text += char('0' + d);
            }
            text += ' ';
        }
        return Parse(text);
    }

private:
    uint16_t cells[81];
};

// If r1c1 is 1, it is not 2, so the 2 of row 1 goes to r1c5, which then is not 3, so the 3 of
// column 5 goes to r5c5, which then is not 1, so the 1 of row 5 goes to r5c1, against r1c1. The
// links within cells all run from true to false: only a search with both kinds of links finds
// it.
CandidateGrid CellExclusionChain()
{
    return OpenGrid()
        .keepInRow(2, 1, {"r1c1", "r1c5"})
        .keepInColumn(3, 5, {"r1c5", "r5c5"})
        .keepInRow(1, 5, {"r5c1", "r5c5"})
        .grid();
}

// Four cells of two candidates, each sharing a digit with the next: a bidirectional Y-cycle.
// Eight candidates long, 0.1 more.
CandidateGrid YCycle()
{
    return OpenGrid()
        .set("r1c1", "12")
        .set("r1c5", "23")
        .set("r5c5", "34")
        .set("r5c1", "14")
        .grid();
}

// Digit 1 in columns 1 and 5 only in two places each, two of them in row 1: a skyscraper.
CandidateGrid Skyscraper()
{
    return OpenGrid()
        .keepInColumn(1, 1, {"r1c1", "r5c1"})
        .keepInColumn(1, 5, {"r1c5", "r6c5"})
        .grid();
}

// Digit 1 only twice in columns 1, 5 and 9, in rows 1, 2 and 5: an X-cycle of six cells whose
// links between them hold both ways, clearing the rest of those rows.
CandidateGrid SixCellLoop()
{
    return OpenGrid()
        .keepInColumn(1, 1, {"r1c1", "r5c1"})
        .keepInColumn(1, 5, {"r2c5", "r5c5"})
        .keepInColumn(1, 9, {"r1c9", "r2c9"})
        .grid();
}

// Three cells of two candidates whose ends both hold 1 and both see r5c1.
CandidateGrid XYChainOfThree()
{
    return OpenGrid().set("r1c1", "12").set("r1c5", "23").set("r5c5", "13").grid();
}

// Positions met on the way through top95 puzzles where the technique was the easiest step.
const char *const NishioPosition = R"(
6 179 14789 3 1789 2 5 479 89
489 5 34789 4789 6789 46789 3489 1 2
1489 2 134789 5 1789 1489 3489 34679 3689
7 4 2 6 1389 5 1389 39 389
189 169 1689 279 12379 1379 1369 5 4
3 169 5 489 189 1489 1689 2 7
2 8 4679 1 5 3679 349 3469 369
59 13679 1679 789 4 36789 2 3689 15
459 1369 1469 289 23689 3689 7 34689 15)";

const char *const ForcingChainPosition = R"(
4 8 7 3 12 12 56 9 56
59 59 3 6 48 48 2 7 1
1 2 6 57 9 57 3 8 4
7 34 5 89 348 489 1 6 2
69 13469 49 2 1346 57 8 34 57
28 1346 28 57 1346 14 57 34 9
58 45 1 48 7 6 9 2 3
3 67 89 1 28 289 4 5 67
26 4679 249 49 5 3 67 1 8)";

const char *const MultiplePosition = R"(
6 4789 2 14789 5 479 1389 179 39
1789 5789 15789 1789 169 3 1689 4 2
13789 4789 13489 14789 1469 2 1689 15679 569
4 3 5679 1579 2 8 169 1569 569
789 1 56789 34579 349 45679 2 3569 48
289 25689 5689 13459 1349 4569 7 13569 48
5 4689 134689 2 7 149 3469 69 369
279 24679 4679 3459 349 459 4569 8 1
139 49 1349 6 8 1459 3459 2 7)";

const char *const DynamicPosition = R"(
3478 6 3478 5 238 1 478 9 24
1 2 78 46 9 46 78 5 3
9 35 3458 23 238 7 1468 12468 1246
2356 4 2359 8 136 239 16 7 126
2367 39 2379 12349 1346 2349 5 1246 8
26 8 1 7 246 5 469 3 2469
348 139 3489 13469 5 3469 2 1468 7
23458 1359 234589 123469 7 23469 134689 1468 14569
2345 7 6 12349 1234 8 1349 14 1459)";

const char *const DynamicPlusPosition = R"(
6 4789 2 14789 5 479 1389 179 39
1789 5789 15789 1789 169 3 1689 4 2
13789 4789 13489 14789 1469 2 1689 1567 569
4 3 5679 1579 2 8 169 1569 569
789 1 56789 34579 349 45679 2 3569 48
289 2589 5689 13459 1349 4569 7 13569 48
5 4689 13489 2 7 149 3469 69 369
279 24679 479 3459 349 459 4569 8 1
139 49 1349 6 8 1459 3459 2 7)";

// Met on the way through the hardest puzzle (NestedChainsSolveTheHardest): dynamic forcing
// chains find nothing until pointing and claiming join them.
const char *const DynamicWithIntersectionsPosition = R"(
1 47 3458 3567 3689 5678 3489 369 2
238 9 378 4 1368 267 138 5 368
358 248 6 1235 12389 1258 7 139 3489
2468 5 1478 9 1246 3 128 1267 678
234689 126 13489 126 7 146 23589 12369 3589
2369 167 1379 8 5 126 1239 4 3679
7 18 459 1235 2348 1458 6 239 3459
456 3 145 12567 1246 9 245 8 57
4589 468 2 3567 348 45678 3459 379 1)";

// The hardest puzzle at its start: only nested forcing chains find a step.
const char *const NestedPosition = R"(
1 478 34578 3567 3689 5678 3489 369 2
238 9 378 4 12368 12678 138 5 368
23458 248 6 1235 12389 1258 7 139 3489
2468 5 1478 9 1246 3 128 1267 678
234689 12468 13489 126 7 1246 123589 12369 35689
2369 1267 1379 8 5 126 1239 4 3679
7 148 14589 1235 12348 12458 6 239 3459
456 3 145 12567 1246 9 245 8 457
45689 468 2 3567 3468 45678 3459 379 1)";

struct ChainCase {
    const char *name;
    Technique technique;
    std::function<CandidateGrid()> grid;
    double rating;
    // The step's placements ("r3c4=5") and eliminations ("r5c1<>1").
    std::vector<std::string> results;
};

void PrintTo(const ChainCase &c, std::ostream *os) { *os << c.name; }

std::vector<std::string> ResultsOf(const Step &step)
{
    std::vector<std::string> results;
    auto name = [](int cell) {
        return "r" + std::to_string(cell / 9 + 1) + "c" + std::to_string(cell % 9 + 1);
    };
    for (const logic::Placement &p : step.placements)
        results.push_back(name(p.cell) + "=" + std::to_string(p.digit));
    for (const logic::Elimination &e : step.eliminations)
        results.push_back(name(e.cell) + "<>" + std::to_string(e.digit));
    return results;
}

class ChainStepTest : public testing::TestWithParam<ChainCase>
{
};

TEST_P(ChainStepTest, FindsTheStep)
{
    const ChainCase &c = GetParam();
    const std::optional<Step> step = logic::findChainStep(c.grid(), c.technique);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->technique, c.technique);
    EXPECT_DOUBLE_EQ(step->rating, c.rating);
    EXPECT_EQ(ResultsOf(*step), c.results);
    EXPECT_FALSE(step->patternCells.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Chains, ChainStepTest,
    testing::Values(
        // Six candidates long: no length increment.
        ChainCase{"TurbotFish", Technique::XCycle, Skyscraper, 6.6, {"r5c4<>1"}},
        ChainCase{"XCycleLoop",
                  Technique::XCycle,
                  SixCellLoop,
                  6.5,
                  {"r1c2<>1", "r1c3<>1", "r1c4<>1", "r1c6<>1", "r1c7<>1", "r1c8<>1", "r2c2<>1",
                   "r2c3<>1", "r2c4<>1", "r2c6<>1", "r2c7<>1", "r2c8<>1", "r3c7<>1", "r3c8<>1",
                   "r5c2<>1", "r5c3<>1", "r5c4<>1", "r5c6<>1", "r5c7<>1", "r5c8<>1"}},
        // Eight candidates, through cells and houses both.
        ChainCase{"ForcingChainThroughBothKinds",
                  Technique::ForcingChain,
                  [] { return Parse(ForcingChainPosition); },
                  7.1,
                  {"r5c2<>4"}},
        // Eight candidates long: 0.1 more.
        ChainCase{"XYChain", Technique::XYChain, XYChainOfThree, 7.1, {"r5c1<>1"}},
        ChainCase{"ForcingChainWithCellLinksFromTrueToFalse",
                  Technique::ForcingChain,
                  CellExclusionChain,
                  7.1,
                  {"r1c1<>1"}},
        // A chain's value comes from the search that finds it: the search with both kinds of
        // links finds the skyscraper as a forcing chain at 7.0, the X-cycle search at 6.6.
        ChainCase{"ForcingChainSearchFindsXChainsToo",
                  Technique::ForcingChain,
                  Skyscraper,
                  7.0,
                  {"r5c4<>1"}},
        ChainCase{"BidirectionalYCycle",
                  Technique::XYChain,
                  YCycle,
                  6.6,
                  {"r1c2<>2", "r1c3<>2", "r1c4<>2", "r1c6<>2", "r1c7<>2", "r1c8<>2", "r1c9<>2",
                   "r2c1<>1", "r2c5<>3", "r3c1<>1", "r3c5<>3", "r4c1<>1", "r4c5<>3", "r5c2<>4",
                   "r5c3<>4", "r5c4<>4", "r5c6<>4", "r5c7<>4", "r5c8<>4", "r5c9<>4", "r6c1<>1",
                   "r6c5<>3", "r7c1<>1", "r7c5<>3", "r8c1<>1", "r8c5<>3", "r9c1<>1", "r9c5<>3"}},
        ChainCase{
            "Nishio", Technique::Nishio, [] { return Parse(NishioPosition); }, 7.6, {"r5c5<>1"}},
        ChainCase{"RegionForcingChains",
                  Technique::MultipleForcingChain,
                  [] { return Parse(MultiplePosition); },
                  8.5,
                  {"r6c2<>6"}},
        ChainCase{"CellForcingChains",
                  Technique::DynamicForcingChain,
                  [] { return Parse(DynamicPosition); },
                  8.9,
                  {"r1c5<>3"}},
        ChainCase{"DynamicOverAHouse",
                  Technique::DynamicForcingChain,
                  [] { return Parse(DynamicPlusPosition); },
                  9.0,
                  {"r7c2=6", "r8c7=6", "r2c3<>8", "r2c7<>6", "r3c7<>6", "r4c7<>6", "r7c2<>4",
                   "r7c2<>8", "r7c7<>6", "r7c8<>6", "r7c9<>6", "r8c2<>4", "r8c2<>6", "r8c2<>9",
                   "r8c7<>4", "r8c7<>5"}}),
    [](const testing::TestParamInfo<ChainCase> &info) { return info.param.name; });

// A chain's rating is its row's: the rating, the increment of its variant (a loop or an open
// chain, the level of nesting) and the length increment.
struct ChainRowCase {
    const char *name;
    Technique technique;
    std::function<CandidateGrid()> grid;
    int variant;
    int lengthTenths;
};

void PrintTo(const ChainRowCase &c, std::ostream *os) { *os << c.name; }

class ChainRowRatingTest : public testing::TestWithParam<ChainRowCase>
{
};

TEST_P(ChainRowRatingTest, IsTheRowsRatingPlusTheIncrements)
{
    const ChainRowCase &c = GetParam();
    const std::optional<Step> step = logic::findChainStep(c.grid(), c.technique);
    ASSERT_TRUE(step);
    EXPECT_EQ(logic::tenthsOf(step->rating),
              logic::ratingTenths(logic::techniqueRow(c.technique), c.variant) + c.lengthTenths);
}

INSTANTIATE_TEST_SUITE_P(
    Chains, ChainRowRatingTest,
    testing::Values(ChainRowCase{"OpenXChain", Technique::XCycle, Skyscraper, 1, 0},
                    ChainRowCase{"OpenXYChain", Technique::XYChain, XYChainOfThree, 1, 1},
                    ChainRowCase{"YCycle", Technique::XYChain, YCycle, 0, 1},
                    ChainRowCase{"DynamicForcingChains", Technique::DynamicForcingChain,
                                 [] { return Parse(DynamicPlusPosition); }, 0, 5},
                    ChainRowCase{"DynamicForcingChainsWithIntersections",
                                 Technique::DynamicForcingChain,
                                 [] { return Parse(DynamicWithIntersectionsPosition); }, 1, 7},
                    ChainRowCase{"NestedForcingChains", Technique::NestedForcingChain,
                                 [] { return Parse(NestedPosition); }, 0, 11}),
    [](const testing::TestParamInfo<ChainRowCase> &info) { return info.param.name; });

struct NothingCase {
    const char *name;
    Technique technique;
    std::function<CandidateGrid()> grid;
};

void PrintTo(const NothingCase &c, std::ostream *os) { *os << c.name; }

class ChainNothingTest : public testing::TestWithParam<NothingCase>
{
};

TEST_P(ChainNothingTest, FindsNothing)
{
    const std::optional<Step> step = logic::findChainStep(GetParam().grid(), GetParam().technique);
    EXPECT_FALSE(step) << Describe(*step);
}

INSTANTIATE_TEST_SUITE_P(
    Chains, ChainNothingTest,
    testing::Values(
        NothingCase{"XCycleWithoutOneDigitLinks", Technique::XCycle, XYChainOfThree},
        NothingCase{"XYChainWithoutTwoCandidateCells", Technique::XYChain, Skyscraper},
        NothingCase{"XCycleWhereDynamicChainsAreNeeded", Technique::XCycle,
                    [] { return Parse(DynamicPosition); }},
        NothingCase{"XYChainWhereDynamicChainsAreNeeded", Technique::XYChain,
                    [] { return Parse(DynamicPosition); }},
        NothingCase{"ForcingChainWhereDynamicChainsAreNeeded", Technique::ForcingChain,
                    [] { return Parse(DynamicPosition); }},
        NothingCase{"NishioWhereDynamicChainsAreNeeded", Technique::Nishio,
                    [] { return Parse(DynamicPosition); }},
        NothingCase{"MultipleWhereDynamicChainsAreNeeded", Technique::MultipleForcingChain,
                    [] { return Parse(DynamicPosition); }},
        // No reasoning finishes a grid of many solutions: the costliest chains are not tried.
        NothingCase{"NestedOnAGridOfManySolutions", Technique::NestedForcingChain,
                    [] { return OpenGrid().grid(); }}),
    [](const testing::TestParamInfo<NothingCase> &info) { return info.param.name; });

// Cycles and forcing chains are one rule: the lowest rated of its three searches gives the step.
TEST(ChainStepTest, TheNarrowestSearchRatesTheChain)
{
    const std::optional<Step> step = logic::findStep(Skyscraper());
    ASSERT_TRUE(step);
    EXPECT_EQ(step->technique, Technique::XCycle);
    EXPECT_DOUBLE_EQ(step->rating, 6.6);
}

// A bidirectional cycle through r2c3, r3c2, r7c2, r8c1, r8c5 and r2c5 on 8 and 6, met on the
// way through a puzzle of the exchange bank. Either way round, the 6 of r8c6 sees a true 6;
// the loop's own cells keep their other digits, as Sudoku Explainer has them, though r2c5,
// being 6 or 8, could lose its 4 and 9.
TEST(ChainStepTest, ALoopRulesOutDigitsOutsideItsCellsOnly)
{
    const GridArray puzzle = ParseGrid(
        "406001805050000030200000006800605000000020000000108003500000009030000010902800604");
    CandidateGrid grid = CandidateGrid::fromPuzzle(puzzle.data());
    std::optional<Step> step;
    while ((step = logic::findStep(grid, {}, true)) &&
           logic::techniqueFamily(step->technique) != logic::TechniqueFamily::Chains)
        logic::apply(grid, *step);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->technique, Technique::ForcingChain);
    EXPECT_DOUBLE_EQ(step->rating, 7.1);
    EXPECT_EQ(ResultsOf(*step), std::vector<std::string>{"r8c6<>6"});
    EXPECT_EQ(step->chain.form, logic::ChainReasoning::Form::Loop);
}

TEST(ChainStepTest, HoldsTheChainLinkByLink)
{
    const std::optional<Step> step = logic::findChainStep(XYChainOfThree(), Technique::XYChain);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->patternCells, (std::vector<int>{36, 40, 4, 0}));
    EXPECT_EQ(step->digits, (std::vector<int>{1, 2, 3}));

    using Reason = logic::ChainLink::Reason;
    using logic::HouseKind;
    struct Expected {
        const char *cell;
        int digit;
        bool on;
        Reason reason;
        HouseKind kind;
        int house;
    };
    const Expected links[] = {{"r5c1", 1, true, Reason::Assumed, HouseKind::Row, 0},
                              {"r5c5", 1, false, Reason::SameHouse, HouseKind::Row, 4},
                              {"r5c5", 3, true, Reason::OtherCandidate, HouseKind::Row, 0},
                              {"r1c5", 3, false, Reason::SameHouse, HouseKind::Column, 4},
                              {"r1c5", 2, true, Reason::OtherCandidate, HouseKind::Row, 0},
                              {"r1c1", 2, false, Reason::SameHouse, HouseKind::Row, 0},
                              {"r1c1", 1, true, Reason::OtherCandidate, HouseKind::Row, 0},
                              {"r5c1", 1, false, Reason::SameHouse, HouseKind::Column, 0}};
    EXPECT_EQ(step->chain.form, logic::ChainReasoning::Form::Refutation);
    ASSERT_EQ(step->chain.branches.size(), 1u);
    const std::vector<logic::ChainLink> &chain = step->chain.branches[0];
    ASSERT_EQ(chain.size(), std::size(links));
    for (size_t i = 0; i < chain.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(chain[i].cell, CellNamed(links[i].cell));
        EXPECT_EQ(chain[i].digit, links[i].digit);
        EXPECT_EQ(chain[i].on, links[i].on);
        EXPECT_EQ(chain[i].reason, links[i].reason);
        EXPECT_EQ(chain[i].house.kind, links[i].kind);
        EXPECT_EQ(chain[i].house.index, links[i].house);
    }
}

// Sudoku Explainer's increments: from complexity 7, each threshold of 4, 6, 8, 12, 16, 24, 32,
// 48, ... passed by the length (complexity - 2) adds 0.1.
struct LengthCase {
    int complexity;
    int tenths;
};

class ChainLengthTest : public testing::TestWithParam<LengthCase>
{
};

TEST_P(ChainLengthTest, AddsTenthsByThreshold)
{
    EXPECT_EQ(logic::chains::lengthIncrement(GetParam().complexity), GetParam().tenths);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, ChainLengthTest,
                         testing::Values(LengthCase{4, 0}, LengthCase{6, 0}, LengthCase{7, 1},
                                         LengthCase{8, 1}, LengthCase{9, 2}, LengthCase{10, 2},
                                         LengthCase{11, 3}, LengthCase{14, 3}, LengthCase{15, 4},
                                         LengthCase{18, 4}, LengthCase{19, 5}, LengthCase{26, 5},
                                         LengthCase{27, 6}, LengthCase{34, 6}, LengthCase{35, 7},
                                         LengthCase{50, 7}, LengthCase{51, 8}, LengthCase{66, 8},
                                         LengthCase{67, 9}));

bool InHouse(int cell, logic::House house)
{
    switch (house.kind) {
    case logic::HouseKind::Row:
        return cell / 9 == house.index;
    case logic::HouseKind::Column:
        return cell % 9 == house.index;
    case logic::HouseKind::Box:
        return cell / 27 * 3 + cell % 9 / 3 == house.index;
    }
    return false;
}

// Each link follows from the one before it as its reason says, and each branch ends where its
// form says: a window words the chain from these links alone.
void ExpectLinksHold(const Step &step)
{
    using Form = logic::ChainReasoning::Form;
    using Reason = logic::ChainLink::Reason;
    const logic::ChainReasoning &reasoning = step.chain;
    ASSERT_FALSE(reasoning.branches.empty());
    for (const std::vector<logic::ChainLink> &branch : reasoning.branches) {
        ASSERT_GE(branch.size(), 2u);
        EXPECT_EQ(branch.front().reason, Reason::Assumed);
        for (size_t i = 1; i < branch.size(); ++i) {
            const logic::ChainLink &before = branch[i - 1], &link = branch[i];
            SCOPED_TRACE(i);
            const bool sameCell = before.cell == link.cell && before.digit != link.digit;
            const bool sameDigit = before.cell != link.cell && before.digit == link.digit &&
                                   InHouse(before.cell, link.house) &&
                                   InHouse(link.cell, link.house);
            switch (link.reason) {
            case Reason::SameCell:
                EXPECT_TRUE(before.on && !link.on && sameCell);
                break;
            case Reason::SameHouse:
                EXPECT_TRUE(before.on && !link.on && sameDigit);
                break;
            case Reason::OtherCandidate:
                EXPECT_TRUE(!before.on && link.on && sameCell);
                break;
            case Reason::OtherPlace:
                EXPECT_TRUE(!before.on && link.on && sameDigit);
                break;
            case Reason::LastPlace:
            case Reason::Confined:
                EXPECT_TRUE(InHouse(link.cell, link.house));
                break;
            case Reason::LastCandidate:
            case Reason::Contradiction:
                break;
            case Reason::Assumed:
                ADD_FAILURE() << "a second assumption in one branch";
                break;
            }
        }
    }
    const logic::ChainLink &start = reasoning.branches[0].front(),
                           &end = reasoning.branches[0].back();
    const auto same = [](const logic::ChainLink &a, const logic::ChainLink &b) {
        return a.cell == b.cell && a.digit == b.digit && a.on == b.on;
    };
    switch (reasoning.form) {
    case Form::Loop:
        EXPECT_TRUE(same(start, end));
        break;
    case Form::Refutation:
        EXPECT_TRUE(start.cell == end.cell && start.digit == end.digit && start.on != end.on);
        break;
    case Form::Contradiction: {
        ASSERT_EQ(reasoning.branches.size(), 2u);
        const logic::ChainLink &other = reasoning.branches[1].back();
        EXPECT_TRUE(end.cell == other.cell && end.digit == other.digit && end.on != other.on);
        break;
    }
    case Form::EveryCase:
        for (const std::vector<logic::ChainLink> &branch : reasoning.branches)
            EXPECT_TRUE(same(branch.back(), end));
        EXPECT_GE(reasoning.branches.size(), 2u);
        break;
    }
}

// Every chain technique, tried wherever the easiest step of a top95 puzzle is a chain, only
// removes digits the solution does not hold and only places the solution's, and its links hold
// together; and every top95 puzzle is solved to the end.
TEST(ChainSoundnessTest, Top95)
{
    const std::vector<GridArray> puzzles = ReadGridFile(TOP95_PATH);
    ASSERT_EQ(puzzles.size(), 95u);
    for (const GridArray &puzzle : puzzles) {
        SCOPED_TRACE(GridToText(puzzle.data()));
        int16_t solution[1][81];
        ASSERT_EQ(ExactSolver::CountSolutions(puzzle.data(), 2, solution), 1);
        CandidateGrid grid = CandidateGrid::fromPuzzle(puzzle.data());
        int chainStates = 0;
        while (std::optional<Step> step = logic::findStep(grid, {}, true)) {
            for (int t = int(Technique::XCycle);
                 step->technique >= Technique::XCycle && chainStates < 3 &&
                 t <= int(Technique::DynamicForcingChain);
                 ++t) {
                const std::optional<Step> chain = logic::findChainStep(grid, Technique(t));
                if (!chain)
                    continue;
                SCOPED_TRACE(Describe(*chain));
                for (const logic::Placement &p : chain->placements)
                    EXPECT_EQ(p.digit, solution[0][p.cell]);
                for (const logic::Elimination &e : chain->eliminations)
                    EXPECT_NE(e.digit, solution[0][e.cell]);
                EXPECT_GE(chain->rating, logic::minimumRating(chain->technique));
                ExpectLinksHold(*chain);
            }
            chainStates += step->technique >= Technique::XCycle;
            logic::apply(grid, *step);
        }
        EXPECT_TRUE(grid.solved());
    }
}

// Among the hardest known puzzles: only nested forcing chains solve it.
TEST(ChainSoundnessTest, NestedChainsSolveTheHardest)
{
    const GridArray puzzle = ParseGrid(
        "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1");
    int16_t solution[1][81];
    ASSERT_EQ(ExactSolver::CountSolutions(puzzle.data(), 2, solution), 1);
    const logic::SolvePath path = logic::solve(CandidateGrid::fromPuzzle(puzzle.data()), true);
    EXPECT_TRUE(path.solved);
    EXPECT_EQ(path.hardest, Technique::NestedForcingChain);
    EXPECT_GE(path.rating, 9.5);
    for (const Step &step : path.steps) {
        for (const logic::Placement &p : step.placements)
            EXPECT_EQ(p.digit, solution[0][p.cell]) << Describe(step);
        for (const logic::Elimination &e : step.eliminations)
            EXPECT_NE(e.digit, solution[0][e.cell]) << Describe(step);
    }
}

} // namespace

/*
 * Pins down the English text that explains a solving step to a player. Small helpers build Step
 * values from rows, columns and boxes counted from 1; the tables pair each step with its exact
 * text, which StepExplanation::sentence gives for the short form and StepExplanation::reasoning
 * for a chain told link by link. Two further tests run through the whole Technique enumeration, to
 * check which techniques are worded as chains and that their names differ. The steps are made by
 * hand and come from no real grid, so the tests cover wording and not solving.
 */
#include "StepExplanation.h"

#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

using logic::House;
using logic::HouseKind;
using logic::Step;
using logic::Technique;

namespace {

// Turns a row and column counted from 1 into a cell index from 0 to 80, going along the rows:
// cellAt(5, 7) is 4 * 9 + 6 = 42.
constexpr int cellAt(int row, int column) { return (row - 1) * 9 + column - 1; }
// Houses are also stored from 0, so row(5) holds index 4 and must still be worded as row 5.
House row(int number) { return {HouseKind::Row, number - 1}; }
House column(int number) { return {HouseKind::Column, number - 1}; }
// Boxes count from left to right and then downwards: box 4 holds r4c1, box 7 holds r9c1 and box 9
// holds r7c7.
House box(int number) { return {HouseKind::Box, number - 1}; }

// Builds a step without a chain; a part the technique does not use is passed as {}. The order
// within a list matters, because the wording gives the entries their roles by position. The unique
// rectangle passes the digits {2, 8, 5}, and the first two are named as the deadly pattern. The
// aligned pair passes five cells: the first two are the pair, the other three the cells they see.
Step step(Technique technique, std::vector<int> pattern, std::vector<int> digits,
          std::vector<House> houses, std::vector<logic::Placement> placements,
          std::vector<logic::Elimination> eliminations)
{
    // Members not set below, the chain among them, keep their defaults.
    Step s;
    s.technique = technique;
    s.patternCells = std::move(pattern);
    s.digits = std::move(digits);
    s.houses = std::move(houses);
    // Placements and eliminations are both pairs of cell and digit, so only the list they are in
    // tells whether the digit goes in or is ruled out.
    s.placements = std::move(placements);
    s.eliminations = std::move(eliminations);
    return s;
}

} // namespace

// Used by two suites. The first compares the text with the short sentence, the second with the
// full reasoning, so here it may run over several lines.
struct Wording {
    const char *name;
    Step step;
    const char *sentence;
};

// googletest prints a parameter through this operator. It has to be in the same namespace as
// Wording to be found, and it keeps failure messages down to the case name.
std::ostream &operator<<(std::ostream &out, const Wording &w) { return out << w.name; }

class StepWordingTest : public ::testing::TestWithParam<Wording>
{
};

// Each sentence names the houses and cells the way a player counts them, from 1, and says
// what follows from the pattern: the placement, or the digits ruled out and where.
TEST_P(StepWordingTest, SaysWhereWhyAndWhatFollows)
{
    // The whole text is compared, so a changed comma or space in the wording fails here too.
    EXPECT_EQ(StepExplanation::sentence(GetParam().step).toStdString(), GetParam().sentence);
}

// Eliminations are grouped in one of two ways. The naked pair goes digit by digit: r2c3 loses 2
// and 7 and r2c9 loses 7, so the 2 gets one cell and the 7 gets two. The hidden pair goes cell by
// cell: r7c7 loses 3, 6 and 9, then r8c8 loses 9. A digit ruled out in a single cell has that cell
// spelled out, as in row 9, column 8; with several cells the short form is used. The direct hidden
// pair has both a placement and an elimination, and only the placement is told.
INSTANTIATE_TEST_SUITE_P(
    Techniques, StepWordingTest,
    ::testing::Values(
        Wording{"FullHouse",
                step(Technique::FullHouse, {cellAt(5, 7)}, {3}, {row(5)}, {{cellAt(5, 7), 3}}, {}),
                "In row 5 only row 5, column 7 is empty, so it takes the missing 3."},
        Wording{"HiddenSingleInAColumn",
                step(Technique::HiddenSingleLine, {cellAt(9, 2)}, {4}, {column(2)},
                     {{cellAt(9, 2), 4}}, {}),
                "In column 2 the 4 fits only in row 9, column 2."},
        Wording{"NakedSingle",
                step(Technique::NakedSingle, {cellAt(1, 6)}, {9}, {}, {{cellAt(1, 6), 9}}, {}),
                "Only the 9 is left for row 1, column 6: every other digit is in its row, column "
                "or box, or has been ruled out there."},
        Wording{"Claiming",
                step(Technique::Claiming, {cellAt(4, 1), cellAt(4, 3)}, {8}, {row(4), box(4)}, {},
                     {{cellAt(5, 2), 8}, {cellAt(6, 1), 8}, {cellAt(6, 3), 8}}),
                "In row 4 the 8 fits only in box 4, so the 8 is ruled out in r5c2, r6c1 and "
                "r6c3."},
        Wording{"NakedPairRulesOutDigitByDigit",
                step(Technique::NakedPair, {cellAt(2, 1), cellAt(2, 5)}, {2, 7}, {row(2)}, {},
                     {{cellAt(2, 3), 2}, {cellAt(2, 3), 7}, {cellAt(2, 9), 7}}),
                "In row 2 the cells r2c1 and r2c5 hold only the digits 2 and 7 between them, so "
                "the 2 is ruled out in row 2, column 3; the 7 is ruled out in r2c3 and r2c9."},
        Wording{"HiddenPairRulesOutCellByCell",
                step(Technique::HiddenPair, {cellAt(7, 7), cellAt(8, 8)}, {1, 5}, {box(9)}, {},
                     {{cellAt(7, 7), 3}, {cellAt(7, 7), 6}, {cellAt(7, 7), 9}, {cellAt(8, 8), 9}}),
                "In box 9 the digits 1 and 5 fit only in the cells r7c7 and r8c8, so row 7, "
                "column 7 cannot hold 3, 6 and 9; row 8, column 8 cannot hold 9."},
        Wording{"DirectHiddenPair",
                step(Technique::DirectHiddenPair, {cellAt(3, 4), cellAt(3, 6)}, {4, 6}, {row(3)},
                     {{cellAt(3, 8), 2}}, {{cellAt(3, 4), 2}}),
                "In row 3 the digits 4 and 6 fit only in the cells r3c4 and r3c6, so the 2 fits "
                "only in row 3, column 8."},
        Wording{"XWing",
                step(Technique::XWing, {cellAt(2, 3), cellAt(2, 8), cellAt(6, 3), cellAt(6, 8)},
                     {5}, {row(2), row(6), column(3), column(8)}, {}, {{cellAt(9, 8), 5}}),
                "In rows 2 and 6 the 5 fits only in columns 3 and 8, so the 5 is ruled out in "
                "row 9, column 8."},
        Wording{"XYWing",
                step(Technique::XYWing, {cellAt(1, 1), cellAt(1, 5), cellAt(3, 2)}, {3}, {}, {},
                     {{cellAt(3, 5), 3}}),
                "Whichever digit row 1, column 1 takes, one of the cells r1c5 and r3c2 holds the "
                "3, so the 3 is ruled out in row 3, column 5."},
        Wording{"UniqueRectangleWithAnExtraDigit",
                step(Technique::UniqueRectangle,
                     {cellAt(1, 1), cellAt(1, 4), cellAt(4, 4), cellAt(4, 1)}, {2, 8, 5}, {}, {},
                     {{cellAt(4, 2), 5}}),
                "Otherwise the cells r1c1, r1c4, r4c4 and r4c1 would form a deadly pattern of 2 "
                "and 8 and the puzzle would have two solutions, so the 5 is ruled out in row 4, "
                "column 2."},
        Wording{"BugPlusOne",
                step(Technique::BugPlusOne, {cellAt(5, 5)}, {6}, {}, {{cellAt(5, 5), 6}}, {}),
                "Every open cell but row 5, column 5 has only two candidates, so it takes the 6: "
                "without it the puzzle would have two solutions."},
        Wording{"AlignedPairExclusionNamesTheCellsItsBaseSees",
                step(Technique::AlignedPairExclusion,
                     {cellAt(7, 7), cellAt(9, 7), cellAt(3, 7), cellAt(6, 7), cellAt(7, 9)}, {5},
                     {}, {}, {{cellAt(9, 7), 5}}),
                "Whatever digits r7c7 and r9c7 take, they may not repeat one in a house they "
                "share nor take every candidate of a cell they all see (r3c7, r6c7 and r7c9), so "
                "the 5 is ruled out in row 9, column 7."},
        Wording{"BugTypeTwo",
                step(Technique::BugType2, {cellAt(2, 2), cellAt(2, 7)}, {4}, {}, {},
                     {{cellAt(2, 5), 4}}),
                "Without their extra candidates the cells r2c2 and r2c7 would leave every open "
                "cell two candidates and every digit two places in each house, a pattern that "
                "never has one solution, so the 4 is ruled out in row 2, column 5."},
        Wording{"TwoStringKite",
                step(Technique::TurbotFish,
                     {cellAt(9, 9), cellAt(9, 1), cellAt(8, 3), cellAt(1, 3)}, {9},
                     {row(9), column(3), box(7)}, {}, {{cellAt(1, 9), 9}}),
                "In each of row 9 and column 3 the 9 has two places, or two groups of places in "
                "a line, linked end to end through box 7: one end of the chain or the other "
                "holds the 9, so the 9 is ruled out in row 1, column 9."},
        Wording{"XLoopClosedByAThirdHouse",
                step(Technique::ThreeStrongLinks,
                     {cellAt(1, 1), cellAt(8, 1), cellAt(9, 3), cellAt(6, 3), cellAt(6, 9),
                      cellAt(1, 9)},
                     {3}, {column(1), column(3), column(9), box(7), row(6), row(1)}, {},
                     {{cellAt(1, 5), 3}, {cellAt(9, 2), 3}}),
                "In each of column 1, column 3 and column 9 the 3 has two places, or two groups "
                "of places in a line, linked into a loop through box 7, row 6 and row 1: the 3 "
                "holds every other place around it, so the 3 is ruled out in r1c5 and r9c2."},
        Wording{"WXYZWing",
                step(Technique::WXYZWing, {cellAt(1, 1), cellAt(1, 2), cellAt(1, 3), cellAt(4, 2)},
                     {1, 2, 3, 4}, {}, {}, {{cellAt(4, 3), 4}}),
                "The cells r1c1, r1c2 and r1c3 hold only the digits 1, 2, 3 and 4, one more than "
                "there are cells, and r4c2 holds two of them: one is among the cells only where "
                "they see r4c2, so it is in r4c2 or among them but not both, which leaves the "
                "other in r4c2 or among them, so the 4 is ruled out in row 4, column 3."},
        Wording{"XCycle",
                step(Technique::XCycle, {cellAt(1, 1), cellAt(1, 9), cellAt(9, 9)}, {4}, {}, {},
                     {{cellAt(9, 1), 4}}),
                "A chain through r1c1, r1c9 and r9c9 shows that the 4 is ruled out in row 9, "
                "column 1."}),
    [](const ::testing::TestParamInfo<Wording> &info) { return std::string(info.param.name); });

// The chain techniques, and only they, are worded as a chain through their cells; every other
// technique says why its pattern holds.
TEST(ChainWordingTest, OnlyTheChainTechniquesAreWordedAsChains)
{
    // The expected set is kept by hand: a new technique that is worded as a chain must be added
    // here, or the loop below fails for it.
    const std::vector<Technique> chains = {Technique::XCycle,
                                           Technique::XYChain,
                                           Technique::ForcingChain,
                                           Technique::Nishio,
                                           Technique::MultipleForcingChain,
                                           Technique::DynamicForcingChain,
                                           Technique::NestedForcingChain};
    // Relies on TUVWXYZWing being the last enumerator and on the values running from 0 without
    // gaps. A technique added after it would not be reached until this line names the new last
    // one.
    const int count = static_cast<int>(Technique::TUVWXYZWing) + 1;
    for (int i = 0; i < count; ++i) {
        const auto technique = static_cast<Technique>(i);
        // Every technique gets the same small step of two cells, one digit, one house and one
        // elimination, even those whose real steps carry more, such as the X-Wing with its four
        // houses. The sentence must therefore cope with short lists.
        const Step eliminating =
            step(technique, {cellAt(1, 1), cellAt(1, 9)}, {4}, {row(1)}, {}, {{cellAt(9, 1), 4}});
        const bool chain = std::find(chains.begin(), chains.end(), technique) != chains.end();
        // Comparing with the flag checks both directions: a chain technique without the opening
        // fails, and so does any other technique that has it.
        EXPECT_EQ(StepExplanation::sentence(eliminating).startsWith("A chain through"), chain)
            << StepExplanation::techniqueName(technique).toStdString();
    }
}

// A player tells the techniques apart by their names; only the two hidden singles, in a box
// and in a line, share one.
TEST(TechniqueNameTest, EveryTechniqueHasANameOfItsOwn)
{
    QSet<QString> names;
    const int count = static_cast<int>(Technique::TUVWXYZWing) + 1;
    for (int i = 0; i < count; ++i) {
        const QString name = StepExplanation::techniqueName(static_cast<Technique>(i));
        // Prints the number, since an empty name could not tell which technique failed.
        EXPECT_FALSE(name.isEmpty()) << i;
        names.insert(name);
    }
    // The set keeps equal names once, so one shared pair leaves count - 1. A second shared name
    // would make it smaller still.
    EXPECT_EQ(names.size(), count - 1);
    // The size alone does not say which two techniques share a name; this line does.
    EXPECT_EQ(StepExplanation::techniqueName(Technique::HiddenSingleBox),
              StepExplanation::techniqueName(Technique::HiddenSingleLine));
}

namespace {

using Reason = logic::ChainLink::Reason;
using Form = logic::ChainReasoning::Form;

// A link saying that the cell holds the digit. The reason defaults to Assumed, because a branch
// starts from an assumption. The house matters only for reasons that name one, such as OtherPlace
// with column(9), worded as the other place for 4 in column 9; for the rest it stays at its
// default.
logic::ChainLink on(int rowNumber, int col, int digit, Reason reason = Reason::Assumed,
                    House house = {})
{
    return {cellAt(rowNumber, col), digit, true, reason, house};
}
// A link saying that the cell does not hold the digit. Here the reason has no default, so a branch
// that starts from such a link has to say Assumed itself, as the case for both values of a
// candidate does.
logic::ChainLink off(int rowNumber, int col, int digit, Reason reason, House house = {})
{
    return {cellAt(rowNumber, col), digit, false, reason, house};
}

// Builds a step whose content is in its chain, one inner vector for each branch. Pattern cells and
// digits stay empty, so the reasoning has to take its cells and digits from the links. Houses come
// last and are optional: only the case on places in a house passes one, to open with "In row 6 the
// 8 goes in".
Step chainStep(Technique technique, Form form, std::vector<std::vector<logic::ChainLink>> branches,
               std::vector<logic::Placement> placements,
               std::vector<logic::Elimination> eliminations, std::vector<House> houses = {})
{
    Step s =
        step(technique, {}, {}, std::move(houses), std::move(placements), std::move(eliminations));
    // Set afterwards, since step has no parameter for the chain.
    s.chain = {form, std::move(branches)};
    return s;
}

} // namespace

class ChainWordingTest : public ::testing::TestWithParam<Wording>
{
};

// A chain is told link by link, a line each, every link with why it follows from the one
// before, and ends with what it proves.
TEST_P(ChainWordingTest, TellsEachLinkWithItsReason)
{
    // The line breaks are part of the text. The link after an assumption begins with "then" and
    // later ones with "so"; a semicolon ends a branch that another one follows, and a colon comes
    // before the conclusion.
    EXPECT_EQ(StepExplanation::reasoning(GetParam().step).toStdString(), GetParam().sentence);
}

// The form decides how branches are joined. A loop repeats its first link at the end, and its on
// and off cells become the two alternatives: r1c1 with r9c9, or r1c9 with r9c1. A contradiction
// has two branches from one assumption, told once, that end with r4c8 being 6 and not being 6. For
// every case, the first links set the opening: one cell with different digits, one digit in
// different cells of a house, or one candidate on and off. When the step has a second elimination,
// it follows in brackets after the first.
INSTANTIATE_TEST_SUITE_P(
    Forms, ChainWordingTest,
    ::testing::Values(
        Wording{"Refutation",
                chainStep(Technique::XYChain, Form::Refutation,
                          {{on(5, 1, 1), off(5, 5, 1, Reason::SameHouse, row(5)),
                            on(5, 5, 3, Reason::OtherCandidate), off(5, 1, 3, Reason::SameCell)}},
                          {}, {{cellAt(5, 1), 1}}),
                "If r5c1 is 1,\n"
                "then r5c5 is not 1 (same row),\n"
                "so r5c5 is 3 (the other candidate of its cell),\n"
                "so r5c1 is not 3 (same cell):\n"
                "r5c1 cannot be 3."},
        Wording{"Loop",
                chainStep(Technique::XCycle, Form::Loop,
                          {{on(1, 1, 4), off(1, 9, 4, Reason::SameHouse, row(1)),
                            on(9, 9, 4, Reason::OtherPlace, column(9)),
                            off(9, 1, 4, Reason::SameHouse, row(9)),
                            on(1, 1, 4, Reason::OtherPlace, column(1))}},
                          {}, {{cellAt(1, 3), 4}, {cellAt(9, 3), 4}}),
                "If r1c1 is 4,\n"
                "then r1c9 is not 4 (same row),\n"
                "so r9c9 is 4 (the other place for 4 in column 9),\n"
                "so r9c1 is not 4 (same row),\n"
                "so r1c1 is 4 (the other place for 4 in column 1):\n"
                "this loop holds both ways, so either r1c1 is 4 and r9c9 is 4, or r1c9 is 4 and "
                "r9c1 is 4; both ways r1c3 and r9c3 cannot be 4."},
        Wording{"Contradiction",
                chainStep(Technique::DynamicForcingChain, Form::Contradiction,
                          {{on(2, 2, 6), off(2, 8, 6, Reason::SameHouse, row(2)),
                            on(4, 8, 6, Reason::LastPlace, column(8))},
                           {on(2, 2, 6), off(4, 2, 6, Reason::SameHouse, column(2)),
                            off(4, 8, 6, Reason::Confined, box(6))}},
                          {}, {{cellAt(2, 2), 6}}),
                "If r2c2 is 6,\n"
                "then r2c8 is not 6 (same row),\n"
                "so r4c8 is 6 (the last place for 6 in column 8);\n"
                "but also r4c2 is not 6 (same column),\n"
                "so r4c8 is not 6 (the 6 of box 6 is confined next to it):\n"
                "a contradiction, so r2c2 cannot be 6."},
        Wording{"DigitsOfACell",
                chainStep(Technique::MultipleForcingChain, Form::EveryCase,
                          {{on(3, 3, 1), off(3, 7, 1, Reason::SameHouse, row(3))},
                           {on(3, 3, 7), on(3, 7, 1, Reason::LastCandidate)}},
                          {}, {{cellAt(3, 7), 1}}),
                "r3c3 holds 1 or 7.\n"
                "If it is 1,\n"
                "then r3c7 is not 1 (same row);\n"
                "if it is 7,\n"
                "then r3c7 is 1 (its last candidate):\n"
                "either way r3c7 cannot be 1."},
        Wording{"PlacesInAHouse",
                chainStep(Technique::NestedForcingChain, Form::EveryCase,
                          {{on(6, 1, 8), off(6, 5, 2, Reason::Contradiction)},
                           {on(6, 4, 8), off(6, 5, 2, Reason::SameCell)}},
                          {}, {{cellAt(6, 5), 2}, {cellAt(7, 5), 2}}, {row(6)}),
                "In row 6 the 8 goes in r6c1 or r6c4.\n"
                "If in r6c1,\n"
                "then r6c5 is not 2 (2 there would lead to a contradiction);\n"
                "if in r6c4,\n"
                "then r6c5 is not 2 (same cell):\n"
                "either way r6c5 cannot be 2 (and likewise r7c5 cannot be 2)."},
        Wording{"BothValuesOfACandidate",
                chainStep(Technique::DynamicForcingChain, Form::EveryCase,
                          {{on(1, 1, 5), on(1, 2, 9, Reason::OtherPlace, box(1))},
                           {off(1, 1, 5, Reason::Assumed), on(1, 2, 9, Reason::LastPlace, row(1))}},
                          {{cellAt(1, 2), 9}}, {}),
                "If r1c1 is 5,\n"
                "then r1c2 is 9 (the other place for 9 in box 1);\n"
                "if r1c1 is not 5,\n"
                "then r1c2 is 9 (the last place for 9 in row 1):\n"
                "either way r1c2 must be 9."}),
    [](const ::testing::TestParamInfo<Wording> &info) { return std::string(info.param.name); });

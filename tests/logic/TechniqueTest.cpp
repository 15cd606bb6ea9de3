#include "CandidateText.h"
#include "Logic.h"
#include "TechniqueTable.h"

#include <gtest/gtest.h>

#include <cctype>

#include <string>
#include <vector>

namespace {

using logic::CandidateGrid;
using logic::Technique;

int CellAt(const std::string &text, size_t &pos)
{
    const int row = text[pos + 1] - '1', column = text[pos + 3] - '1';
    pos += 4;
    return row * 9 + column;
}

// A candidate grid in the exchange format, or written as changes to a grid whose 81 cells
// are open with every digit: "r1c1=12" sets a cell's candidates, "-7b1" takes 7 from box 1
// (r row, c column, b box), "-7r2c3" from one cell, "+7r2c3" gives it back.
CandidateGrid Build(const std::string &changes)
{
    if (std::isdigit(static_cast<unsigned char>(changes[0])))
        return Parse(changes);
    uint16_t cells[81];
    std::fill(cells, cells + 81, 0x1FF);
    size_t pos = 0;
    while (pos < changes.size()) {
        if (changes[pos] == ' ') {
            ++pos;
            continue;
        }
        if (changes[pos] == 'r' && changes[pos + 4] == '=') {
            const int cell = CellAt(changes, pos);
            cells[cell] = 0;
            for (++pos; pos < changes.size() && changes[pos] != ' '; ++pos)
                cells[cell] |= 1 << (changes[pos] - '1');
            continue;
        }
        const bool add = changes[pos] == '+';
        const uint16_t bit = 1 << (changes[pos + 1] - '1');
        pos += 2;
        std::vector<int> targets;
        if (pos + 3 < changes.size() && changes[pos] == 'r' && changes[pos + 2] == 'c') {
            targets.push_back(CellAt(changes, pos));
        } else {
            const char kind = changes[pos];
            const int index = changes[pos + 1] - '1';
            pos += 2;
            for (int cell = 0; cell < 81; ++cell) {
                const int row = cell / 9, column = cell % 9;
                if ((kind == 'r' && row == index) || (kind == 'c' && column == index) ||
                    (kind == 'b' && row / 3 * 3 + column / 3 == index))
                    targets.push_back(cell);
            }
        }
        for (int cell : targets)
            cells[cell] = add ? cells[cell] | bit : cells[cell] & ~bit;
    }
    std::string text;
    for (uint16_t digits : cells) {
        for (int d = 1; d <= 9; ++d)
            if (digits >> (d - 1) & 1)
                text += static_cast<char>('0' + d);
        text += ' ';
    }
    return Parse(text);
}

std::string Placements(const logic::Step &step)
{
    std::string text;
    for (const logic::Placement &p : step.placements)
        text += (text.empty() ? "" : " ") + Name(p.cell) + "=" + std::to_string(p.digit);
    return text;
}

std::string Eliminations(const logic::Step &step)
{
    std::string text;
    for (const logic::Elimination &e : step.eliminations)
        text += (text.empty() ? "" : " ") + Name(e.cell) + "<>" + std::to_string(e.digit);
    return text;
}

struct TechniqueCase {
    const char *name;
    Technique technique;
    std::string grid;
    // Both empty when the technique must find nothing.
    std::string placements;
    std::string eliminations;
    double rating = 0;
};

class TechniqueTest : public testing::TestWithParam<TechniqueCase>
{
};

TEST_P(TechniqueTest, FindsTheExpectedStep)
{
    const TechniqueCase &c = GetParam();
    const std::optional<logic::Step> step = logic::findStep(Build(c.grid), {c.technique}, true);
    if (c.placements.empty() && c.eliminations.empty()) {
        EXPECT_FALSE(step) << Describe(*step);
        return;
    }
    ASSERT_TRUE(step);
    EXPECT_EQ(step->technique, c.technique);
    EXPECT_EQ(Placements(*step), c.placements);
    EXPECT_EQ(Eliminations(*step), c.eliminations);
    EXPECT_DOUBLE_EQ(step->rating, c.rating);
    EXPECT_FALSE(step->patternCells.empty());
    EXPECT_FALSE(step->digits.empty());
}

TEST(ExplanationTest, NamesTheHouseTheDigitAndTheCell)
{
    const std::optional<logic::Step> step =
        logic::findStep(Build("-7b5 +7r5c6"), {Technique::HiddenSingleBox});
    ASSERT_TRUE(step);
    EXPECT_EQ(step->digits, std::vector<int>{7});
    EXPECT_EQ(step->patternCells, std::vector<int>{41});
    EXPECT_EQ(step->houses.size(), 1u);
    EXPECT_EQ(step->houses[0].kind, logic::HouseKind::Box);
    EXPECT_EQ(step->houses[0].index, 4);
}

const std::string HiddenPair = "r1c1=1234 r1c2=1256 -1r1 -2r1 +1r1c1 +1r1c2 +2r1c1 +2r1c2";
const std::string HiddenTriple = "r1c1=1245 r1c2=1236 r1c3=2378 -1r1 -2r1 -3r1 +1r1c1 +1r1c2 "
                                 "+2r1c1 +2r1c2 +2r1c3 +3r1c2 +3r1c3";
const std::string Pointing = "-7b1 +7r1c1 +7r1c2";
const std::string Claiming = "-3r4 +3r4c1 +3r4c2";
const std::string Rectangle = "r1c1=12 r1c2=12 ";
// Every open cell has two candidates but row 9, column 4, which ends it.
const std::string Bug = "9 8 5 7 6 3 1 4 2  6 7 3 14 14 2 5 9 8  1 2 4 9 5 8 3 6 7 "
                        "2 5 6 3 14 14 8 7 9  8 1 9 2 7 5 46 3 46  4 3 7 8 9 6 2 1 5 "
                        "57 9 12 6 8 14 47 25 3  57 4 28 15 3 9 67 28 16 "
                        "3 6 18 ";

// A direct technique places its single and keeps none of its pattern's eliminations: a later
// step has to find them again (a hidden pair at 3.4 after a direct hidden pair), which is how
// Sudoku Explainer rates a puzzle.
// States where the solver met the pattern on generated Hard puzzles. Without the extra 5 of
// r6c6 and r9c2 the grid is a bivalue universal grave.
const std::string BugOneExtraDigit = "6 25 7 3 14 15 8 24 9 1 8 25 45 9 6 3 24 7 "
                                     "9 4 3 8 2 7 1 5 6 8 1 6 9 3 4 2 7 5 5 3 9 7 6 2 4 1 8 "
                                     "2 7 4 15 58 158 9 6 3 4 56 8 26 15 9 7 3 12 "
                                     "7 69 1 26 48 3 5 89 24 3 259 25 14 7 58 6 89 14";
// Without the extra 8 of r4c2 and 3 of r4c4; both cells hold the 9, which has no other place
// in row 4.
const std::string BugTwoExtraDigits = "2 3 6 4 9 7 8 1 5 15 15 8 2 6 3 7 4 9 7 4 9 8 1 5 6 3 2 "
                                      "14 189 7 359 35 28 24 6 38 45 58 23 1 7 6 24 9 38 "
                                      "89 6 23 39 4 28 5 7 1 6 7 15 35 2 9 13 8 4 "
                                      "3 2 4 6 8 1 9 5 7 89 89 15 7 35 4 13 2 6";

// r7c7 and r9c7 share column 7 and see r3c7 (2 or 5), r6c7 (5 or 9) and r7c9 (4 or 5): with
// the 5 in r9c7, r7c7 would have to be 2, 4 or 9 and empty one of them.
const std::string AlignedPair =
    "4 5 18 289 3 1289 6 128 7 9 7 2 568 568 1568 145 1458 3 "
    "38 1368 1368 258 7 4 25 1258 9 58 468 9 3 2568 2568 7 1456 1458 "
    "2 468 45678 1 5689 56789 3 4569 458 1 368 35678 4 5689 56789 59 569 2 "
    "6 2348 3458 7 1 2358 2459 2459 45 35 1234 1345 2569 2569 23569 8 7 145 "
    "7 9 158 258 4 258 125 3 6";
// The same puzzle further on, where no pair is left but r1c3, r3c3 and r8c1, which all see
// r3c1 (3 or 8) and r9c3 (1, 5 or 8): with the 1 or the 8 in r3c3 one of those would be empty.
const std::string AlignedTriplet =
    "4 5 18 289 3 1289 6 128 7 9 7 2 568 568 1568 145 1458 3 "
    "38 1368 1368 258 7 4 25 1258 9 58 468 9 3 2568 2568 7 1456 14 "
    "2 46 4567 1 569 5679 3 4569 8 1 368 35678 4 5689 56789 59 569 2 "
    "6 2348 3458 7 1 238 249 249 45 35 1234 1345 2569 2569 23569 8 7 145 "
    "7 9 158 258 4 258 12 3 6";

// States where the extended scale met its patterns on Sudoku Exchange and top95 puzzles, each
// step the one Sukaku Explainer takes there.
// Two links of the 1, in columns 1 and 2, that share row 1: no chain of three or four links.
const std::string TwoColumnLinks = "-1c1 +1r1c1 +1r5c1 -1c2 +1r1c2 +1r6c2";
// The 9 of columns 2 and 3, joined in row 9.
const std::string ExtendedSkyscraper =
    "58 7 6 38 4 9 2 1 35 9 58 1 38 26 26 57 357 4 2 4 3 17 17 5 8 9 6 78 3 78 5 9 1 4 6 2 1 569 "
    "2 67 8 4 3 57 59 4 569 59 2 67 3 579 8 1 3 2589 89 16 15 26 159 4 7 6 25 4 9 1235 7 15 35 8 "
    "57 1 579 4 35 8 6 2 359";
// The 9 of row 9 and column 3, joined in box 7.
const std::string ExtendedKite =
    "789 48 4789 5 3 1 2469 26 2479 5 6 2 7 4 9 1 8 3 179 14 3 8 6 2 49 79 5 267 5 67 9 1 4 3 26 "
    "8 4 3 1 6 2 8 5 79 79 268 9 68 3 5 7 26 4 1 3 248 48 24 9 5 7 1 6 69 7 469 1 8 3 249 5 249 "
    "19 124 5 24 7 6 8 3 49";
// The 4 of box 4 and row 9, joined in column 2.
const std::string ExtendedBoxTurbot =
    "2 478 48 3 5 9 1 478 6 3 1 458 6 2 7 458 9 48 6 57 9 8 4 1 57 2 3 58 358 7 2 9 4 6 358 1 458 "
    "2 6 7 1 3 9 458 48 9 34 1 5 8 6 47 347 2 1 9 2 4 7 8 3 6 5 458 6 458 9 3 2 48 1 7 7 48 3 1 6 "
    "5 2 48 9";
// The 6 of rows 4 and 8, that of row 4 through a group of box 6.
const std::string ExtendedGrouped =
    "58 7 6 38 4 9 2 1 35 9 58 1 38 26 26 57 357 4 2 4 3 17 17 5 8 9 6 678 3 78 5 9 1 46 4678 2 1 "
    "569 2 67 8 4 3 57 59 4 5689 5789 2 67 3 5679 568 1 3 25689 4589 16 15 26 14569 46 7 56 25 45 "
    "9 1235 7 15 3456 8 567 1 579 4 356 8 569 2 359";
// The 9 of rows 1, 8 and 9.
const std::string ExtendedThree =
    "8 2 1 5 6 49 3 49 7 5 49 7 1 8 3 6 2 49 3 49 6 29 7 24 8 1 5 24 6 49 8 3 5 29 7 1 29 3 8 7 1 "
    "29 4 5 6 7 1 5 249 49 6 29 8 3 1 7 2 3 49 8 5 6 49 49 5 3 6 2 7 1 49 8 6 8 49 49 5 1 7 3 2";
// The 3 of columns 1, 3 and 9, closed into a loop.
const std::string ExtendedLoop =
    "38 1 5 7 368 4 26 23689 39 4 378 6 38 2 9 1 378 5 9 378 2 1 368 5 346 3678 48 5 4 8 23 9 7 "
    "236 236 1 6 39 1 4 38 28 5 239 7 27 29 37 6 5 1 8 4 39 18 6 9 5 4 3 7 18 2 13 5 4 28 7 28 9 "
    "13 6 27 238 37 9 1 6 34 5 48";
// The 8 of four houses, one of them through a group.
const std::string ExtendedFour =
    "1 4 39 5 38 67 89 67 2 8 25 25 4 9 67 17 3 16 39 7 6 38 2 1 45 489 4589 279 1 4 6 578 58 3 "
    "289 89 6 2358 358 28 14 9 45 1248 7 2579 2589 2589 278 14 3 6 1289 145 23 289 1 3789 67 4 "
    "789 5 689 4 6 589 79 578 2 178 178 3 59 389 7 1 3568 58 2 469 4689";
// r3c7 of 5 and 7, and three cells of column 7 and box 3.
const std::string ExtendedWXYZ =
    "2 478 48 3 5 9 1 78 6 3 1 58 6 2 7 458 9 48 6 57 9 8 4 1 57 2 3 58 35 7 2 9 4 6 358 1 458 2 "
    "6 7 1 3 9 58 48 9 34 1 5 8 6 47 347 2 1 9 2 4 7 8 3 6 5 45 6 458 9 3 2 48 1 7 7 48 3 1 6 5 2 "
    "48 9";
// r9c3 of 2 and 5 and four cells of column 2, linked by both digits.
const std::string ExtendedVWXYZ =
    "37 1 5 467 9 2 8 34 36 4 369 23 168 158 1568 19 7 1236 279 679 8 1467 3 1467 149 5 126 1359 "
    "39 6 12389 7 13589 12 1239 4 1359 2 7 1349 15 13459 6 8 13 8 349 134 1239 6 139 5 1239 7 67 "
    "8 12 679 4 679 3 12 5 12367 5 1234 1368 128 13678 1247 124 9 1237 347 9 5 12 137 1247 6 8";
// r5c1 of 1 and 8 and five cells of row 4.
const std::string ExtendedUVWXYZ =
    "79 59 6 1 479 3479 345 8 2 179 8 159 3479 2 34679 345 67 45 2 3 4 8 67 5 67 1 9 3 1259 7 259 "
    "189 29 568 4 568 18 6 125 2345 148 234 578 9 578 89 4 59 579 6789 679 1 2 3 4 27 28 6 5 1 9 "
    "3 78 6 179 189 2479 3 2479 478 5 1478 5 179 3 479 49 8 2 67 1467";
// A bivalue cell and six cells of one house.
const std::string ExtendedTUVWXYZ =
    "1459 245 7 1356 39 8 246 245 156 14589 459 6 1457 2 1579 3 4578 158 1458 3 1258 4567 47 1567 "
    "24678 24578 9 3489 1 289 23478 5 237 4789 6 38 345689 2459 2589 234678 1 2367 4789 345789 "
    "358 34568 7 58 9 348 36 1 3458 2 7 59 159 125 368 125 68 38 4 15 8 3 15 67 4 29 29 67 2 6 4 "
    "378 3789 379 5 1 378";

INSTANTIATE_TEST_SUITE_P(
    Grids, TechniqueTest,
    testing::Values(
        TechniqueCase{"FullHouse", Technique::FullHouse,
                      "r1c1=1 r1c2=2 r1c3=3 r1c4=4 r1c5=5 r1c6=6 r1c7=7 r1c8=8 r1c9=89", "r1c9=9",
                      "", 1.0},
        TechniqueCase{"FullHouseNone", Technique::FullHouse,
                      "r1c1=1 r1c2=2 r1c3=3 r1c4=4 r1c5=5 r1c6=6 r1c7=7", "", ""},
        TechniqueCase{"HiddenSingleBox", Technique::HiddenSingleBox, "-5b1 +5r2c2", "r2c2=5", "",
                      1.2},
        TechniqueCase{"HiddenSingleBoxNone", Technique::HiddenSingleBox, "-5b1 +5r2c2 +5r3c3", "",
                      ""},
        TechniqueCase{"HiddenSingleLine", Technique::HiddenSingleLine, "-4c6 +4r5c6", "r5c6=4", "",
                      1.5},
        TechniqueCase{"HiddenSingleLineNone", Technique::HiddenSingleLine, "-4b5 +4r5c6", "", ""},
        TechniqueCase{"NakedSingle", Technique::NakedSingle, "r3c3=78 r3c9=8", "r3c3=7", "", 2.3},
        TechniqueCase{"NakedSingleNone", Technique::NakedSingle, "r3c3=78", "", ""},
        TechniqueCase{"DirectPointing", Technique::DirectPointing, Pointing + " -7b2 +7r1c5 +7r2c4",
                      "r2c4=7", "", 1.7},
        TechniqueCase{"DirectPointingNone", Technique::DirectPointing, Pointing, "", ""},
        TechniqueCase{"DirectClaiming", Technique::DirectClaiming, Claiming + " -3r5 +3r5c1 +3r5c5",
                      "r5c5=3", "", 1.9},
        TechniqueCase{"DirectClaimingNone", Technique::DirectClaiming, Claiming, "", ""},
        TechniqueCase{"DirectHiddenPair", Technique::DirectHiddenPair,
                      HiddenPair + " -3r1 +3r1c1 +3r1c5", "r1c5=3", "", 2.0},
        TechniqueCase{"DirectHiddenPairNone", Technique::DirectHiddenPair, HiddenPair, "", ""},
        TechniqueCase{"DirectHiddenTriple", Technique::DirectHiddenTriple,
                      HiddenTriple + " -4r1 +4r1c1 +4r1c6", "r1c6=4", "", 2.5},
        TechniqueCase{"DirectHiddenTripleNone", Technique::DirectHiddenTriple, HiddenTriple, "",
                      ""},
        TechniqueCase{"Pointing", Technique::Pointing, Pointing, "",
                      "r1c4<>7 r1c5<>7 r1c6<>7 r1c7<>7 r1c8<>7 r1c9<>7", 2.6},
        TechniqueCase{"PointingNone", Technique::Pointing, "-7b1 +7r1c1 +7r2c2", "", ""},
        TechniqueCase{"Claiming", Technique::Claiming, Claiming, "",
                      "r5c1<>3 r5c2<>3 r5c3<>3 r6c1<>3 r6c2<>3 r6c3<>3", 2.8},
        TechniqueCase{"ClaimingNone", Technique::Claiming, "-3r4 +3r4c1 +3r4c4", "", ""},
        TechniqueCase{"NakedPair", Technique::NakedPair, "-1r1 -2r1 r1c1=12 r1c2=12 +1r1c9 +2r1c9",
                      "", "r1c9<>1 r1c9<>2", 3.0},
        TechniqueCase{"NakedPairNone", Technique::NakedPair, "r1c1=12 r1c2=13", "", ""},
        TechniqueCase{"XWing", Technique::XWing,
                      "-5c1 -5c5 -5r1 -5r4 +5r1c1 +5r1c5 +5r4c1 +5r4c5 +5r7c1", "", "r7c1<>5", 3.2},
        TechniqueCase{"XWingNone", Technique::XWing,
                      "-5c1 -5c5 -5r1 -5r4 +5r1c1 +5r1c5 +5r4c1 +5r4c6", "", ""},
        TechniqueCase{"HiddenPair", Technique::HiddenPair, HiddenPair, "",
                      "r1c1<>3 r1c1<>4 r1c2<>5 r1c2<>6", 3.4},
        TechniqueCase{"HiddenPairNone", Technique::HiddenPair,
                      "-1r1 -2r1 +1r1c1 +1r1c2 +2r1c1 +2r1c3", "", ""},
        TechniqueCase{"NakedTriple", Technique::NakedTriple,
                      "-1r1 -2r1 -3r1 r1c1=12 r1c2=23 r1c3=13 +3r1c9", "", "r1c9<>3", 3.6},
        TechniqueCase{"NakedTripleNone", Technique::NakedTriple, "r1c1=12 r1c2=23 r1c3=14", "", ""},
        TechniqueCase{"Swordfish", Technique::Swordfish,
                      "-6c1 -6c5 -6c9 -6r1 -6r4 -6r7 +6r1c1 +6r1c5 +6r4c5 +6r4c9 +6r7c1 "
                      "+6r7c9 +6r9c9",
                      "", "r9c9<>6", 3.8},
        TechniqueCase{"SwordfishNone", Technique::Swordfish,
                      "-6c1 -6c5 -6c9 -6r1 -6r4 -6r7 +6r1c1 +6r1c5 +6r4c5 +6r4c9 +6r7c1 "
                      "+6r7c8",
                      "", ""},
        TechniqueCase{"HiddenTriple", Technique::HiddenTriple, HiddenTriple, "",
                      "r1c1<>4 r1c1<>5 r1c2<>6 r1c3<>7 r1c3<>8", 4.0},
        TechniqueCase{"HiddenTripleNone", Technique::HiddenTriple, HiddenTriple + " +3r1c9", "",
                      ""},
        TechniqueCase{"XYWing", Technique::XYWing, "r1c1=12 r1c5=13 r4c1=23", "", "r4c5<>3", 4.2},
        TechniqueCase{"XYWingNone", Technique::XYWing, "r1c1=12 r1c5=13 r4c1=24", "", ""},
        TechniqueCase{"XYZWing", Technique::XYZWing, "r1c1=123 r1c2=13 r4c1=23", "",
                      "r2c1<>3 r3c1<>3", 4.4},
        TechniqueCase{"XYZWingNone", Technique::XYZWing, "r1c1=123 r1c2=13 r4c1=24", "", ""},
        TechniqueCase{"Skyscraper", Technique::TurbotFish, ExtendedSkyscraper, "",
                      "r6c3<>9 r7c2<>9", 4.0},
        TechniqueCase{"TwoStringKite", Technique::TurbotFish, ExtendedKite, "", "r1c9<>9", 4.1},
        TechniqueCase{"TurbotFishThroughABox", Technique::TurbotFish, ExtendedBoxTurbot, "",
                      "r5c8<>4", 4.1},
        TechniqueCase{"GroupedSkyscraper", Technique::TurbotFish, ExtendedGrouped, "", "r6c8<>6",
                      4.3},
        TechniqueCase{"TurbotFishNone", Technique::TurbotFish, "-1c1 +1r1c1 +1r5c1", "", ""},
        TechniqueCase{"ThreeSkyscrapers", Technique::ThreeStrongLinks, ExtendedThree, "", "r3c4<>9",
                      5.4},
        TechniqueCase{"XLoop", Technique::ThreeStrongLinks, ExtendedLoop, "",
                      "r1c5<>3 r1c8<>3 r9c2<>3", 5.4},
        TechniqueCase{"ThreeStrongLinksNone", Technique::ThreeStrongLinks, TwoColumnLinks, "", ""},
        TechniqueCase{"FourStrongLinks", Technique::FourStrongLinks, ExtendedFour, "", "r8c8<>8",
                      6.1},
        TechniqueCase{"FourStrongLinksNone", Technique::FourStrongLinks, TwoColumnLinks, "", ""},
        TechniqueCase{"WXYZWing", Technique::WXYZWing, ExtendedWXYZ, "", "r3c7<>7", 5.5},
        TechniqueCase{"WXYZWingOneDigitLinked", Technique::WXYZWing,
                      "r1c1=12 r1c2=13 r1c3=124 r4c2=34", "",
                      "r2c2<>4 r3c2<>4 r4c3<>4 r5c3<>4 r6c3<>4", 5.6},
        TechniqueCase{"WXYZWingNone", Technique::WXYZWing, "r1c1=12 r1c2=13 r1c3=124 r4c2=35", "",
                      ""},
        TechniqueCase{"VWXYZWingDoublyLinked", Technique::VWXYZWing, ExtendedVWXYZ, "",
                      "r4c1<>3 r5c1<>3 r3c1<>7 r8c3<>1 r8c3<>2", 6.2},
        TechniqueCase{"VWXYZWingNone", Technique::VWXYZWing,
                      "r1c1=12 r1c2=13 r1c3=145 r1c4=25 r4c2=36", "", ""},
        TechniqueCase{"UVWXYZWing", Technique::UVWXYZWing, ExtendedUVWXYZ, "", "r5c7<>8 r5c9<>8",
                      6.6},
        TechniqueCase{"TUVWXYZWing", Technique::TUVWXYZWing, ExtendedTUVWXYZ, "", "r6c5<>3", 7.5},
        TechniqueCase{"UniqueRectangleType1", Technique::UniqueRectangle,
                      Rectangle + "r4c1=12 r4c2=125", "", "r4c2<>1 r4c2<>2", 4.5},
        TechniqueCase{"UniqueRectangleType2", Technique::UniqueRectangle,
                      "-5r4 -5b4 " + Rectangle + "r4c1=125 r4c2=125 +5r4c9 +5r5c3", "",
                      "r4c9<>5 r5c3<>5", 4.5},
        TechniqueCase{"UniqueRectangleType3", Technique::UniqueRectangle,
                      "-3r4 -4r4 " + Rectangle + "r4c1=123 r4c2=124 r4c9=34 +3r4c5", "", "r4c5<>3",
                      4.6},
        TechniqueCase{"UniqueRectangleType3Hidden", Technique::UniqueRectangle,
                      "-1r4 -2r4 " + Rectangle + "r4c1=123 r4c2=124 r4c9=1256", "",
                      "r4c9<>5 r4c9<>6", 4.5},
        TechniqueCase{"UniqueRectangleType3HiddenNone", Technique::UniqueRectangle,
                      "-1r4 -2r4 " + Rectangle + "r4c1=123 r4c2=124 r4c9=1256 +1r4c8", "", ""},
        TechniqueCase{"UniqueRectangleType4", Technique::UniqueRectangle,
                      "-1r4 " + Rectangle + "r4c1=123 r4c2=124", "", "r4c1<>2 r4c2<>2", 4.5},
        TechniqueCase{"UniqueLoopType1", Technique::UniqueRectangle,
                      "-1r1 -1r2 -1r3 -1c1 -1c4 -1c7 r1c4=12 r1c7=12 r2c7=12 r2c1=12 r3c1=12 "
                      "r3c4=125",
                      "", "r3c4<>1 r3c4<>2", 4.6},
        TechniqueCase{"UniqueLoopInSixBoxes", Technique::UniqueRectangle,
                      "-1r1 -1r4 -1r7 -1c1 -1c4 -1c7 r1c1=12 r1c4=12 r4c4=12 r4c7=12 r7c7=12 "
                      "r7c1=125",
                      "", ""},
        // A type 4 rectangle (r1c5, r1c6, r8c5, r8c6) comes first in the scan, but a type 1
        // of the same rating wins, as in Sudoku Explainer.
        TechniqueCase{"UniqueRectangleOfTheLowerType", Technique::UniqueRectangle,
                      "37 9 1 348 368 36 47 5 2  "
                      "37 6 4 5 9 2 78 38 1  "
                      "2 8 5 34 1 7 9 34 6  "
                      "9 2 8 1 7 5 3 6 4  "
                      "1 5 3 6 4 9 2 7 8  "
                      "6 4 7 23 23 8 5 1 9  "
                      "45 3 6 9 58 1 48 2 7  "
                      "45 7 9 238 23568 36 1 48 35  "
                      "8 1 2 7 35 4 6 9 35",
                      "", "r8c5<>3 r8c5<>5", 4.5},
        TechniqueCase{"UniqueRectangleNoBivalueCorner", Technique::UniqueRectangle,
                      "r1c1=123 r1c2=124 r4c1=125 r4c2=126", "", ""},
        TechniqueCase{"UniqueRectangleInFourBoxes", Technique::UniqueRectangle,
                      "r1c1=12 r1c5=12 r5c1=12 r5c5=125", "", ""},
        TechniqueCase{"BugPlusOne", Technique::BugPlusOne, Bug + "145 2 7 9 58 14", "r9c4=1", "",
                      5.6},
        TechniqueCase{"BugWithoutExtraCell", Technique::BugPlusOne, Bug + "45 2 7 9 58 14", "", ""},
        TechniqueCase{"BugPlusOneNoneWithTwoExtraCells", Technique::BugPlusOne, BugOneExtraDigit,
                      "", ""},
        TechniqueCase{"BugType2", Technique::BugType2, BugOneExtraDigit, "", "r9c6<>5", 5.7},
        TechniqueCase{"BugType2NoneWithTwoExtraDigits", Technique::BugType2, BugTwoExtraDigits, "",
                      ""},
        // The extra 3 and 8 make a naked pair with r4c9.
        TechniqueCase{"BugType3", Technique::BugType3, BugTwoExtraDigits, "", "r4c5<>3 r4c6<>8",
                      5.8},
        TechniqueCase{"BugType3NoneWithOneExtraDigit", Technique::BugType3, BugOneExtraDigit, "",
                      ""},
        TechniqueCase{"BugType4", Technique::BugType4, BugTwoExtraDigits, "", "r4c2<>1 r4c4<>5",
                      5.7},
        TechniqueCase{"BugType4NoneWithoutASharedHouse", Technique::BugType4, BugOneExtraDigit, "",
                      ""},
        TechniqueCase{"AlignedPairExclusion", Technique::AlignedPairExclusion, AlignedPair, "",
                      "r9c7<>5", 6.2},
        TechniqueCase{"AlignedPairExclusionNone", Technique::AlignedPairExclusion, AlignedTriplet,
                      "", ""},
        TechniqueCase{"AlignedTripletExclusion", Technique::AlignedTripletExclusion, AlignedTriplet,
                      "", "r3c3<>1 r3c3<>8", 7.5},
        TechniqueCase{"AlignedTripletExclusionNone", Technique::AlignedTripletExclusion,
                      "r1c1=12 r1c5=13 r4c1=23", "", ""},
        TechniqueCase{"NakedQuad", Technique::NakedQuad,
                      "-1r1 -2r1 -3r1 -4r1 r1c1=12 r1c2=23 r1c3=34 r1c4=14 +4r1c9", "", "r1c9<>4",
                      5.0},
        TechniqueCase{"NakedQuadNone", Technique::NakedQuad, "r1c1=12 r1c2=23 r1c3=34 r1c4=15", "",
                      ""},
        TechniqueCase{"Jellyfish", Technique::Jellyfish,
                      "-8c1 -8c3 -8c5 -8c7 -8r1 -8r3 -8r5 -8r7 +8r1c1 +8r1c3 +8r3c3 +8r3c5 "
                      "+8r5c5 +8r5c7 +8r7c1 +8r7c7 +8r9c1",
                      "", "r9c1<>8", 5.2},
        TechniqueCase{"JellyfishNone", Technique::Jellyfish,
                      "-8c1 -8c3 -8c5 -8c7 -8r1 -8r3 -8r5 -8r7 +8r1c1 +8r1c3 +8r3c3 +8r3c5 "
                      "+8r5c5 +8r5c7 +8r7c1 +8r7c8",
                      "", ""},
        TechniqueCase{"HiddenQuad", Technique::HiddenQuad,
                      "r1c1=125 r1c2=236 r1c3=347 r1c4=148 -1r1 -2r1 -3r1 -4r1 +1r1c1 +2r1c1 "
                      "+2r1c2 +3r1c2 +3r1c3 +4r1c3 +1r1c4 +4r1c4",
                      "", "r1c1<>5 r1c2<>6 r1c3<>7 r1c4<>8", 5.4},
        TechniqueCase{"HiddenQuadNone", Technique::HiddenQuad,
                      "-1r1 -2r1 -3r1 -4r1 +1r1c1 +2r1c1 +2r1c2 +3r1c2 +3r1c3 +4r1c3 +1r1c4 "
                      "+4r1c5",
                      "", ""}),
    [](const testing::TestParamInfo<TechniqueCase> &info) { return info.param.name; });

// A step's rating is its row's: the rating, the increment of the pattern's variant and, for a
// type 3, that of its subset's digits. Each case's increments differ from those of the row's
// first variant, so that a finder keeping values of its own parts from the row once it changes.
struct RowRatingCase {
    const char *name;
    Technique technique;
    std::string grid;
    int variant;
    int subsetDigits;
};

class RowRatingTest : public testing::TestWithParam<RowRatingCase>
{
};

TEST_P(RowRatingTest, IsTheRowsRatingPlusTheIncrements)
{
    const RowRatingCase &c = GetParam();
    const logic::TechniqueRow &row = logic::techniqueRow(c.technique);
    const std::optional<logic::Step> step = logic::findStep(Build(c.grid), {c.technique}, true);
    ASSERT_TRUE(step);
    EXPECT_EQ(logic::tenthsOf(step->rating),
              logic::ratingTenths(row, c.variant) + c.subsetDigits * row.subsetDigitTenths);
}

// Strong links: 1 for boxes or both kinds of line, 3 for a group. Wings: the largest cell less
// two. Unique loops: the cells by twos beyond four.
INSTANTIATE_TEST_SUITE_P(
    Grids, RowRatingTest,
    testing::Values(
        RowRatingCase{"TwoStringKite", Technique::TurbotFish, ExtendedKite, 1, 0},
        RowRatingCase{"TurbotFishThroughABox", Technique::TurbotFish, ExtendedBoxTurbot, 1, 0},
        RowRatingCase{"GroupedSkyscraper", Technique::TurbotFish, ExtendedGrouped, 3, 0},
        RowRatingCase{"FourStrongLinks", Technique::FourStrongLinks, ExtendedFour, 3, 0},
        RowRatingCase{"WXYZWingOfThreeDigitsAtMost", Technique::WXYZWing,
                      "r1c1=12 r1c2=13 r1c3=124 r4c2=34", 1, 0},
        RowRatingCase{"VWXYZWingOfFiveDigitsInACell", Technique::VWXYZWing, ExtendedVWXYZ, 3, 0},
        RowRatingCase{"UniqueLoopOfSixCells", Technique::UniqueRectangle,
                      "-1r1 -1r2 -1r3 -1c1 -1c4 -1c7 r1c4=12 r1c7=12 r2c7=12 "
                      "r2c1=12 r3c1=12 r3c4=125",
                      1, 0},
        RowRatingCase{"UniqueRectangleWithANakedPair", Technique::UniqueRectangle,
                      "-3r4 -4r4 " + Rectangle + "r4c1=123 r4c2=124 r4c9=34 +3r4c5", 0, 1}),
    [](const testing::TestParamInfo<RowRatingCase> &info) { return info.param.name; });

// A crafted candidate grid: a puzzle of 17 givens whose open cells all hold 6 and 9, so that
// countless loops of that pair run through it. The searches still end, and with the answer.
std::string PairEverywhere(int extraCell, const std::string &extra)
{
    const std::string givens =
        "000000010400000000020000000000050407008000300001090000300400200050100000000806000";
    std::string text;
    for (int cell = 0; cell < 81; ++cell)
        text += (cell == extraCell     ? extra
                 : givens[cell] == '0' ? "69"
                                       : givens.substr(cell, 1)) +
                " ";
    return text;
}

// Sudoku Explainer's one rule for the grave gives type 4 (5.7) before type 3 (5.8).
TEST(BugTest, TheLowerRatedTypeComesFirst)
{
    const std::optional<logic::Step> step = logic::findStep(Build(BugTwoExtraDigits), {}, true);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->technique, Technique::BugType4);
}

// A band of ratings in tenths, both ends included, and whether a step can be rated in it.
struct BandCase {
    int lowest;
    int highest;
    logic::Scale scale;
    bool rated;
};

TEST(RatingBandTest, OnlyBandsHoldingAStepsRatingCanRateAPuzzle)
{
    constexpr int NoHighest = 1000;
    const BandCase cases[] = {
        {10, 10, logic::Scale::Classic, true},   // a full house
        {11, 11, logic::Scale::Classic, false},  // between a full house and a hidden single
        {24, 24, logic::Scale::Classic, false},  // between a naked single and a hidden triple
        {21, 22, logic::Scale::Classic, false},
        {21, 23, logic::Scale::Classic, true},
        {53, 53, logic::Scale::Classic, true},   // a unique loop with an extra subset
        {55, 55, logic::Scale::Classic, false},  // between a hidden quad and a BUG
        {55, 55, logic::Scale::Extended, true},  // a WXYZ-wing
        {63, 64, logic::Scale::Classic, false},  // between aligned pairs and chains
        {63, 64, logic::Scale::Extended, true},  // a VWXYZ-wing with a cell of three
        {95, NoHighest, logic::Scale::Classic, true},
        // Chains grow longer without a set end, and so do their ratings.
        {120, NoHighest, logic::Scale::Classic, true},
        {1, 9, logic::Scale::Extended, false},
    };
    for (const BandCase &band : cases) {
        SCOPED_TRACE(std::to_string(band.lowest) + "-" + std::to_string(band.highest));
        EXPECT_EQ(logic::canRateStepWithin(band.lowest, band.highest, band.scale), band.rated);
    }
}

TEST(BoundedSearchTest, LoopsOfOnePairEverywhereProveNothing)
{
    EXPECT_FALSE(
        logic::findStep(Build(PairEverywhere(-1, "")), {Technique::UniqueRectangle}, true));
}

TEST(BoundedSearchTest, OneExtraCellAmongLoopsOfOnePairIsFound)
{
    const std::optional<logic::Step> step =
        logic::findStep(Build(PairEverywhere(0, "569")), {Technique::UniqueRectangle}, true);
    ASSERT_TRUE(step);
    EXPECT_EQ(Eliminations(*step), "r1c1<>6 r1c1<>9");
    EXPECT_DOUBLE_EQ(step->rating, 4.5);
}

TEST(BoundedSearchTest, EveryTechniqueEndsOnTheCraftedGrid)
{
    // Placing the givens leaves the 6 alone in the open cells that see the given 9 of r6c5.
    const std::optional<logic::Step> step =
        logic::findStep(Build(PairEverywhere(-1, "")), {}, true);
    ASSERT_TRUE(step);
    EXPECT_EQ(Placements(*step), "r1c5=6");
}

} // namespace

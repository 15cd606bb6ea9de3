/*
 * Checks the candidate grid that the solver works on, and the names of its techniques. Grids are
 * built from a puzzle or parsed from text, then changed by placing, eliminating or applying solver
 * steps, while a helper recounts the places of each digit from the cells and compares them with
 * those the grid reports. The parser's refusals are checked field by field, starting from one
 * solved grid that each case spoils in its own way. Technique names are looked up in both
 * directions.
 */
#include "GridText.h"
#include "Logic.h"

#include <gtest/gtest.h>

namespace {

using logic::CandidateGrid;

TEST(CandidateGridTest, PuzzleKeepsOnlyAllowedCandidates)
{
    const GridArray puzzle = ParseGrid("4.....8.5.3..........7......2.....6.....8.4......1......."
                                       "6.3.7.5..2.....1.4......");
    // Cells count from 0, row by row, and bit d - 1 of a candidate mask stands for digit d: the
    // mask expected below, 0b101100001, is 1, 6, 7 and 9.
    const CandidateGrid grid = CandidateGrid::fromPuzzle(puzzle.data());
    EXPECT_TRUE(grid.isPlaced(0));
    EXPECT_EQ(grid.digit(0), 4);
    EXPECT_EQ(grid.digit(1), 0);
    // Row 1 holds 4, 8 and 5, column 2 holds 3 and 2, box 1 holds 4 and 3.
    EXPECT_EQ(grid.candidates(1), 0b101100001);
    EXPECT_FALSE(grid.solved());
}

TEST(CandidateGridTest, PlacingRemovesTheDigitFromPeersOnly)
{
    const GridArray empty{};
    CandidateGrid grid = CandidateGrid::fromPuzzle(empty.data());
    // Cell 40 is r5c5. Cell 36 shares its row, cell 4 its column and cell 30 its box; cell 0
    // shares none of them and keeps its 5.
    grid.place(40, 5);
    EXPECT_EQ(grid.digit(40), 5);
    EXPECT_FALSE(grid.has(36, 5));
    EXPECT_FALSE(grid.has(4, 5));
    EXPECT_FALSE(grid.has(30, 5));
    EXPECT_TRUE(grid.has(0, 5));
    grid.eliminate(0, 5);
    EXPECT_FALSE(grid.has(0, 5));
    EXPECT_TRUE(grid.has(0, 6));
}

// The places of every digit in every house, counted again from the cells.
void ExpectPlacesMatchCells(const CandidateGrid &grid)
{
    for (int h = 0; h < 27; ++h) {
        for (int digit = 1; digit <= 9; ++digit) {
            uint16_t expected = 0;
            for (int k = 0; k < 9; ++k) {
                // Houses 0-8 are rows, 9-17 columns and 18-26 boxes, and k is the position within
                // the house. House 22 at k = 5 is the middle box: row 3 + 1 = 4, column 3 + 2 = 5,
                // so cell 41.
                const int cell = h < 9 ? h * 9 + k
                                 : h < 18
                                     ? k * 9 + h - 9
                                     : ((h - 18) / 3 * 3 + k / 3) * 9 + (h - 18) % 3 * 3 + k % 3;
                // A placed cell is no place for its digit any more, so a digit already set in a
                // house expects an empty mask there.
                if (!grid.isPlaced(cell) && grid.has(cell, digit))
                    expected |= 1 << k;
            }
            ASSERT_EQ(grid.places(h, digit), expected) << "house " << h << ", digit " << digit;
        }
    }
}

TEST(CandidateGridTest, PlacesFollowEveryStep)
{
    const std::vector<GridArray> puzzles = ReadGridFile(TOP95_PATH);
    ASSERT_FALSE(puzzles.empty());
    for (size_t i = 0; i < 5; ++i) {
        CandidateGrid grid = CandidateGrid::fromPuzzle(puzzles[i].data());
        ExpectPlacesMatchCells(grid);
        // solve runs once, before the first step is applied, and its steps are then replayed in
        // order, with a recount after each.
        for (const logic::Step &step : logic::solve(grid, true).steps) {
            logic::apply(grid, step);
            ExpectPlacesMatchCells(grid);
        }
    }
}

// Each cell takes two characters, its digit and a space, so group n starts at 2 * n and the whole
// text is 162 long. The error cases count on this.
std::string SolvedGridText()
{
    const char *rows[] = {"123456789", "456789123", "789123456", "214365897", "365897214",
                          "897214365", "531642978", "642978531", "978531642"};
    std::string text;
    for (const char *row : rows)
        for (int c = 0; c < 9; ++c)
            text += std::string(1, row[c]) + " ";
    return text;
}

TEST(CandidateGridTest, ParseReadsGroupsAndSkipsFrames)
{
    std::string text = SolvedGridText();
    // Rows 1 and 4 start with 1 2 and 2 1: both pairs open again, each with both digits.
    text.replace(0, 3, "12 12");
    // The first replacement put five characters in place of three, so row 4 now starts at 27 * 2 +
    // 2 = 56 instead of 54.
    text.replace(27 * 2 + 2, 3, "12 12");
    const std::string framed = ".----------.\n| " + text + " |\n'----------'";
    logic::CandidateGridError error;
    const std::optional<CandidateGrid> grid = CandidateGrid::parse(framed, error);
    ASSERT_TRUE(grid) << "refused as error " << static_cast<int>(error.kind);
    ExpectPlacesMatchCells(*grid);
    for (int cell : {0, 1, 27, 28}) {
        EXPECT_FALSE(grid->isPlaced(cell));
        EXPECT_EQ(grid->candidates(cell), 0b11);
    }
    EXPECT_EQ(grid->digit(2), 3);
    EXPECT_EQ(grid->digit(80), 2);
}

TEST(CandidateGridTest, ParseKeepsAGroupLeftWithOneDigitOpen)
{
    // The 8 placed in cell 7 takes the 8 out of the group "89", which leaves only 9, bit 8. A
    // group written with a single digit is placed, but one cut down to a single digit stays open
    // for the solver to find.
    std::string text = "1 2 3 4 5 6 7 8 89 ";
    for (int cell = 9; cell < 81; ++cell)
        text += "123456789 ";
    logic::CandidateGridError error;
    const std::optional<CandidateGrid> grid = CandidateGrid::parse(text, error);
    ASSERT_TRUE(grid) << "refused as error " << static_cast<int>(error.kind);
    EXPECT_FALSE(grid->isPlaced(8));
    EXPECT_EQ(grid->candidates(8), 1 << 8);
}

using Kind = logic::CandidateGridError::Kind;

struct ParseErrorCase {
    const char *name;
    std::string text;
    Kind kind;
    // The fields the kind fills in.
    int count = 0;
    int cell = 0;
    int otherCell = 0;
    int digit = 0;
    std::string character;
};

class ParseErrorTest : public testing::TestWithParam<ParseErrorCase>
{
};

// Every field is compared, so a refusal must also leave the fields its kind does not use at zero
// or empty.
TEST_P(ParseErrorTest, RefusesWithAReason)
{
    const ParseErrorCase &c = GetParam();
    logic::CandidateGridError error;
    EXPECT_FALSE(CandidateGrid::parse(c.text, error));
    EXPECT_EQ(error.kind, c.kind);
    EXPECT_EQ(error.count, c.count);
    EXPECT_EQ(error.cell, c.cell);
    EXPECT_EQ(error.otherCell, c.otherCell);
    EXPECT_EQ(error.digit, c.digit);
    EXPECT_EQ(error.character, c.character);
}

// Spoils one group of the solved grid. The offset holds only because each group before it is still
// a single digit.
std::string WithGroup(int group, const std::string &replacement)
{
    std::string text = SolvedGridText();
    text.replace(group * 2, 1, replacement);
    return text;
}

// Cells are named by index, so "Clash", with a second 1 in cell 1, expects cell 0, otherCell 1 and
// digit 1. "TooFew" cuts the text to 160 characters, which is 80 groups. A character of several
// bytes is expected back whole.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ParseErrorTest,
    testing::Values(
        ParseErrorCase{"Empty", "", Kind::TooFewGroups, 0, 0, 0, 0, ""},
        ParseErrorCase{"TooFew", SolvedGridText().substr(0, 160), Kind::TooFewGroups, 80, 0, 0, 0,
                       ""},
        ParseErrorCase{"TooMany", SolvedGridText() + " 5", Kind::TooManyGroups, 0, 0, 0, 0, ""},
        ParseErrorCase{"Zero", WithGroup(3, "0"), Kind::NotADigit, 0, 3, 0, 0, "0"},
        ParseErrorCase{"Letter", WithGroup(10, "4x"), Kind::NotADigit, 0, 10, 0, 0, "x"},
        ParseErrorCase{"WideCharacter", WithGroup(5, "1\xef\xbc\x94"), Kind::NotADigit, 0, 5, 0, 0,
                       "\xef\xbc\x94"},
        ParseErrorCase{"InvalidBytes", WithGroup(5, "\xe2\x94"), Kind::NotADigit, 0, 5, 0, 0,
                       "\xe2\x94"},
        ParseErrorCase{"Repeat", WithGroup(0, "11"), Kind::RepeatedDigit, 0, 0, 0, 1, ""},
        ParseErrorCase{"Clash", WithGroup(1, "1"), Kind::DigitPlacedTwice, 0, 0, 1, 1, ""}),
    [](const testing::TestParamInfo<ParseErrorCase> &info) { return info.param.name; });

struct NameCase {
    const char *name;
    std::vector<logic::Technique> techniques;
};

class TechniqueNameTest : public testing::TestWithParam<NameCase>
{
};

// A name may stand for several techniques, as hidden-single does, and each of them must give the
// same name back. An unknown name finds an empty list, and the loop has nothing to check.
TEST_P(TechniqueNameTest, NamesFindTheirTechniques)
{
    EXPECT_EQ(logic::techniquesNamed(GetParam().name), GetParam().techniques);
    for (logic::Technique t : GetParam().techniques)
        EXPECT_EQ(logic::techniqueName(t), GetParam().name);
}

using logic::Technique;
INSTANTIATE_TEST_SUITE_P(
    Names, TechniqueNameTest,
    testing::Values(
        NameCase{"hidden-single", {Technique::HiddenSingleBox, Technique::HiddenSingleLine}},
        NameCase{"x-wing", {Technique::XWing}}, NameCase{"bug-plus-1", {Technique::BugPlusOne}},
        NameCase{"xy-chain", {Technique::XYChain}}, NameCase{"X-Wing", {}}, NameCase{"", {}}),
    [](const testing::TestParamInfo<NameCase> &info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter's name and
        // refuses an empty one, so hyphens are replaced and the empty case gets a word.
        std::string name = info.param.name;
        for (char &ch : name)
            if (ch == '-')
                ch = '_';
        return name.empty() ? std::string("empty") : name;
    });

// Asks only that each name finds some technique, not which one or that techniqueName returns the
// same name.
TEST(TechniqueNameTest, PlayersNamesAreKnown)
{
    for (const char *name :
         {"full-house",    "hidden-single",    "naked-single", "pointing",    "claiming",
          "naked-pair",    "naked-triple",     "naked-quad",   "hidden-pair", "hidden-triple",
          "hidden-quad",   "x-wing",           "swordfish",    "jellyfish",   "xy-wing",
          "xyz-wing",      "unique-rectangle", "bug-plus-1",   "x-cycle",     "xy-chain",
          "forcing-chain", "turbot-fish",      "wxyz-wing"})
        EXPECT_FALSE(logic::techniquesNamed(name).empty()) << name;
}

TEST(TechniqueNameTest, EveryTechniqueHasALowercaseHyphenatedName)
{
    // Walks the enum by number, so it relies on the values running from 0 without gaps and on
    // TUVWXYZWing being the last; a technique added after it would not be covered.
    for (int t = 0; t <= static_cast<int>(Technique::TUVWXYZWing); ++t) {
        const std::string name = logic::techniqueName(static_cast<Technique>(t));
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-"),
                  std::string::npos)
            << name;
    }
}

} // namespace

#include "GridText.h"
#include "Logic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

using logic::CandidateGrid;

// Ratings are compared in tenths, as Sudoku Explainer prints them.
int Tenths(double rating)
{
    return static_cast<int>(std::lround(rating * 10));
}

struct RatedPuzzle {
    int line;
    std::string puzzle;
    int er, ep, ed;
};

struct ScaleCase {
    const char *name;
    logic::Scale scale;
    // The column of "ER/EP/ED" ratings on that scale, counted from 0.
    int column;
};

// The collection's ratings on one scale.
std::vector<RatedPuzzle> ReadRatings(const std::string &path, int column)
{
    std::vector<RatedPuzzle> rated;
    std::ifstream in(path);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string puzzle, field;
        fields >> puzzle;
        for (int i = 1; i <= column; ++i)
            fields >> field;
        double er = 0, ep = 0, ed = 0;
        char slash1 = 0, slash2 = 0;
        std::istringstream(field) >> er >> slash1 >> ep >> slash2 >> ed;
        rated.push_back({number, puzzle, Tenths(er), Tenths(ep), Tenths(ed)});
    }
    return rated;
}

class PublishedRatingTest : public testing::TestWithParam<ScaleCase>
{
};

TEST_P(PublishedRatingTest, EveryPuzzleOfTheExchangeBankGetsTheRatersOwnNumbers)
{
    const std::vector<RatedPuzzle> rated = ReadRatings(EXCHANGE_PATH, GetParam().column);
    ASSERT_EQ(rated.size(), 120u);
    for (const RatedPuzzle &entry : rated) {
        SCOPED_TRACE("line " + std::to_string(entry.line) + ": " + entry.puzzle);
        const GridArray puzzle = ParseGrid(entry.puzzle);
        const logic::SolvePath path =
            logic::solve(CandidateGrid::fromPuzzle(puzzle.data()), true, GetParam().scale);
        ASSERT_TRUE(path.solved);
        EXPECT_EQ(Tenths(path.rating), entry.er);
        EXPECT_EQ(Tenths(path.pearl), entry.ep);
        EXPECT_EQ(Tenths(path.diamond), entry.ed);
    }
}

// Sudoku Explainer's classic numbers, and Sukaku Explainer's with its default techniques.
INSTANTIATE_TEST_SUITE_P(Scales, PublishedRatingTest,
                         testing::Values(ScaleCase{"Classic", logic::Scale::Classic, 2},
                                         ScaleCase{"Extended", logic::Scale::Extended, 3}),
                         [](const testing::TestParamInfo<ScaleCase> &info) {
                             return info.param.name;
                         });

} // namespace

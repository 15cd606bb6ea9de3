/*
 * Checks that dealRated finds a puzzle rated within a range, repeats itself for the same seed, and
 * stops when cancelled or out of tries. Each call gets its own DealControl, through which the test
 * sets the limits and reads how many candidates were tried. The last two tests cover what the
 * deals rest on: how a rating is compared with a range, and how a band is found by its key.
 */
#include "RatedDeal.h"
#include "DifficultyBand.h"
#include "PuzzleRating.h"
#include "solver/ExactSolver.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

constexpr uint32_t FixedSeed = 2026;

class RatedDealTest : public ::testing::TestWithParam<DifficultyBand>
{
};

// A fixed seed deals the same puzzle whichever worker gets there first, and the puzzle is a
// proper one: one solution, the one dealt with it, and a rating in the band asked for.
TEST_P(RatedDealTest, AFixedSeedDealsTheSamePuzzleInTheBand)
{
    const RatingRange range = DifficultyBands::range(GetParam());
    DealControl first;
    const std::optional<RatedPuzzle> dealt = dealRated(range, FixedSeed, first);
    ASSERT_TRUE(dealt);
    EXPECT_GT(first.tried.load(), 0);
    EXPECT_TRUE(range.contains(dealt->rating)) << dealt->rating;

    // Rates and solves the givens afresh, so the result is not judged by the numbers it reports
    // about itself.
    const PuzzleRating rating = ratePuzzle(dealt->givens.data());
    EXPECT_EQ(rating.verdict, PuzzleRating::Verdict::Rated);
    EXPECT_DOUBLE_EQ(rating.rating, dealt->rating);
    // Exactly 1 is asked for, so a puzzle with no solution fails as well as one with several.
    EXPECT_EQ(ExactSolver::CountSolutions(dealt->givens.data(), 2), 1);
    for (int cell = 0; cell < 81; ++cell) {
        // A 0 is an empty cell and has nothing to compare with the solution.
        if (dealt->givens[cell] != 0) {
            ASSERT_EQ(dealt->givens[cell], dealt->solution[cell]) << "cell " << cell;
        }
    }

    DealControl second;
    const std::optional<RatedPuzzle> again = dealRated(range, FixedSeed, second);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->givens, dealt->givens);
}

// The bands are listed by hand, so a new one must be added here. Its key becomes part of the test
// name and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryBand, RatedDealTest,
                         ::testing::Values(DifficultyBand::Gentle, DifficultyBand::Moderate,
                                           DifficultyBand::Tough, DifficultyBand::Diabolical,
                                           DifficultyBand::Extreme),
                         [](const auto &info) {
                             return DifficultyBands::key(info.param).toStdString();
                         });

TEST(RatedDealCancelTest, ACancelledDealRatesNothing)
{
    DealControl control;
    // Set before the call, so the flag has to be seen before the first candidate is rated.
    control.cancelled = true;
    EXPECT_FALSE(dealRated(DifficultyBands::range(DifficultyBand::Gentle), FixedSeed, control));
    EXPECT_EQ(control.tried.load(), 0);
}

// Nothing is rated below 1.0, so only Cancel ends this search.
TEST(RatedDealCancelTest, CancelStopsASearchThatWouldNeverEnd)
{
    DealControl control;
    std::optional<RatedPuzzle> dealt;
    // The range is in tenths, so {0, 5} means 0.0 to 0.5.
    std::thread search([&] { dealt = dealRated({0, 5}, FixedSeed, control); });
    // Waiting for four tries makes the cancel reach a search already under way, unlike the test
    // above.
    while (control.tried.load() < 4)
        std::this_thread::yield();
    control.cancelled = true;
    // The thread writes dealt, so it may be read only after the join.
    search.join();
    EXPECT_FALSE(dealt);
}

// A search with a bound rates that many candidates and gives up; one that finds its puzzle
// within the bound deals the puzzle it deals without one.
TEST(RatedDealBoundTest, ASearchGivesUpAfterItsTries)
{
    DealControl bounded;
    bounded.mostTries = 7;
    EXPECT_FALSE(dealRated({0, 5}, FixedSeed, bounded));
    // Exactly 7: the count must not overshoot, even with several workers.
    EXPECT_EQ(bounded.tried.load(), 7);

    const RatingRange range = DifficultyBands::range(DifficultyBand::Gentle);
    DealControl unbounded;
    const std::optional<RatedPuzzle> dealt = dealRated(range, FixedSeed, unbounded);
    ASSERT_TRUE(dealt);
    DealControl enough;
    // Two more tries than the unbounded search used: had it tried 12, the bound would be 14.
    enough.mostTries = static_cast<uint32_t>(unbounded.tried.load()) + 2;
    const std::optional<RatedPuzzle> again = dealRated(range, FixedSeed, enough);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->givens, dealt->givens);
}

TEST(RatingRangeTest, RatingsAreComparedInTenths)
{
    const RatingRange diabolical = DifficultyBands::range(DifficultyBand::Diabolical);
    // Ratings are rounded to the nearest tenth, not cut off: 5.9999 counts as 6.0 and is in, 7.96
    // counts as 8.0 and is out. Cutting off would turn both results round.
    EXPECT_TRUE(diabolical.contains(5.9999));
    EXPECT_TRUE(diabolical.contains(7.9));
    EXPECT_FALSE(diabolical.contains(7.96));
    EXPECT_FALSE(diabolical.contains(5.9));
    EXPECT_TRUE(DifficultyBands::range(DifficultyBand::Extreme).contains(11.9));
}

TEST(DifficultyBandTest, EachKeyNamesItsBand)
{
    for (int index = 0; index < DifficultyBands::Count; ++index) {
        const DifficultyBand band = DifficultyBands::fromIndex(index);
        EXPECT_EQ(DifficultyBands::fromKey(DifficultyBands::key(band)), band);
    }
    // Keys must match exactly: a capitalised name finds no band, and neither does a null string.
    EXPECT_FALSE(DifficultyBands::fromKey(QStringLiteral("Extreme")));
    EXPECT_FALSE(DifficultyBands::fromKey(QString()));
}

} // namespace

#include "GridText.h"
#include "SolutionCount.h"

#include <gtest/gtest.h>

namespace {

const char *const Unique =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
const char *const UniqueSolution =
    "417369825632158947958724316825437169791586432346912758289643571573291684164875293";
// The solution with the 4 and the 1 of its first row swapped: full, but every 4 and 1 of that
// row clashes with its column. The exact counter alone takes a full grid for its own solution.
const char *const FullAndClashing =
    "147369825632158947958724316825437169791586432346912758289643571573291684164875293";

struct CountCase {
    const char *name;
    std::string givens;
    int count;
    // The one solution, which is written; nothing is written when there is none.
    std::string solution;
};

TEST(SolutionCount, CountsAndWritesTheFirstSolution)
{
    const CountCase cases[] = {
        {"one solution", Unique, 1, UniqueSolution},
        {"solved already", UniqueSolution, 1, UniqueSolution},
        {"empty board", std::string(81, '.'), 2, ""},
        // r1c9 sees 1 to 8 in its row and 9 in its column, without a clash.
        {"a cell without candidates", "12345678. ........9" + std::string(63, '.'), 0, ""},
        {"two givens in a row", "55" + std::string(79, '.'), 0, ""},
        {"two givens in a column", "3" + std::string(71, '.') + "3" + std::string(8, '.'), 0, ""},
        {"two givens in a box", "7........ .7" + std::string(70, '.'), 0, ""},
        {"full and clashing", FullAndClashing, 0, ""},
    };
    for (const CountCase &each : cases) {
        SCOPED_TRACE(each.name);
        const GridArray givens = ParseGrid(each.givens);
        EXPECT_EQ(countSolutionsOf(givens.data()), each.count);
        GridArray solution{};
        EXPECT_EQ(countSolutionsOf(givens.data(), solution.data()), each.count);
        // Which of many solutions comes first is the counter's own affair.
        if (each.count < 2) {
            const std::string written = each.count == 1 ? each.solution : std::string(81, '.');
            EXPECT_EQ(GridToText(solution.data()), written);
        }
    }
}

} // namespace

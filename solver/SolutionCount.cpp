#include "SolutionCount.h"

#include "ExactSolver.h"
#include "Grid.h"

#include <algorithm>
#include <iterator>

int countSolutionsOf(const int16_t givens[81], int16_t solution[81])
{
    if (Grid::HasClash(givens))
        return 0;
    if (solution == nullptr)
        return ExactSolver::CountSolutions(givens, 2);
    int16_t solutions[2][81];
    const int count = ExactSolver::CountSolutions(givens, 2, solutions);
    if (count > 0)
        std::copy(std::begin(solutions[0]), std::end(solutions[0]), solution);
    return count;
}

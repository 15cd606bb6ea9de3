#include "ChainSolutions.h"
#include "Logic.h"

namespace logic {

int solutionCount(const CandidateGrid &grid)
{
    uint16_t candidates[81];
    for (int cell = 0; cell < 81; ++cell)
        candidates[cell] = grid.candidates(cell);
    return chains::countSolutions(candidates, 2);
}

} // namespace logic

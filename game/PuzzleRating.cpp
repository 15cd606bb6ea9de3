#include "PuzzleRating.h"

#include "solver/ExactSolver.h"
#include "solver/Grid.h"

PuzzleRating ratePuzzle(const int16_t givens[81], logic::Scale scale)
{
    PuzzleRating rating;
    const int count = Grid::HasClash(givens) ? 0 : ExactSolver::CountSolutions(givens, 2);
    if (count == 0) {
        rating.verdict = PuzzleRating::Verdict::NoSolution;
        return rating;
    }
    if (count > 1) {
        rating.verdict = PuzzleRating::Verdict::ManySolutions;
        return rating;
    }
    const logic::SolvePath path =
        logic::solve(logic::CandidateGrid::fromPuzzle(givens), true, scale);
    if (!path.solved)
        return rating;
    rating.verdict = PuzzleRating::Verdict::Rated;
    rating.rating = path.rating;
    rating.hardest = path.hardest;
    return rating;
}

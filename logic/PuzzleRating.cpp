#include "PuzzleRating.h"

#include "SolutionCount.h"

PuzzleRating ratePuzzle(const int16_t givens[81], logic::Scale scale)
{
    PuzzleRating rating;
    const int count = countSolutionsOf(givens);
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
    rating.pearl = path.pearl;
    rating.diamond = path.diamond;
    rating.hardest = path.hardest;
    return rating;
}

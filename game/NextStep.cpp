#include "NextStep.h"

#include "solver/SolutionCount.h"

namespace {

// Every step removes at least one of the 729 candidates, so no more steps can follow.
constexpr int MostSteps = 81 * 9;

} // namespace

NextStep findNextStep(const int16_t givens[81], const int16_t board[81], logic::Scale scale)
{
    NextStep next;
    int16_t solution[81];
    const int count = countSolutionsOf(givens, solution);
    if (count == 0) {
        next.verdict = NextStep::Verdict::NoSolution;
        return next;
    }
    if (count > 1) {
        next.verdict = NextStep::Verdict::ManySolutions;
        return next;
    }

    bool complete = true;
    for (int cell = 0; cell < 81; ++cell) {
        if (board[cell] != 0 && board[cell] != solution[cell])
            next.wrongCells.push_back(cell);
        complete = complete && board[cell] != 0;
    }
    if (!next.wrongCells.empty()) {
        next.verdict = NextStep::Verdict::WrongDigits;
        return next;
    }
    if (complete) {
        next.verdict = NextStep::Verdict::Complete;
        return next;
    }

    logic::CandidateGrid grid = logic::CandidateGrid::fromPuzzle(board);
    for (int i = 0; i < MostSteps; ++i) {
        std::optional<logic::Step> step = logic::findStep(grid, {}, true, scale);
        if (!step)
            break;
        logic::apply(grid, *step);
        const bool places = !step->placements.empty();
        next.steps.push_back(std::move(*step));
        if (places) {
            next.verdict = NextStep::Verdict::Steps;
            return next;
        }
    }
    next.steps.clear();
    next.verdict = NextStep::Verdict::Stuck;
    return next;
}

#include "NextStep.h"

#include "solver/SolutionCount.h"

namespace {

bool hasDigit(uint16_t candidates, int digit) { return candidates >> (digit - 1) & 1; }

std::array<int16_t, 81> givensOf(const GameState &state)
{
    std::array<int16_t, 81> givens{};
    for (int cell = 0; cell < 81; ++cell) {
        if (state.cells[cell].kind == GameState::CellKind::Given)
            givens[cell] = state.cells[cell].digit;
    }
    return givens;
}

// Fills in the verdicts that come before any step; true when one of them holds.
bool judgeAgainstSolution(const GameState &state, NextStep &next)
{
    const std::array<int16_t, 81> givens = givensOf(state);
    int16_t solution[81];
    const int count = countSolutionsOf(givens.data(), solution);
    if (count != 1) {
        next.verdict =
            count == 0 ? NextStep::Verdict::NoSolution : NextStep::Verdict::ManySolutions;
        return true;
    }
    bool complete = true;
    for (int cell = 0; cell < 81; ++cell) {
        const int16_t digit = state.cells[cell].digit;
        if (digit != 0 && digit != solution[cell])
            next.wrongCells.push_back(cell);
        complete = complete && digit != 0;
    }
    if (!next.wrongCells.empty()) {
        next.verdict = NextStep::Verdict::WrongDigits;
        return true;
    }
    if (complete) {
        next.verdict = NextStep::Verdict::Complete;
        return true;
    }
    for (int cell = 0; cell < 81; ++cell) {
        const uint16_t notes = state.cells[cell].notes;
        if (state.cells[cell].digit == 0 && notes != 0 && !hasDigit(notes, solution[cell]))
            next.missingNotes.push_back({cell, solution[cell]});
    }
    if (!next.missingNotes.empty()) {
        next.verdict = NextStep::Verdict::MissingNotes;
        return true;
    }
    return false;
}

bool isMade(const logic::Step &step, const logic::CandidateGrid &grid)
{
    for (const logic::Placement &placement : step.placements) {
        if (grid.isPlaced(placement.cell))
            return true;
    }
    for (const logic::Elimination &elimination : step.eliminations) {
        if (!grid.has(elimination.cell, elimination.digit))
            return true;
    }
    return false;
}

} // namespace

logic::CandidateGrid candidateGridOf(const GameState &state)
{
    int16_t digits[81];
    for (int cell = 0; cell < 81; ++cell)
        digits[cell] = state.cells[cell].digit;
    logic::CandidateGrid grid = logic::CandidateGrid::fromPuzzle(digits);
    for (int cell = 0; cell < 81; ++cell) {
        const uint16_t notes = state.cells[cell].notes;
        if (digits[cell] != 0 || notes == 0)
            continue;
        for (int digit = 1; digit <= 9; ++digit) {
            if (!hasDigit(notes, digit) && grid.has(cell, digit))
                grid.eliminate(cell, digit);
        }
    }
    return grid;
}

NextStep findNextStep(const GameState &state, logic::Scale scale)
{
    NextStep next;
    if (judgeAgainstSolution(state, next))
        return next;
    std::optional<logic::Step> step = logic::findStep(candidateGridOf(state), {}, true, scale);
    if (!step) {
        next.verdict = NextStep::Verdict::Stuck;
        return next;
    }
    next.verdict = NextStep::Verdict::Step;
    next.step = std::move(*step);
    return next;
}

bool stepStillStands(const logic::Step &step, const GameState &foundOn, const GameState &now)
{
    if (givensOf(foundOn) != givensOf(now))
        return false;
    NextStep judged;
    if (judgeAgainstSolution(now, judged))
        return false;
    const logic::CandidateGrid before = candidateGridOf(foundOn);
    const logic::CandidateGrid after = candidateGridOf(now);
    for (int cell = 0; cell < 81; ++cell) {
        if ((after.candidates(cell) & ~before.candidates(cell)) != 0)
            return false;
    }
    return !isMade(step, after);
}

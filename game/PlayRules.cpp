#include "PlayRules.h"

#include "logic/Logic.h"
#include "solver/Sudokurecursionunit.h"

#include <algorithm>
#include <iterator>

namespace PlayRules {

namespace {

using Kind = GameState::CellKind;

uint16_t bitOf(int digit) { return static_cast<uint16_t>(1u << (digit - 1)); }

} // namespace

GameState freshGame(const GameState &current, const Sudoku &puzzle)
{
    GameState state;
    state.puzzle = puzzle;
    for (int index = 0; index < 81; ++index) {
        const int16_t given = puzzle.board[index];
        state.cells[index] = {given, given != 0 ? Kind::Given : Kind::Open, 0, 0};
    }
    state.level = current.level;
    return state;
}

GameState newGame(const GameState &current)
{
    Sudoku puzzle;
    puzzle.Generate(static_cast<int16_t>(LevelNames::index(current.level)));
    GameState state = freshGame(current, puzzle);
    state.dealtLevel = current.level;
    return state;
}

Outcome help(const GameState &current, bool notesFollowPlacements)
{
    Outcome outcome{current};
    GameState &state = outcome.state;
    Sudoku &puzzle = state.puzzle;
    puzzle.GiveHelp();
    for (int index = 0; index < 81; ++index) {
        GameState::Cell &cell = state.cells[index];
        cell.candidates = 0;
        // Only the cells GiveHelp has just filled are still open.
        if (puzzle.board[index] == 0 || cell.kind != Kind::Open)
            continue;
        cell = {puzzle.board[index], Kind::Revealed, 0, 0};
        outcome.revealedCells.push_back(index);
        if (notesFollowPlacements)
            state.clearNotesAround(index, puzzle.board[index]);
    }
    state.assisted = true;
    return outcome;
}

GameState possibilities(const GameState &current)
{
    GameState state = current;
    state.puzzle.ComputePossibles();
    for (int index = 0; index < 81; ++index) {
        uint16_t candidates = 0;
        for (int digit = 1; digit <= 9; ++digit) {
            if (state.puzzle.possibles[digit][index] != 0)
                candidates |= bitOf(digit);
        }
        state.cells[index].candidates = candidates;
    }
    return state;
}

Outcome check(const GameState &current)
{
    Outcome outcome{current};
    GameState &state = outcome.state;
    Sudoku &puzzle = state.puzzle;
    int correct = 0;
    for (int index = 0; index < 81; ++index) {
        GameState::Cell &cell = state.cells[index];
        cell.candidates = 0;
        if (cell.digit == 0)
            continue;
        if (cell.digit != puzzle.solution[index]) {
            ++outcome.unconfirmedDigits;
            continue;
        }
        ++correct;
        if (puzzle.board[index] == 0) {
            ++outcome.confirmedDigits;
            cell.kind = Kind::Confirmed;
            puzzle.board[index] = puzzle.solution[index];
        }
    }
    if (correct < 81)
        return outcome;
    outcome.verdict = Verdict::Congratulations;
    state.helpEnabled = false;
    state.checkEnabled = false;
    state.possibilitiesEnabled = false;
    state.solutionEnabled = false;
    state.clockRunning = false;
    return outcome;
}

Outcome solution(const GameState &current)
{
    Outcome outcome{current};
    GameState &state = outcome.state;
    for (int index = 0; index < 81; ++index) {
        if (state.puzzle.board[index] != 0)
            continue;
        state.cells[index] = {state.puzzle.solution[index], Kind::Revealed, 0, 0};
        outcome.revealedCells.push_back(index);
    }
    outcome.verdict = state.lastSolveCount == 0   ? Verdict::NoSolution
                      : state.lastSolveCount == 1 ? Verdict::UniqueSolution
                                                  : Verdict::ManySolutions;
    state.helpEnabled = false;
    state.checkEnabled = false;
    state.possibilitiesEnabled = false;
    state.clockRunning = false;
    state.assisted = true;
    return outcome;
}

GameState erase(const GameState &current)
{
    GameState state = current;
    state.puzzle.Clear();
    state.cells = {};
    state.dealtLevel.reset();
    state.dealtBand.reset();
    state.helpEnabled = false;
    state.checkEnabled = false;
    state.solutionEnabled = false;
    state.possibilitiesEnabled = false;
    state.solveEnabled = false;
    state.enterEnabled = true;
    // The clock keeps its state, unseen, until Solve stops it or New restarts it.
    state.clockVisible = false;
    return state;
}

Outcome enter(const GameState &current)
{
    Outcome outcome{current};
    GameState &state = outcome.state;
    for (int index = 0; index < 81; ++index) {
        GameState::Cell &cell = state.cells[index];
        state.puzzle.board[index] = cell.digit;
        cell.candidates = 0;
        if (cell.digit != 0)
            cell.kind = Kind::Given;
    }
    if (state.puzzle.IsBoardValid()) {
        outcome.verdict = Verdict::BoardOk;
        state.possibilitiesEnabled = true;
        state.solveEnabled = true;
        return outcome;
    }
    // Every cell editable again, so that the player can correct the board.
    outcome.verdict = Verdict::BoardNotValid;
    for (GameState::Cell &cell : state.cells)
        cell.kind = Kind::Open;
    return outcome;
}

GameState solve(const GameState &current)
{
    GameState state = current;
    SudokuRecursion solver(state.puzzle.board);
    state.lastSolveCount = solver.CountSolutions();
    std::copy(std::begin(solver.result), std::end(solver.result),
              std::begin(state.puzzle.solution));
    return state;
}

Outcome typeDigit(const GameState &current, int cell, int16_t typed, bool emptied,
                  bool notesFollowPlacements)
{
    Outcome outcome{current};
    const Sudoku &puzzle = current.puzzle;
    bool accepted = typed >= 1 && typed <= 9;
    // A cell filled on the board takes a digit untested, and without a word.
    const bool tested = accepted && puzzle.board[cell] == 0;
    if (tested)
        accepted =
            puzzle.IsAllowed(static_cast<int16_t>(cell / 9), static_cast<int16_t>(cell % 9), typed);
    outcome.verdict = !accepted ? Verdict::NotValid : tested ? Verdict::Accepted : Verdict::None;
    // Emptying the cell is a move, with the refusal's message all the same.
    if (!accepted && !emptied)
        return outcome;
    GameState &state = outcome.state;
    state.cells[cell].digit = accepted ? typed : 0;
    if (accepted && notesFollowPlacements)
        state.clearNotesAround(cell, typed);
    return outcome;
}

GameState toggleNote(const GameState &current, int cell, int digit)
{
    GameState state = current;
    if (state.cells[cell].kind == Kind::Open)
        state.cells[cell].notes ^= bitOf(digit);
    return state;
}

GameState fillInCandidates(const GameState &current)
{
    GameState state = current;
    for (int cell = 0; cell < 81; ++cell) {
        if (state.cells[cell].kind == Kind::Open && state.cells[cell].digit == 0)
            state.cells[cell].notes = state.candidatesOf(cell);
    }
    return state;
}

GameState clearNotes(const GameState &current)
{
    GameState state = current;
    for (GameState::Cell &cell : state.cells)
        cell.notes = 0;
    return state;
}

GameState applyStep(const GameState &current, const logic::Step &step, bool notesFollowPlacements)
{
    GameState state = current;
    for (const logic::Placement &placement : step.placements) {
        const auto digit = static_cast<int16_t>(placement.digit);
        state.cells[placement.cell] = {digit, Kind::Revealed, 0, 0};
        state.puzzle.board[placement.cell] = digit;
        if (notesFollowPlacements)
            state.clearNotesAround(placement.cell, placement.digit);
    }
    // A cell without notes shows no candidate to take out: it gets the candidates it stands
    // for first (every empty cell, on a board without notes), so that the step is seen done.
    const bool boardHasNotes =
        std::any_of(state.cells.begin(), state.cells.end(),
                    [](const GameState::Cell &cell) { return cell.notes != 0; });
    if (!step.eliminations.empty() && !boardHasNotes)
        state = fillInCandidates(state);
    for (const logic::Elimination &elimination : step.eliminations) {
        GameState::Cell &cell = state.cells[elimination.cell];
        if (cell.notes == 0)
            cell.notes = state.candidatesOf(elimination.cell);
        cell.notes &= static_cast<uint16_t>(~bitOf(elimination.digit));
    }
    return state;
}

} // namespace PlayRules

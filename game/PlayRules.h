#pragma once

#include "GameState.h"

#include <cstdint>
#include <vector>

namespace logic {
struct Step;
}

// The rules of play, as functions of a game: each command takes the game as it stands and
// gives the game it leaves, with what the command has to say about it. Nothing here draws,
// waits or words a message; the game window shows the result, and every way of giving a
// command (a button, a key, a menu, a screen reader) comes through the same rule.
namespace PlayRules {

// What a command has to tell the player beside the board it leaves.
enum class Verdict {
    None,            // nothing: the previous message stays
    Accepted,        // a digit passed the entry test: the previous message goes
    NotValid,        // an entry refused, or a cell emptied
    Congratulations, // Check found every cell right
    NoSolution,      // Solution, by the count of the last solve
    UniqueSolution,
    ManySolutions,
    BoardOk, // Enter
    BoardNotValid,
};

struct Outcome {
    GameState state;
    Verdict verdict = Verdict::None;
    // What the command did to the board, for a player who does not see it: the cells Help or
    // Solution revealed, and Check's count of the player's digits it confirmed and of those it
    // did not.
    std::vector<int> revealedCells;
    int confirmedDigits = 0;
    int unconfirmedDigits = 0;
};

// A fresh game on a puzzle: its givens red and fixed, every other cell open, the clock from
// zero, every play command offered and the solver panel's Enter and Solve not. The level
// chosen for the next game stays.
GameState freshGame(const GameState &current, const Sudoku &puzzle);

// A puzzle generated at the chosen level, which it is then dealt at. Takes seconds at Hard.
GameState newGame(const GameState &current);
// Reveals about one empty cell in ten.
Outcome help(const GameState &current, bool notesFollowPlacements);
// Every cell's candidates, to show as its tooltip; a view, not a move.
GameState possibilities(const GameState &current);
// Fixes the player's correct digits; every cell right completes the board.
Outcome check(const GameState &current);
// Shows the solution in every cell not fixed on the board, and the verdict of the last solve.
Outcome solution(const GameState &current);

// Empties the board for a puzzle to be typed in.
GameState erase(const GameState &current);
// Takes the digits shown as the puzzle's givens, and tests them for clashes.
Outcome enter(const GameState &current);
// Counts the solutions of the board and keeps one of them as the solution; Solution then
// shows it.
GameState solve(const GameState &current);

// A cell's text changed to the digit typed (0 for anything else). An emptied cell is a move;
// a refused character leaves the game as it was.
Outcome typeDigit(const GameState &current, int cell, int16_t typed, bool emptied,
                  bool notesFollowPlacements);

// The player's notes: one digit in one open cell, every empty cell's candidates, or none.
GameState toggleNote(const GameState &current, int cell, int digit);
GameState fillInCandidates(const GameState &current);
GameState clearNotes(const GameState &current);

// A step of the logic written into the board: its placements as revealed digits, its
// eliminations out of the notes. A cell the step takes candidates out of gets its candidates as
// notes first when it has none; on a board without notes, every empty cell does.
GameState applyStep(const GameState &current, const logic::Step &step, bool notesFollowPlacements);

} // namespace PlayRules

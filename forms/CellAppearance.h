#pragma once

#include <cstdint>

class DigitCell;

// The four ways a board cell can look. Writing a digit that differs from the cell's text
// raises the cell's change event, so these run the cell-entry test while it is enabled.

// A digit of the puzzle: red and fixed.
void showGiven(DigitCell *cell, int16_t digit);
// An empty cell waiting for the player: black and editable.
void showOpen(DigitCell *cell);
// A digit shown from the solution: blue and fixed.
void showRevealed(DigitCell *cell, int16_t digit);
// The player's own digit, found correct: dark green and fixed.
void showConfirmed(DigitCell *cell);

// Any cell made black and editable again, its text left as it is.
void showEditable(DigitCell *cell);

// Removes the candidate list a cell shows as its tooltip.
void clearCellHint(DigitCell *cell);

#pragma once

#include "GameState.h"

class DigitCell;

// How each kind of cell looks: a given red and fixed, an open cell black and editable, a
// digit revealed from the solution blue and fixed, the player's digit found correct dark
// green and fixed. The candidate list, when there is one, is the cell's tooltip.

// Makes the cell show its digit (none for 0), its kind and its candidates. Writing a digit
// that differs from the cell's text raises the cell's change event.
void showCell(DigitCell *cell, const GameState::Cell &look);

// What the cell shows, read back.
GameState::Cell shownCell(const DigitCell *cell);

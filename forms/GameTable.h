#pragma once

#include <QPointer>

#include <cstdint>

class DigitCell;
class Sudoku;
class TSudokuChild;

// The program-wide table that ties each game window to its puzzle and its cells.
// Slot s belongs to the s-th game window created; a slot is filled once and never reused.
// When its window is destroyed the slot is emptied, so nothing can reach a game that is gone.
constexpr int MaxGameSlots = 10;
// File > New opens no more game windows than this in a run, resumed ones included, beside
// the one the program starts with.
constexpr int16_t MaxNewGameWindows = 3;

// The puzzle record of each window's game, held by the game itself.
extern const Sudoku *GamePuzzles[MaxGameSlots];
// A guarded pointer, so a closed window leaves its slot empty and the lookup never
// mistakes a new window for a freed one.
extern QPointer<TSudokuChild> GameWindows[MaxGameSlots];
extern DigitCell *GameCells[9][9][MaxGameSlots];

extern TSudokuChild *ActiveGameWindow;
extern int16_t GameCount;
extern int16_t CurrentGame;
// While false the cells' change handler ignores every change, so that whole boards can be
// written without testing each digit.
extern bool CellEventsEnabled;
extern int16_t NewGameCount;
// While on, a digit typed into a cell toggles the cell's note instead of placing it.
extern bool NotesMode;
// A digit placed on the board is taken out of the notes of its row, column and box.
extern bool NotesFollowPlacements;

// Finds the frame's active game window and its slot.
void FindActiveGame();

// The slot of an open game window, -1 for none. Newer windows hold higher slots, so the
// last match wins.
int16_t SlotOfGameWindow(const TSudokuChild *window);

// Empties the slot of a window that is being destroyed: its puzzle, its window and its cells.
void ClearGameSlot(int16_t slot);

// The digit a cell shows, or 0 when it shows none.
int16_t ReadCellDigit(const DigitCell *cell);

// Returns the table to its state at program start, freeing the puzzles; for tests that
// build one frame after another.
void ResetGameTable();

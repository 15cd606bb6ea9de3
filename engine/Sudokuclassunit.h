#pragma once

#include <cstdint>

// One game: the board the player sees, the solution behind it and the candidates of the
// empty cells. Grids hold 81 cells row by row, cell (r, c) at index r * 9 + c, 0 for empty.
class Sudoku
{
public:
    int16_t board[81];
    int16_t solution[81];
    // Layer v holds v at each empty cell of board where v is allowed, 0 elsewhere;
    // layer 0 stays 0 so that a layer's index is the digit it holds.
    int16_t possibles[10][81];

    // A cleared record, without a puzzle.
    Sudoku();
    // A record holding a freshly generated puzzle at level 0 (Easy), 1 (Medium) or 2 (Hard).
    explicit Sudoku(int16_t level);

    void Clear();
    bool IsAllowed(int16_t row, int16_t col, int16_t value) const;
    bool IsBoardValid() const;

    void Generate(int16_t level);
    void Generate(int16_t level, uint32_t seed);
    bool FillRow(int16_t row);
    void ClearRow(int16_t row);
    bool PlaceRandomDigit(int16_t index);

    void GiveHelp();
    void GiveHelp(uint32_t seed);
    void ComputePossibles();

    // Seeds the draws of FillRow and PlaceRandomDigit; Generate and GiveHelp seed themselves.
    void Seed(uint32_t seed);

private:
    int Rand();

    // The state of a linear congruential generator in the manner of the C library's rand:
    // state * 22695477 + 1, draws of 15 bits. Each record has its own, seeded per call.
    uint32_t randomState = 0;
};

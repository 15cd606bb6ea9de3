#include "Sudokuclassunit.h"

#include "ExactSolver.h"
#include "Grid.h"
#include "SeedSource.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int16_t CellsTriedForRemoval[3] = {48, 63, 81};
constexpr int MaxRowAttempts = 300;
constexpr int MaxDrawsPerCell = 15;

} // namespace

Sudoku::Sudoku() { Clear(); }

Sudoku::Sudoku(int16_t level)
{
    Clear();
    Generate(level);
}

void Sudoku::Clear()
{
    std::memset(board, 0, sizeof board);
    std::memset(solution, 0, sizeof solution);
    std::memset(possibles, 0, sizeof possibles);
}

bool Sudoku::IsAllowed(int16_t row, int16_t col, int16_t value) const
{
    return Grid::IsAllowed(board, row, col, value);
}

bool Sudoku::IsBoardValid() const
{
    for (int cell = 0; cell < Grid::Cells; ++cell)
        if (board[cell] != 0 && !IsAllowed(Grid::RowOf(cell), Grid::ColOf(cell), board[cell]))
            return false;
    return true;
}

void Sudoku::Seed(uint32_t seed) { randomState = seed; }

int Sudoku::Rand()
{
    randomState = randomState * 22695477u + 1u;
    return static_cast<int>((randomState >> 16) & 0x7FFF);
}

void Sudoku::Generate(int16_t level) { Generate(level, SeedSource::Next()); }

void Sudoku::Generate(int16_t level, uint32_t seed)
{
    Seed(seed);
    for (int16_t row = 0; row < 9; ++row)
        ClearRow(row);

    int16_t row = 0;
    while (row < 9) {
        bool filled = false;
        for (int attempt = 0; attempt < MaxRowAttempts && !filled; ++attempt)
            filled = FillRow(row);
        if (filled) {
            ++row;
        } else if (row > 0) {
            --row;
            ClearRow(row);
        }
        // Row 0 that failed every attempt is simply taken up again.
    }

    int16_t removalOrder[81];
    bool placed[81] = {};
    for (int i = 0; i < Grid::Cells; ++i) {
        int16_t cell;
        do {
            cell = static_cast<int16_t>(Rand() % 81);
        } while (placed[cell]);
        placed[cell] = true;
        removalOrder[i] = cell;
    }

    std::memcpy(board, solution, sizeof board);
    const int16_t tries = CellsTriedForRemoval[std::clamp<int16_t>(level, 0, 2)];
    for (int k = 0; k < tries; ++k) {
        const int16_t cell = removalOrder[k];
        board[cell] = 0;
        // The puzzle had one solution with this cell given, so a second solution after the
        // removal must put another digit here.
        if (ExactSolver::HasSolutionWithout(board, cell, solution[cell]))
            board[cell] = solution[cell];
    }
}

bool Sudoku::FillRow(int16_t row)
{
    for (int16_t col = 0; col < 9; ++col) {
        if (!PlaceRandomDigit(static_cast<int16_t>(row * 9 + col))) {
            ClearRow(row);
            return false;
        }
    }
    return true;
}

void Sudoku::ClearRow(int16_t row) { std::fill(solution + row * 9, solution + row * 9 + 9, 0); }

bool Sudoku::PlaceRandomDigit(int16_t index)
{
    const int row = Grid::RowOf(index);
    const int col = Grid::ColOf(index);
    solution[index] = 0;
    for (int draw = 0; draw < MaxDrawsPerCell; ++draw) {
        const int16_t digit = static_cast<int16_t>(Rand() % 9 + 1);
        bool clashes = false;
        for (int k = 0; k < col; ++k)
            clashes |= solution[row * 9 + k] == digit;
        for (int k = 0; k < row; ++k)
            clashes |= solution[k * 9 + col] == digit;
        const int boxRow = row / 3 * 3;
        const int boxCol = col / 3 * 3;
        for (int i = boxRow; i < boxRow + 3; ++i)
            for (int j = boxCol; j < boxCol + 3; ++j)
                clashes |= solution[i * 9 + j] == digit;
        if (!clashes) {
            solution[index] = digit;
            return true;
        }
    }
    return false;
}

void Sudoku::GiveHelp() { GiveHelp(SeedSource::Next()); }

void Sudoku::GiveHelp(uint32_t seed)
{
    Seed(seed);
    for (int cell = 0; cell < Grid::Cells; ++cell)
        if (board[cell] == 0 && Rand() % 10 == 0)
            board[cell] = solution[cell];
}

void Sudoku::ComputePossibles() { Grid::WriteCandidateLayers(board, possibles, false); }

#pragma once

#include <cstdint>

// Helpers shared by every record that holds 81-cell grids (row by row, 0 for empty).
namespace Grid {

constexpr int Cells = 81;
// Digit d is bit d - 1 of a digit set.
constexpr uint16_t AllDigits = 0x1FF;

constexpr int RowOf(int cell) { return cell / 9; }
constexpr int ColOf(int cell) { return cell % 9; }
constexpr int BoxOf(int cell) { return RowOf(cell) / 3 * 3 + ColOf(cell) / 3; }

// True when no peer of (row, col) holds value; the cell's own content is never read.
bool IsAllowed(const int16_t grid[81], int row, int col, int value);

// True when two filled cells of one row, column or box hold the same digit.
bool HasClash(const int16_t grid[81]);

// Rewrites layers 0 to 9: layer v holds v at each empty cell where v is allowed, 0
// elsewhere. With stopAtDeadCell, returns false at the first empty cell that takes no
// digit, leaving the cells after it at 0; otherwise fills every cell and returns true.
bool WriteCandidateLayers(const int16_t grid[81], int16_t layers[10][81], bool stopAtDeadCell);

} // namespace Grid

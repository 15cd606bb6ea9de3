#include "Grid.h"

#include <cstring>

namespace Grid {

bool IsAllowed(const int16_t grid[81], int row, int col, int value)
{
    bool allowed = true;
    for (int k = 0; k < 9; ++k) {
        if (k != col && grid[row * 9 + k] == value)
            allowed = false;
        if (k != row && grid[k * 9 + col] == value)
            allowed = false;
    }
    const int boxRow = row / 3 * 3;
    const int boxCol = col / 3 * 3;
    for (int i = boxRow; i < boxRow + 3; ++i)
        for (int j = boxCol; j < boxCol + 3; ++j)
            if (i != row && j != col && grid[i * 9 + j] == value)
                allowed = false;
    return allowed;
}

bool HasClash(const int16_t grid[81])
{
    uint16_t rows[9] = {}, cols[9] = {}, boxes[9] = {};
    for (int cell = 0; cell < Cells; ++cell) {
        if (grid[cell] == 0)
            continue;
        const uint16_t bit = 1u << (grid[cell] - 1);
        if ((rows[RowOf(cell)] | cols[ColOf(cell)] | boxes[BoxOf(cell)]) & bit)
            return true;
        rows[RowOf(cell)] |= bit;
        cols[ColOf(cell)] |= bit;
        boxes[BoxOf(cell)] |= bit;
    }
    return false;
}

bool WriteCandidateLayers(const int16_t grid[81], int16_t layers[10][81], bool stopAtDeadCell)
{
    // For an empty cell the digits of its whole row, column and box are exactly the digits
    // of its peers, so unit sets give the same answer as the peer-by-peer rule.
    uint16_t rows[9] = {}, cols[9] = {}, boxes[9] = {};
    for (int cell = 0; cell < Cells; ++cell) {
        if (grid[cell] == 0)
            continue;
        const uint16_t bit = 1u << (grid[cell] - 1);
        rows[RowOf(cell)] |= bit;
        cols[ColOf(cell)] |= bit;
        boxes[BoxOf(cell)] |= bit;
    }
    std::memset(layers, 0, sizeof(int16_t) * 10 * 81);
    for (int cell = 0; cell < Cells; ++cell) {
        if (grid[cell] != 0)
            continue;
        const uint16_t allowed =
            AllDigits & ~(rows[RowOf(cell)] | cols[ColOf(cell)] | boxes[BoxOf(cell)]);
        if (allowed == 0 && stopAtDeadCell)
            return false;
        for (int v = 1; v <= 9; ++v)
            if (allowed & (1u << (v - 1)))
                layers[v][cell] = static_cast<int16_t>(v);
    }
    return true;
}

} // namespace Grid

#pragma once

#include "Logic.h"

#include <array>
#include <cstdint>

// The fixed geometry of the grid, computed once at compile time so that finders only read
// tables. Houses are numbered 0 to 26: rows 0-8, columns 9-17, boxes 18-26.
namespace logic::houses {

constexpr int Count = 27;

constexpr int rowOf(int cell) { return cell / 9; }
constexpr int columnOf(int cell) { return cell % 9; }
constexpr int boxOf(int cell) { return cell / 27 * 3 + cell % 9 / 3; }

struct Tables {
    int cells[Count][9] = {};
    // The row, column and box house of each cell.
    int of[81][3] = {};
    // The 20 cells that share a house with each cell.
    int peers[81][20] = {};
};

constexpr Tables makeTables()
{
    Tables t;
    for (int i = 0; i < 9; ++i) {
        for (int k = 0; k < 9; ++k) {
            t.cells[i][k] = i * 9 + k;
            t.cells[9 + i][k] = k * 9 + i;
            t.cells[18 + i][k] = (i / 3 * 3 + k / 3) * 9 + i % 3 * 3 + k % 3;
        }
    }
    for (int cell = 0; cell < 81; ++cell) {
        t.of[cell][0] = rowOf(cell);
        t.of[cell][1] = 9 + columnOf(cell);
        t.of[cell][2] = 18 + boxOf(cell);
        int n = 0;
        for (int other = 0; other < 81; ++other) {
            if (other != cell && (rowOf(other) == rowOf(cell) ||
                                  columnOf(other) == columnOf(cell) || boxOf(other) == boxOf(cell)))
                t.peers[cell][n++] = other;
        }
    }
    return t;
}

inline constexpr Tables tables = makeTables();

constexpr bool sees(int a, int b)
{
    return a != b && (rowOf(a) == rowOf(b) || columnOf(a) == columnOf(b) || boxOf(a) == boxOf(b));
}

constexpr House house(int index)
{
    return index < 9    ? House{HouseKind::Row, index}
           : index < 18 ? House{HouseKind::Column, index - 9}
                        : House{HouseKind::Box, index - 18};
}

constexpr bool inHouse(int cell, int h)
{
    return tables.of[cell][0] == h || tables.of[cell][1] == h || tables.of[cell][2] == h;
}

// True when houses a and b share a cell without being the same house.
constexpr bool crosses(int a, int b)
{
    if (a == b)
        return false;
    for (int cell : tables.cells[a])
        if (inHouse(cell, b))
            return true;
    return false;
}

inline int bitCount(unsigned bits) { return __builtin_popcount(bits); }
// The digit of the lowest set bit of a digit set.
inline int firstDigit(unsigned bits) { return __builtin_ctz(bits) + 1; }

} // namespace logic::houses

#include "Finders.h"

#include <algorithm>
#include <string>

// A bivalue cell and an almost locked set (n cells of one house holding n + 1 digits between
// them) that hold both of its digits. A digit is restricted when every cell of the set that
// holds it sees the bivalue cell: then it is true in the bivalue cell or in the set, not both,
// and the bivalue cell's other digit is true in one of them. With both digits restricted, the
// set keeps its other digits too.
namespace logic::finders {

using houses::tables;

namespace {

// The largest set Sukaku Explainer's default set uses, that of the TUVWXYZ-wing.
constexpr int MostSetCells = 6;

struct Wing {
    int set[MostSetCells];
    int setSize;
    int bivalue;
    const TechniqueRow &row;
};

// The cells of the set that hold digit.
int holders(const CandidateGrid &grid, const Wing &wing, int digit, int cells[])
{
    int count = 0;
    for (int i = 0; i < wing.setSize; ++i)
        if (grid.has(wing.set[i], digit))
            cells[count++] = wing.set[i];
    return count;
}

bool restricted(const CandidateGrid &grid, const Wing &wing, int digit)
{
    int cells[MostSetCells];
    const int count = holders(grid, wing, digit, cells);
    for (int i = 0; i < count; ++i)
        if (!houses::sees(cells[i], wing.bivalue))
            return false;
    return true;
}

bool inSet(const Wing &wing, int cell)
{
    for (int i = 0; i < wing.setSize; ++i)
        if (wing.set[i] == cell)
            return true;
    return false;
}

// Takes digit out of the cells outside the wing that see every holder of it among the set,
// and the bivalue cell too when withBivalue; returns how many.
int eliminate(const CandidateGrid &grid, const Wing &wing, int digit, bool withBivalue, Step &step)
{
    int cells[MostSetCells + 1];
    int count = holders(grid, wing, digit, cells);
    if (withBivalue)
        cells[count++] = wing.bivalue;
    int eliminated = 0;
    for (int cell : tables.peers[cells[0]]) {
        if (grid.isPlaced(cell) || !grid.has(cell, digit) || inSet(wing, cell) ||
            cell == wing.bivalue)
            continue;
        bool seesAll = true;
        for (int i = 1; i < count && seesAll; ++i)
            seesAll = houses::sees(cell, cells[i]);
        if (seesAll) {
            addElimination(step, cell, digit);
            ++eliminated;
        }
    }
    return eliminated;
}

// A wing's variant in its row, as Sukaku Explainer rates it: the size of the set's largest cell,
// from two candidates up.
int wingTenths(const Wing &wing, int largestCell)
{
    return ratingTenths(wing.row, largestCell - 2);
}

struct BestWing {
    std::optional<Step> step;
    int tenths = 0;
    int reach = 0;
    std::string key;
};

// The step of one wing, kept when it ranks before the best so far: lower rating, then more
// eliminations, then Sukaku Explainer's name of its shape, greater first.
void tryWing(const CandidateGrid &grid, const Wing &wing, unsigned setDigits, BestWing &best)
{
    const unsigned pair = grid.candidates(wing.bivalue);
    const int x = houses::firstDigit(pair);
    const int z = houses::firstDigit(pair & (pair - 1));
    const bool xRestricted = restricted(grid, wing, x);
    const bool zRestricted = restricted(grid, wing, z);
    if (!xRestricted && !zRestricted)
        return;
    int largest = 0;
    int cellCount = 0;
    for (int i = 0; i < wing.setSize; ++i) {
        const int size = houses::bitCount(grid.candidates(wing.set[i]));
        largest = std::max(largest, size);
        cellCount += size;
    }
    const int tenths = wingTenths(wing, largest);
    if (best.step && tenths > best.tenths)
        return;

    Step step = startStep(wing.row.technique, tenths);
    bool doublyLinked = xRestricted && zRestricted;
    int reach = 0;
    if (doublyLinked) {
        bool lockedDigits = false;
        for (unsigned rest = setDigits & ~pair; rest; rest &= rest - 1) {
            const int eliminated = eliminate(grid, wing, houses::firstDigit(rest), false, step);
            lockedDigits = lockedDigits || eliminated > 0;
            reach += eliminated;
        }
        const int byX = eliminate(grid, wing, x, true, step);
        const int byZ = eliminate(grid, wing, z, true, step);
        reach += byX + byZ;
        // Sukaku Explainer names the wing doubly linked only when both links eliminate.
        doublyLinked = byX > 0 && (lockedDigits || byZ > 0);
    } else {
        reach = eliminate(grid, wing, xRestricted ? z : x, true, step);
    }
    if (step.eliminations.empty())
        return;
    const std::string key =
        std::to_string(doublyLinked ? 2 : 1) + std::to_string(largest) + std::to_string(cellCount);
    if (best.step && tenths == best.tenths &&
        (reach < best.reach || (reach == best.reach && key <= best.key)))
        return;

    step.patternCells.assign(wing.set, wing.set + wing.setSize);
    step.patternCells.push_back(wing.bivalue);
    for (int d = 1; d <= 9; ++d)
        if (setDigits >> (d - 1) & 1)
            step.digits.push_back(d);
    best.step = std::move(step);
    best.tenths = tenths;
    best.reach = reach;
    best.key = key;
}

// Every bivalue cell that sees a cell of the set and holds two of its digits, by cell number.
void tryBivalueCells(const CandidateGrid &grid, Wing &wing, unsigned setDigits, BestWing &best)
{
    for (int cell = 0; cell < 81; ++cell) {
        const unsigned pair = grid.candidates(cell);
        if (grid.isPlaced(cell) || houses::bitCount(pair) != 2 || (pair & ~setDigits) ||
            inSet(wing, cell))
            continue;
        bool seen = false;
        for (int i = 0; i < wing.setSize && !seen; ++i)
            seen = houses::sees(cell, wing.set[i]);
        if (!seen)
            continue;
        wing.bivalue = cell;
        tryWing(grid, wing, setDigits, best);
    }
}

// Grows the set by cells of larger numbers that see every cell chosen so far, in number order;
// a clique of the grid lies in one house. Peers are listed in number order.
void growSet(const CandidateGrid &grid, Wing &wing, int chosen, unsigned digits, BestWing &best)
{
    if (chosen == wing.setSize || chosen == MostSetCells) {
        if (houses::bitCount(digits) == wing.setSize + 1)
            tryBivalueCells(grid, wing, digits, best);
        return;
    }
    for (int cell : tables.peers[wing.set[0]]) {
        const unsigned candidates = grid.candidates(cell);
        if (cell <= wing.set[chosen - 1] || grid.isPlaced(cell) ||
            houses::bitCount(candidates) < 2 ||
            houses::bitCount(digits | candidates) > wing.setSize + 1)
            continue;
        bool seesAll = true;
        for (int i = 0; i < chosen && seesAll; ++i)
            seesAll = houses::sees(cell, wing.set[i]);
        if (!seesAll)
            continue;
        wing.set[chosen] = cell;
        growSet(grid, wing, chosen + 1, digits | candidates, best);
    }
}

} // namespace

std::optional<Step> almostLockedSetWing(const CandidateGrid &grid, Technique technique, int setSize)
{
    if (setSize < 3 || setSize > MostSetCells)
        return std::nullopt;
    BestWing best;
    Wing wing{{}, setSize, -1, techniqueRow(technique)};
    for (int first = 0; first < 81; ++first) {
        const unsigned candidates = grid.candidates(first);
        if (grid.isPlaced(first) || houses::bitCount(candidates) < 2 ||
            houses::bitCount(candidates) > setSize + 1)
            continue;
        wing.set[0] = first;
        growSet(grid, wing, 1, candidates, best);
    }
    return best.step;
}

} // namespace logic::finders

#include "ChainSolutions.h"

#include "ChainGeometry.h"

#include <algorithm>

namespace logic::chains {

namespace {

// Fills in what singles force; false when a cell or a house runs out of room for a digit.
bool settle(uint16_t cells[81], bool fixed[81])
{
    const houses::Tables &g = geometry();
    for (bool changed = true; changed;) {
        changed = false;
        for (int cell = 0; cell < 81; ++cell) {
            if (fixed[cell])
                continue;
            if (cells[cell] == 0)
                return false;
            if (candidateCount(cells[cell]) > 1)
                continue;
            fixed[cell] = true;
            changed = true;
            for (int peer : g.peers[cell]) {
                if ((cells[peer] &= ~cells[cell]) == 0)
                    return false;
            }
        }
        for (int house = 0; house < 27; ++house) {
            for (int digit = 0; digit < 9; ++digit) {
                int places = 0, only = -1;
                for (int cell : g.cells[house]) {
                    if (cells[cell] >> digit & 1) {
                        ++places;
                        only = cell;
                    }
                }
                if (places == 0)
                    return false;
                if (places == 1 && !fixed[only] && cells[only] != 1 << digit) {
                    cells[only] = 1 << digit;
                    changed = true;
                }
            }
        }
    }
    return true;
}

int countFrom(uint16_t cells[81], bool fixed[81], int limit)
{
    if (!settle(cells, fixed))
        return 0;
    int chosen = -1, fewest = 10;
    for (int cell = 0; cell < 81; ++cell) {
        if (!fixed[cell] && candidateCount(cells[cell]) < fewest) {
            fewest = candidateCount(cells[cell]);
            chosen = cell;
        }
    }
    if (chosen < 0)
        return 1;
    int found = 0;
    for (uint16_t digits = cells[chosen]; digits && found < limit; digits &= digits - 1) {
        uint16_t next[81];
        bool nextFixed[81];
        std::copy(cells, cells + 81, next);
        std::copy(fixed, fixed + 81, nextFixed);
        next[chosen] = digits & -digits;
        found += countFrom(next, nextFixed, limit - found);
    }
    return found;
}

} // namespace

int countSolutions(const uint16_t candidates[81], int limit)
{
    uint16_t cells[81];
    bool fixed[81] = {};
    std::copy(candidates, candidates + 81, cells);
    return countFrom(cells, fixed, limit);
}

} // namespace logic::chains

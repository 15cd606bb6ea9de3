#include "ChainSolutions.h"

#include "ChainGeometry.h"

#include <algorithm>

namespace logic::chains {

namespace {

// Fills the open cell with the fewest candidates each way, and goes on from there.
int countFrom(const uint16_t candidates[81], const bool open[81], int limit)
{
    int chosen = -1, fewest = 10;
    for (int cell = 0; cell < 81; ++cell) {
        if (!open[cell])
            continue;
        const int count = candidateCount(candidates[cell]);
        if (count == 0)
            return 0;
        if (count < fewest) {
            fewest = count;
            chosen = cell;
        }
    }
    if (chosen < 0)
        return 1;
    uint16_t next[81];
    bool nextOpen[81];
    std::copy(open, open + 81, nextOpen);
    nextOpen[chosen] = false;
    int found = 0;
    for (uint16_t digits = candidates[chosen]; digits && found < limit; digits &= digits - 1) {
        const uint16_t bit = digits & -digits;
        std::copy(candidates, candidates + 81, next);
        for (int peer : geometry().peers[chosen])
            next[peer] &= ~bit;
        found += countFrom(next, nextOpen, limit - found);
    }
    return found;
}

} // namespace

int countSolutions(const uint16_t candidates[81], int limit)
{
    bool open[81];
    for (int cell = 0; cell < 81; ++cell)
        open[cell] = candidates[cell] != 0;
    return countFrom(candidates, open, limit);
}

} // namespace logic::chains

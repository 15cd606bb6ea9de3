#pragma once

#include <cstdint>

// How much of the search tree a count built: every child record counted, and the longest
// chain of children alive at one time. A count that would build more children than
// childBudget stops early with exhausted set, its answer void.
struct SearchStats {
    uint32_t children = 0;
    uint16_t deepestChain = 0;
    uint32_t childBudget = UINT32_MAX;
    bool exhausted = false;
};

// The solver's working record: the grid being solved (work), the grid it delivers (result)
// and the candidate layers of work's empty cells.
class SudokuRecursion
{
public:
    int16_t result[81];
    int16_t work[81];
    int16_t possibles[10][81];

    explicit SudokuRecursion(const int16_t grid[81]);
    void Load(const int16_t grid[81]);
    void Reset();

    bool IsAllowed(int16_t row, int16_t col, int16_t value) const;
    bool UpdatePossibles();
    bool Propagate();

    // 0 (no solution), 1 (exactly one) or more (several); result holds a solution when
    // there is one. Children without any solution are never built, so the count always
    // ends quickly. Givens that clash count 0 at once, with result holding the grid.
    uint16_t CountSolutions(SearchStats *stats = nullptr);
    // The same count by the exhaustive search that builds a child for every candidate.
    // It gives the same count and result on grids whose givens do not clash, but can run
    // practically without end; on clashing givens it may even count solutions.
    uint16_t CountSolutionsPlain(SearchStats *stats = nullptr);

private:
    uint16_t CountPlain(uint16_t depth, SearchStats &stats);
    uint16_t CountPruned(uint16_t depth, SearchStats &stats);
    int FirstEmptyCell() const;
    bool CountChild(bool pruned, uint16_t depth, SearchStats &stats, uint16_t &sum);
    bool PlaceForced(int cell, int16_t digit);
};

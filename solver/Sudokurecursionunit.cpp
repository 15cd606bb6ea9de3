#include "Sudokurecursionunit.h"

#include "ExactSolver.h"
#include "Grid.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr int MaxPasses = 5;

void CopyGrid(int16_t to[81], const int16_t from[81])
{
    std::memcpy(to, from, sizeof(int16_t) * Grid::Cells);
}

} // namespace

SudokuRecursion::SudokuRecursion(const int16_t grid[81]) { Load(grid); }

void SudokuRecursion::Load(const int16_t grid[81])
{
    Reset();
    CopyGrid(work, grid);
}

void SudokuRecursion::Reset()
{
    std::memset(result, 0, sizeof result);
    std::memset(work, 0, sizeof work);
    std::memset(possibles, 0, sizeof possibles);
}

bool SudokuRecursion::IsAllowed(int16_t row, int16_t col, int16_t value) const
{
    return Grid::IsAllowed(work, row, col, value);
}

bool SudokuRecursion::UpdatePossibles()
{
    return Grid::WriteCandidateLayers(work, possibles, true);
}

// Writes a digit the grid forces into both grids; false when the new candidates show a
// dead cell.
bool SudokuRecursion::PlaceForced(int cell, int16_t digit)
{
    result[cell] = digit;
    work[cell] = digit;
    return UpdatePossibles();
}

bool SudokuRecursion::Propagate()
{
    for (int pass = 0; pass < MaxPasses; ++pass) {
        const auto emptyCells = std::count(work, work + Grid::Cells, 0);
        if (!UpdatePossibles())
            return false;
        // A digit with a single place in a row, then in a column.
        for (int lineKind = 0; lineKind < 2; ++lineKind) {
            for (int16_t k = 1; k <= 9; ++k) {
                for (int line = 0; line < 9; ++line) {
                    int places = 0, place = 0;
                    for (int i = 0; i < 9; ++i) {
                        const int cell = lineKind == 0 ? line * 9 + i : i * 9 + line;
                        if (possibles[k][cell] != 0) {
                            ++places;
                            place = cell;
                        }
                    }
                    if (places == 1 && !PlaceForced(place, k))
                        return false;
                }
            }
        }
        // A cell with a single candidate.
        for (int cell = 0; cell < Grid::Cells; ++cell) {
            int candidates = 0;
            int16_t digit = 0;
            for (int16_t v = 1; v <= 9; ++v) {
                if (possibles[v][cell] != 0) {
                    ++candidates;
                    digit = v;
                }
            }
            if (candidates == 1 && !PlaceForced(cell, digit))
                return false;
        }
        // A pass that began on a complete grid is the last.
        if (emptyCells == 0)
            break;
    }
    return true;
}

int SudokuRecursion::FirstEmptyCell() const
{
    const int16_t *empty = std::find(work, work + Grid::Cells, 0);
    return empty == work + Grid::Cells ? -1 : static_cast<int>(empty - work);
}

uint16_t SudokuRecursion::CountSolutions(SearchStats *stats)
{
    SearchStats unused;
    SearchStats &counted = stats != nullptr ? *stats : unused;
    // Givens that clash rule out every solution, however many cells are open; the
    // exhaustive search would not notice and could run practically without end.
    if (Grid::HasClash(work)) {
        CopyGrid(result, work);
        return 0;
    }
    return CountPruned(0, counted);
}

uint16_t SudokuRecursion::CountSolutionsPlain(SearchStats *stats)
{
    SearchStats unused;
    return CountPlain(0, stats != nullptr ? *stats : unused);
}

// Counts a child built from work, adding its count to sum and taking its result when it
// found any. False when the level must stop: the sum passed 1 or the budget ran out.
bool SudokuRecursion::CountChild(bool pruned, uint16_t depth, SearchStats &stats, uint16_t &sum)
{
    if (stats.children == stats.childBudget) {
        stats.exhausted = true;
        return false;
    }
    ++stats.children;
    stats.deepestChain = std::max<uint16_t>(stats.deepestChain, depth + 1);
    auto child = std::make_unique<SudokuRecursion>(work);
    const uint16_t count =
        pruned ? child->CountPruned(depth + 1, stats) : child->CountPlain(depth + 1, stats);
    if (count != 0)
        CopyGrid(result, child->result);
    sum += count;
    return sum <= 1 && !stats.exhausted;
}

uint16_t SudokuRecursion::CountPlain(uint16_t depth, SearchStats &stats)
{
    CopyGrid(result, work);
    if (!Propagate())
        return 0;
    const int branch = FirstEmptyCell();
    if (branch < 0)
        return 1;
    uint16_t sum = 0;
    for (int16_t v = 1; v <= 9; ++v) {
        if (possibles[v][branch] == 0)
            continue;
        work[branch] = v;
        if (!CountChild(false, depth, stats, sum))
            return sum;
    }
    return sum;
}

// The exhaustive search, with every child that has no solution left out: such a child
// counts 0 and never touches result, so leaving it out changes no answer. The exact
// solver tells which children those are, and settles a grid with one solution outright,
// since the exhaustive search then ends on that solution with the count 1.
uint16_t SudokuRecursion::CountPruned(uint16_t depth, SearchStats &stats)
{
    int16_t solutions[2][81];
    const int solutionCount = ExactSolver::CountSolutions(work, 2, solutions);
    if (solutionCount == 1) {
        CopyGrid(result, solutions[0]);
        return 1;
    }
    // No solution: the answer is the grid as far as this level's propagation takes it.
    CopyGrid(result, work);
    if (!Propagate() || solutionCount == 0)
        return 0;
    const int branch = FirstEmptyCell();
    uint16_t sum = 0;
    for (int16_t v = 1; v <= 9; ++v) {
        if (possibles[v][branch] == 0)
            continue;
        work[branch] = v;
        const bool solvable = v == solutions[0][branch] || v == solutions[1][branch] ||
                              ExactSolver::CountSolutions(work, 1) > 0;
        if (solvable && !CountChild(true, depth, stats, sum))
            return sum;
    }
    return sum;
}

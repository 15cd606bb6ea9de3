#include "Finders.h"

#include <algorithm>

namespace logic::finders {

using houses::tables;

namespace {

// A bivalue universal grave: with a few extra digits taken out of a few cells, every open cell
// would hold two candidates and every digit would have two places in each house (or none).
// Such a grid has no solution or several, so on a puzzle of one solution at least one of the
// extra digits is true.
struct Bug {
    int cells[81];
    int count = 0;
    // Per cell, its extra digits.
    uint16_t extras[81] = {};
    unsigned allExtras = 0;
};

// Where a digit has neither none nor two places in a house, the one place in a cell of three
// or more candidates is an extra digit; with several such places, another house tells which.
std::optional<Bug> findBug(const CandidateGrid &grid)
{
    Bug bug;
    for (int h = 0; h < houses::Count; ++h) {
        for (int d = 1; d <= 9; ++d) {
            const unsigned set = grid.places(h, d);
            if (houses::bitCount(set) == 0 || houses::bitCount(set) == 2)
                continue;
            int extraCell = -1, crowded = 0;
            for (int k = 0; k < 9; ++k) {
                const int cell = tables.cells[h][k];
                if (set >> k & 1 && houses::bitCount(grid.candidates(cell)) >= 3) {
                    extraCell = cell;
                    ++crowded;
                }
            }
            if (crowded == 0)
                return std::nullopt;
            if (crowded > 1)
                continue;
            if (bug.extras[extraCell] == 0)
                bug.cells[bug.count++] = extraCell;
            bug.extras[extraCell] |= 1u << (d - 1);
            bug.allExtras |= 1u << (d - 1);
        }
    }
    if (bug.count == 0)
        return std::nullopt;
    for (int cell = 0; cell < 81; ++cell)
        if (!grid.isPlaced(cell) &&
            houses::bitCount(grid.candidates(cell) & ~bug.extras[cell]) != 2)
            return std::nullopt;
    for (int h = 0; h < houses::Count; ++h) {
        for (int d = 1; d <= 9; ++d) {
            int places = 0;
            for (int cell : tables.cells[h])
                if (!grid.isPlaced(cell) && grid.has(cell, d) && !(bug.extras[cell] >> (d - 1) & 1))
                    ++places;
            if (places != 0 && places != 2)
                return std::nullopt;
        }
    }
    std::sort(bug.cells, bug.cells + bug.count);
    return bug;
}

std::vector<int> bugCells(const Bug &bug) { return {bug.cells, bug.cells + bug.count}; }

// The house of the given kind (0 rows, 1 columns, 2 boxes) that holds every bug cell, or -1.
int sharedHouse(const Bug &bug, int kind)
{
    const int h = tables.of[bug.cells[0]][kind];
    for (int i = 1; i < bug.count; ++i)
        if (tables.of[bug.cells[i]][kind] != h)
            return -1;
    return h;
}

std::optional<Step> typeOne(const CandidateGrid &grid, const Bug &bug)
{
    const int cell = bug.cells[0];
    Step step = startStep(Technique::BugPlusOne);
    step.patternCells = {cell};
    for (int d = 1; d <= 9; ++d)
        if (bug.allExtras >> (d - 1) & 1)
            step.digits.push_back(d);
    if (step.digits.size() == 1) {
        step.placements = {{cell, step.digits[0]}};
    } else {
        for (int d = 1; d <= 9; ++d)
            if (grid.has(cell, d) && !(bug.allExtras >> (d - 1) & 1))
                addElimination(step, cell, d);
    }
    return step;
}

// One extra digit in several cells: one of them holds it, so no cell that sees them all can.
std::optional<Step> typeTwo(const CandidateGrid &grid, const Bug &bug)
{
    const int digit = houses::firstDigit(bug.allExtras);
    Step step = startStep(Technique::BugType2);
    for (int cell : tables.peers[bug.cells[0]]) {
        bool seesAll = !grid.isPlaced(cell) && grid.has(cell, digit);
        for (int i = 1; i < bug.count && seesAll; ++i)
            seesAll = houses::sees(cell, bug.cells[i]);
        if (seesAll)
            addElimination(step, cell, digit);
    }
    if (step.eliminations.empty())
        return std::nullopt;
    step.patternCells = bugCells(bug);
    step.digits = {digit};
    return step;
}

// Two cells in one house that share one digit besides their extra ones: that digit has only
// those two places there, so the cell without the extra digit holds it, and neither cell can
// hold anything but its extra digits and that one.
std::optional<Step> typeFour(const CandidateGrid &grid, const Bug &bug)
{
    if (bug.count != 2)
        return std::nullopt;
    const int a = bug.cells[0], b = bug.cells[1];
    const unsigned shared = grid.candidates(a) & grid.candidates(b) & ~bug.allExtras;
    if (houses::bitCount(shared) != 1)
        return std::nullopt;
    for (int kind : {2, 0, 1}) {
        const int h = sharedHouse(bug, kind);
        if (h < 0)
            continue;
        Step step = startStep(Technique::BugType4);
        for (int cell : {a, b})
            for (int d = 1; d <= 9; ++d)
                if (grid.has(cell, d) && !((bug.extras[cell] | shared) >> (d - 1) & 1))
                    addElimination(step, cell, d);
        if (step.eliminations.empty())
            return std::nullopt;
        const int digit = houses::firstDigit(shared);
        step.patternCells = {a, b};
        step.digits = {digit};
        step.houses = {houses::house(h)};
        return step;
    }
    return std::nullopt;
}

// The extra digits act as one cell of a naked subset with other cells of a house all the bug
// cells share: the subset's digits leave the rest of that house. A pair is the least subset,
// larger ones add to the rating for each further digit.
std::optional<Step> typeThree(const CandidateGrid &grid, const Bug &bug)
{
    const TechniqueRow &row = techniqueRow(Technique::BugType3);
    for (int kind : {2, 0, 1}) {
        const int h = sharedHouse(bug, kind);
        if (h < 0)
            continue;
        int others[9], otherCount = 0;
        for (int cell : tables.cells[h])
            if (!grid.isPlaced(cell) &&
                std::find(bug.cells, bug.cells + bug.count, cell) == bug.cells + bug.count)
                others[otherCount++] = cell;
        for (int size = 2; size <= 6; ++size) {
            std::optional<Step> found;
            forEachCombination(otherCount, size - 1, [&](const int *chosen) {
                unsigned digits = 0;
                for (int i = 0; i < size - 1; ++i)
                    digits |= grid.candidates(others[chosen[i]]);
                if (houses::bitCount(digits) != size || (bug.allExtras & ~digits) != 0)
                    return false;
                Step step = startStep(Technique::BugType3,
                                      ratingTenths(row) + (size - 2) * row.subsetDigitTenths);
                const std::vector<int> subset =
                    eliminateAroundSubset(grid, others, otherCount, chosen, size - 1, digits, step);
                if (step.eliminations.empty())
                    return false;
                step.patternCells = bugCells(bug);
                step.patternCells.insert(step.patternCells.end(), subset.begin(), subset.end());
                for (int d = 1; d <= 9; ++d)
                    if (digits >> (d - 1) & 1)
                        step.digits.push_back(d);
                step.houses = {houses::house(h)};
                found = std::move(step);
                return true;
            });
            if (found)
                return found;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Step> bug(const CandidateGrid &grid, Technique technique)
{
    const std::optional<Bug> found = findBug(grid);
    if (!found)
        return std::nullopt;
    const bool single = found->count == 1;
    const bool oneDigit = houses::bitCount(found->allExtras) == 1;
    switch (technique) {
    case Technique::BugPlusOne:
        return single ? typeOne(grid, *found) : std::nullopt;
    case Technique::BugType2:
        return !single && oneDigit ? typeTwo(grid, *found) : std::nullopt;
    case Technique::BugType3:
        return !single && !oneDigit ? typeThree(grid, *found) : std::nullopt;
    case Technique::BugType4:
        return !single ? typeFour(grid, *found) : std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace logic::finders

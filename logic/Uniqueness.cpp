#include "Finders.h"

#include <algorithm>

namespace logic::finders {

using houses::tables;

namespace {

constexpr int MaxLoop = 16;
// How many cells the loop search may add, over all its loops, before it gives up with the best
// step found so far. Real puzzles stay far below it; a crafted candidate grid whose open cells
// all hold the same pair would otherwise walk through billions of loops.
constexpr long MaxLoopExtensions = 200000;

// Open cells holding both digits of pair, each sharing a house with the next and the last
// with the first, every house they touch holding two of them at an odd distance along the
// loop: if nothing else could go in them, the two digits could swap and the puzzle would
// have two solutions. Four cells make a rectangle.
struct Loop {
    int cells[MaxLoop];
    int size;
    unsigned pair;
    int extras[MaxLoop];
    int extraCount;
    unsigned extraDigits;
};

// A loop's variant in its row is its size, from the rectangle's four cells up by twos.
int loopTenths(const TechniqueRow &row, int size) { return ratingTenths(row, size / 2 - 2); }

// A type 3 rates higher by subsetDigits, those of its subset that count, as in Sudoku
// Explainer: a naked subset's beyond one, a hidden subset's beyond two.
Step loopStep(const Loop &loop, int subsetDigits)
{
    const TechniqueRow &row = techniqueRow(Technique::UniqueRectangle);
    Step step = startStep(Technique::UniqueRectangle,
                          loopTenths(row, loop.size) + subsetDigits * row.subsetDigitTenths);
    step.patternCells.assign(loop.cells, loop.cells + loop.size);
    for (int d = 1; d <= 9; ++d)
        if (loop.pair >> (d - 1) & 1)
            step.digits.push_back(d);
    return step;
}

std::optional<Step> typeOne(const CandidateGrid &grid, const Loop &r)
{
    Step step = loopStep(r, 0);
    const int cell = r.extras[0];
    for (int d = 1; d <= 9; ++d)
        if (r.pair >> (d - 1) & 1 && grid.has(cell, d))
            addElimination(step, cell, d);
    return step;
}

std::optional<Step> typeTwo(const CandidateGrid &grid, const Loop &r)
{
    Step step = loopStep(r, 0);
    const int digit = houses::firstDigit(r.extraDigits);
    for (int cell : tables.peers[r.extras[0]]) {
        bool seesAll = !grid.isPlaced(cell) && grid.has(cell, digit);
        for (int i = 1; i < r.extraCount && seesAll; ++i)
            seesAll = houses::sees(cell, r.extras[i]);
        if (seesAll)
            addElimination(step, cell, digit);
    }
    if (step.eliminations.empty())
        return std::nullopt;
    step.digits.push_back(digit);
    return step;
}

// The two extra cells see each other in house h.
std::optional<Step> typeFour(const CandidateGrid &grid, const Loop &r, int h)
{
    for (int kept = 1; kept <= 9; ++kept) {
        if (!(r.pair >> (kept - 1) & 1))
            continue;
        const int removed = houses::firstDigit(r.pair & ~(1u << (kept - 1)));
        bool confined = true;
        for (int cell : tables.cells[h])
            if (cell != r.extras[0] && cell != r.extras[1] && !grid.isPlaced(cell) &&
                grid.has(cell, kept))
                confined = false;
        if (!confined)
            continue;
        Step step = loopStep(r, 0);
        step.houses = {houses::house(h)};
        for (int i = 0; i < 2; ++i)
            addElimination(step, r.extras[i], removed);
        return step;
    }
    return std::nullopt;
}

// The extra digits of the two extra cells act as one cell of a naked subset in house h.
std::optional<Step> typeThree(const CandidateGrid &grid, const Loop &r, int h)
{
    int others[9], otherCount = 0;
    for (int cell : tables.cells[h])
        if (cell != r.extras[0] && cell != r.extras[1] && !grid.isPlaced(cell))
            others[otherCount++] = cell;
    // As in Sudoku Explainer, a subset of more than half the open cells is left to the hidden
    // subset of the rest.
    for (int size = houses::bitCount(r.extraDigits); 2 * size <= otherCount + 2; ++size) {
        std::optional<Step> found;
        forEachCombination(otherCount, size - 1, [&](const int *chosen) {
            unsigned digits = r.extraDigits;
            for (int i = 0; i < size - 1; ++i)
                digits |= grid.candidates(others[chosen[i]]);
            if (houses::bitCount(digits) != size)
                return false;
            Step step = loopStep(r, size - 1);
            const std::vector<int> subset =
                eliminateAroundSubset(grid, others, otherCount, chosen, size - 1, digits, step);
            if (step.eliminations.empty())
                return false;
            step.houses = {houses::house(h)};
            found = std::move(step);
            return true;
        });
        if (found)
            return found;
    }
    return std::nullopt;
}

// One of the two extra cells holds an extra digit, so at most one of them holds a digit of the
// pair: in house h the pair's digits and others may then fit, besides that one, in just as
// many cells as there are digits less one, a hidden subset.
std::optional<Step> typeThreeHidden(const CandidateGrid &grid, const Loop &r, int h)
{
    int open = 0;
    unsigned placesOf[10] = {};
    for (int k = 0; k < 9; ++k) {
        const int cell = tables.cells[h][k];
        if (grid.isPlaced(cell))
            continue;
        ++open;
        if (cell == r.extras[0] || cell == r.extras[1])
            continue;
        for (int d = 1; d <= 9; ++d)
            if (grid.has(cell, d))
                placesOf[d] |= 1u << k;
    }
    int spare[9], spareCount = 0;
    unsigned pairPlaces = 0;
    for (int d = 1; d <= 9; ++d) {
        const unsigned bit = 1u << (d - 1);
        if (r.pair & bit)
            pairPlaces |= placesOf[d];
        else if (!(r.extraDigits & bit) && placesOf[d] != 0)
            spare[spareCount++] = d;
    }
    for (int size = std::max(2, houses::bitCount(r.extraDigits)); 2 * size < open; ++size) {
        std::optional<Step> found;
        forEachCombination(spareCount, size - 2, [&](const int *chosen) {
            unsigned cellSet = pairPlaces, digits = r.pair;
            for (int i = 0; i < size - 2; ++i) {
                cellSet |= placesOf[spare[chosen[i]]];
                digits |= 1u << (spare[chosen[i]] - 1);
            }
            if (houses::bitCount(cellSet) != size - 1)
                return false;
            Step step = loopStep(r, size - 2);
            std::vector<int> subset;
            for (int k = 0; k < 9; ++k) {
                if (!(cellSet >> k & 1))
                    continue;
                const int cell = tables.cells[h][k];
                subset.push_back(cell);
                for (int d = 1; d <= 9; ++d)
                    if (!(digits >> (d - 1) & 1) && grid.has(cell, d))
                        addElimination(step, cell, d);
            }
            if (step.eliminations.empty())
                return false;
            step.houses = {houses::house(h)};
            found = std::move(step);
            return true;
        });
        if (found)
            return found;
    }
    return std::nullopt;
}

} // namespace

namespace {

// Every house the loop touches holds two of its cells, one at an even and one at an odd place.
bool isDeadly(const Loop &loop)
{
    int even[houses::Count] = {}, odd[houses::Count] = {};
    for (int i = 0; i < loop.size; ++i)
        for (int h : tables.of[loop.cells[i]])
            ++(i % 2 ? odd : even)[h];
    for (int h = 0; h < houses::Count; ++h)
        if (even[h] > 1 || odd[h] > 1 || even[h] != odd[h])
            return false;
    return true;
}

// A loop's step and its type (1 to 4, both kinds of type 3 being 3): of two steps of one
// rating, Sudoku Explainer takes the one of the lower type.
struct TypedStep {
    Step step;
    int type;
};

bool comesBefore(const std::optional<Step> &step, int type, const std::optional<TypedStep> &best)
{
    if (!step)
        return false;
    if (!best)
        return true;
    const int rating = tenthsOf(step->rating);
    const int bestRating = tenthsOf(best->step.rating);
    return rating < bestRating || (rating == bestRating && type < best->type);
}

void keepIfBefore(std::optional<Step> step, int type, std::optional<TypedStep> &best)
{
    if (comesBefore(step, type, best))
        best = TypedStep{std::move(*step), type};
}

// The easiest step a closed loop proves, or nothing. Two extra cells that add one digit make
// a type 2, more make a type 3; a type 4 is tried with either.
std::optional<TypedStep> provenByLoop(const CandidateGrid &grid, Loop &loop)
{
    loop.extraCount = 0;
    loop.extraDigits = 0;
    for (int i = 0; i < loop.size; ++i) {
        const int cell = loop.cells[i];
        if (grid.candidates(cell) != loop.pair) {
            loop.extras[loop.extraCount++] = cell;
            loop.extraDigits |= grid.candidates(cell) & ~loop.pair;
        }
    }
    std::sort(loop.extras, loop.extras + loop.extraCount);
    std::optional<TypedStep> best;
    if (loop.extraCount == 1)
        keepIfBefore(typeOne(grid, loop), 1, best);
    const bool oneExtraDigit = houses::bitCount(loop.extraDigits) == 1;
    if (loop.extraCount >= 2 && oneExtraDigit)
        keepIfBefore(typeTwo(grid, loop), 2, best);
    if (loop.extraCount != 2)
        return best;
    for (int kind = 0; kind < 3; ++kind) {
        const int h = tables.of[loop.extras[0]][kind];
        if (h != tables.of[loop.extras[1]][kind])
            continue;
        if (!oneExtraDigit) {
            keepIfBefore(typeThree(grid, loop, h), 3, best);
            keepIfBefore(typeThreeHidden(grid, loop, h), 3, best);
        }
        keepIfBefore(typeFour(grid, loop, h), 4, best);
    }
    return best;
}

// Extends the loop from its last cell through a house of another kind than the one that led
// to it, keeping the easiest step of the loops of size cells it closes in best. At most two
// cells may hold more than the pair, or any number that all add the same one digit.
struct LoopSearch {
    const CandidateGrid &grid;
    int size;
    long &extensionsLeft;
    Loop loop;
    bool inLoop[81] = {};
    // Per house, how many cells of the loop it holds and the place of the first: a third
    // cell, or a second at an even distance, can never make a deadly loop.
    int cellsIn[houses::Count] = {};
    int firstPlaceIn[houses::Count] = {};
    std::optional<TypedStep> best;

    bool fits(int cell, int place) const
    {
        for (int h : tables.of[cell])
            if (cellsIn[h] == 2 || (cellsIn[h] == 1 && (place - firstPlaceIn[h]) % 2 == 0))
                return false;
        return true;
    }

    void add(int cell)
    {
        for (int h : tables.of[cell])
            if (cellsIn[h]++ == 0)
                firstPlaceIn[h] = loop.size;
        loop.cells[loop.size++] = cell;
        inLoop[cell] = true;
    }

    void removeLast()
    {
        const int cell = loop.cells[--loop.size];
        inLoop[cell] = false;
        for (int h : tables.of[cell])
            --cellsIn[h];
    }

    void extend(int lastKind, int extraCellsLeft, unsigned extraDigits)
    {
        const int current = loop.cells[loop.size - 1];
        for (int kind = 0; kind < 3; ++kind) {
            if (kind == lastKind)
                continue;
            for (int next : tables.cells[tables.of[current][kind]]) {
                if (next == loop.cells[0] && loop.size == size) {
                    close();
                    continue;
                }
                const unsigned digits = grid.candidates(next);
                if (inLoop[next] || grid.isPlaced(next) || (digits & loop.pair) != loop.pair ||
                    loop.size == size || extensionsLeft == 0)
                    continue;
                const unsigned extra = extraDigits | (digits & ~loop.pair);
                const bool plain = digits == loop.pair;
                if ((!plain && extraCellsLeft <= 0 && houses::bitCount(extra) != 1) ||
                    !fits(next, loop.size))
                    continue;
                --extensionsLeft;
                add(next);
                extend(kind, plain ? extraCellsLeft : extraCellsLeft - 1, extra);
                removeLast();
            }
        }
    }

    void close()
    {
        if (!isDeadly(loop))
            return;
        std::optional<TypedStep> step = provenByLoop(grid, loop);
        if (step && comesBefore(step->step, step->type, best))
            best = std::move(step);
    }
};

} // namespace

// Loops by size, the smallest first, since a longer loop rates higher: a size is searched
// only while its loops could still rate as low as the best step found, which one of a lower
// type would then replace.
std::optional<Step> uniqueRectangle(const CandidateGrid &grid)
{
    std::optional<TypedStep> best;
    long extensionsLeft = MaxLoopExtensions;
    const TechniqueRow &row = techniqueRow(Technique::UniqueRectangle);
    for (int size = 4; size <= MaxLoop && extensionsLeft > 0; size += 2) {
        if (best && tenthsOf(best->step.rating) < loopTenths(row, size))
            return best->step;
        for (int start = 0; start < 81; ++start) {
            const unsigned pair = grid.candidates(start);
            if (grid.isPlaced(start) || houses::bitCount(pair) != 2)
                continue;
            LoopSearch search{grid, size, extensionsLeft, {}, {}, {}, {}, std::nullopt};
            search.loop.pair = pair;
            search.add(start);
            search.extend(-1, 2, 0);
            if (search.best && comesBefore(search.best->step, search.best->type, best))
                best = std::move(search.best);
        }
    }
    if (!best)
        return std::nullopt;
    return best->step;
}

} // namespace logic::finders

#include "Finders.h"
#include "Wording.h"

namespace logic::finders {

using houses::tables;

namespace {

// Four open cells at the corners of two rows and two columns, in two boxes, all holding
// the digits of pair: if nothing else could go in them, the two digits could swap and the
// puzzle would have two solutions.
struct Rectangle {
    int corners[4];
    unsigned pair;
    int extras[4];
    int extraCount;
    unsigned extraDigits;
};

std::string opening(const Rectangle &r)
{
    return "The cells " + wording::cells({r.corners[0], r.corners[1], r.corners[2], r.corners[3]}) +
           " form a rectangle on the " + wording::digits(r.pair) + "; ";
}

Step rectangleStep(const Rectangle &r, double extraRating)
{
    Step step = startStep(Technique::UniqueRectangle);
    step.rating += extraRating;
    step.patternCells.assign(r.corners, r.corners + 4);
    for (int d = 1; d <= 9; ++d)
        if (r.pair >> (d - 1) & 1)
            step.digits.push_back(d);
    return step;
}

std::optional<Step> typeOne(const CandidateGrid &grid, const Rectangle &r)
{
    Step step = rectangleStep(r, 0);
    const int cell = r.extras[0];
    for (int d = 1; d <= 9; ++d)
        if (r.pair >> (d - 1) & 1 && grid.has(cell, d))
            addElimination(step, cell, d);
    step.explanation = opening(r) + "if " + wording::cell(cell) +
                       " held one of them, the two digits could swap and the puzzle would have "
                       "two solutions, so it holds neither";
    return step;
}

std::optional<Step> typeTwo(const CandidateGrid &grid, const Rectangle &r)
{
    Step step = rectangleStep(r, 0);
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
    const std::string d = std::to_string(digit);
    step.digits.push_back(digit);
    step.explanation = opening(r) + "one of " +
                       wording::cells({r.extras, r.extras + r.extraCount}) + " must hold the " + d +
                       ", or the two digits could swap and the puzzle would have two "
                       "solutions, so no cell that sees them all can hold a " +
                       d;
    return step;
}

// The two extra cells see each other in house h.
std::optional<Step> typeFour(const CandidateGrid &grid, const Rectangle &r, int h)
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
        Step step = rectangleStep(r, 0);
        step.houses = {houses::house(h)};
        for (int i = 0; i < 2; ++i)
            addElimination(step, r.extras[i], removed);
        step.explanation = opening(r) + "in " + wording::house(h) + " the " + std::to_string(kept) +
                           " fits only in " + wording::cells({r.extras[0], r.extras[1]}) +
                           ", so one of them holds it, and neither can hold the " +
                           std::to_string(removed) +
                           " without letting the two digits swap into a second solution";
        return step;
    }
    return std::nullopt;
}

// The extra digits of the two extra cells act as one cell of a naked subset in house h.
std::optional<Step> typeThree(const CandidateGrid &grid, const Rectangle &r, int h)
{
    int others[9], otherCount = 0;
    for (int cell : tables.cells[h])
        if (cell != r.extras[0] && cell != r.extras[1] && !grid.isPlaced(cell))
            others[otherCount++] = cell;
    for (int size = houses::bitCount(r.extraDigits); size <= 4; ++size) {
        std::optional<Step> found;
        forEachCombination(otherCount, size - 1, [&](const int *chosen) {
            unsigned digits = r.extraDigits;
            for (int i = 0; i < size - 1; ++i)
                digits |= grid.candidates(others[chosen[i]]);
            if (houses::bitCount(digits) != size)
                return false;
            Step step = rectangleStep(r, (size - 1) * 0.1);
            std::vector<int> subset;
            for (int i = 0, next = 0; i < otherCount; ++i) {
                if (next < size - 1 && chosen[next] == i) {
                    subset.push_back(others[i]);
                    ++next;
                    continue;
                }
                for (int d = 1; d <= 9; ++d)
                    if (digits >> (d - 1) & 1 && grid.has(others[i], d))
                        addElimination(step, others[i], d);
            }
            if (step.eliminations.empty())
                return false;
            step.houses = {houses::house(h)};
            step.explanation = opening(r) + "one of " + wording::cells({r.extras[0], r.extras[1]}) +
                               " must hold the " + wording::digits(r.extraDigits, "or") +
                               ", or the two digits could swap into a second solution; with " +
                               wording::cells(subset) + " that makes the " +
                               wording::digits(digits) + " a naked subset in " + wording::house(h) +
                               ", so the rest of " + wording::house(h) + " cannot hold them";
            found = std::move(step);
            return true;
        });
        if (found)
            return found;
    }
    return std::nullopt;
}

} // namespace

std::optional<Step> uniqueRectangle(const CandidateGrid &grid)
{
    std::optional<Step> best;
    for (int r1 = 0; r1 < 9; ++r1) {
        for (int r2 = r1 + 1; r2 < 9; ++r2) {
            for (int c1 = 0; c1 < 9; ++c1) {
                for (int c2 = c1 + 1; c2 < 9; ++c2) {
                    if ((r1 / 3 == r2 / 3) == (c1 / 3 == c2 / 3))
                        continue;
                    Rectangle r{{r1 * 9 + c1, r1 * 9 + c2, r2 * 9 + c1, r2 * 9 + c2}, 0, {}, 0, 0};
                    unsigned common = 0x1FF;
                    for (int cell : r.corners)
                        common &= grid.isPlaced(cell) ? 0 : grid.candidates(cell);
                    if (houses::bitCount(common) < 2)
                        continue;
                    for (int a = 1; a <= 9; ++a) {
                        for (int b = a + 1; b <= 9; ++b) {
                            r.pair = 1u << (a - 1) | 1u << (b - 1);
                            if ((common & r.pair) != r.pair)
                                continue;
                            r.extraCount = 0;
                            r.extraDigits = 0;
                            for (int cell : r.corners) {
                                if (grid.candidates(cell) != r.pair) {
                                    r.extras[r.extraCount++] = cell;
                                    r.extraDigits |= grid.candidates(cell) & ~r.pair;
                                }
                            }
                            if (r.extraCount == 4)
                                continue;
                            std::optional<Step> step;
                            if (r.extraCount == 1)
                                step = typeOne(grid, r);
                            else if (houses::bitCount(r.extraDigits) == 1)
                                step = typeTwo(grid, r);
                            if (step)
                                return step;
                            if (r.extraCount != 2)
                                continue;
                            for (int kind = 0; kind < 3; ++kind) {
                                const int h = tables.of[r.extras[0]][kind];
                                if (h != tables.of[r.extras[1]][kind])
                                    continue;
                                if ((step = typeFour(grid, r, h)))
                                    return step;
                                if (houses::bitCount(r.extraDigits) >= 2 &&
                                    (step = typeThree(grid, r, h)) &&
                                    (!best || step->rating < best->rating))
                                    best = std::move(step);
                            }
                        }
                    }
                }
            }
        }
    }
    return best;
}

std::optional<Step> bugPlusOne(const CandidateGrid &grid)
{
    int triple = -1;
    for (int cell = 0; cell < 81; ++cell) {
        const int count = grid.isPlaced(cell) ? 0 : houses::bitCount(grid.candidates(cell));
        if (count == 0 || count == 2)
            continue;
        if (count != 3 || triple >= 0)
            return std::nullopt;
        triple = cell;
    }
    if (triple < 0)
        return std::nullopt;
    const int row = tables.of[triple][0];
    int digit = 0;
    for (int d = 1; d <= 9; ++d)
        if (grid.has(triple, d) && houses::bitCount(places(grid, row, d)) == 3)
            digit = d;
    if (digit == 0)
        return std::nullopt;
    for (int h = 0; h < houses::Count; ++h) {
        for (int d = 1; d <= 9; ++d) {
            int count = houses::bitCount(places(grid, h, d));
            if (d == digit && houses::inHouse(triple, h))
                --count;
            if (count != 0 && count != 2)
                return std::nullopt;
        }
    }
    Step step = startStep(Technique::BugPlusOne);
    step.patternCells = {triple};
    step.digits = {digit};
    step.placements = {{triple, digit}};
    step.explanation = "Every open cell but " + wording::cell(triple) +
                       " has two candidates, and without its " + std::to_string(digit) +
                       " every digit would have two places in each house, a pattern with two "
                       "solutions; so " +
                       wording::cell(triple) + " holds the " + std::to_string(digit);
    return step;
}

} // namespace logic::finders
